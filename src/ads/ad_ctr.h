/*
 * Gives the game one object that stands for all networks, behind the same interface a single
 * network has. It owns the adapters and the streak counters, and the controllers it calls are
 * static and receive that state as arguments. RegisterAd can add further adapters besides those
 * made by Init.
 */
#pragma once

#include "ads/ad_kinds.h"

namespace Q_SDK {

// Holds the networks' adapters and hands each request to the controller of its kind.
class AdCtr : public IAdInterface {
 public:
  void Init() override;
  // The first adapter of a type stays.
  void RegisterAd(const std::shared_ptr<AdBase>& adapter);
  void Update();
  void OnExitGame() override;

  bool IsBannerReady(ADTYPE adtype) override;
  void ShowBannerAd(ADTYPE adtype) override;
  // Hides go to every adapter, since nothing here records which network's banner is showing.
  void HideBannerAd() override { AdBanner::HideBannerAd(m_AdDic); }
  bool IsCubeReady(ADTYPE adtype) override;
  void ShowClueAd(ADTYPE adtype) override { AdBanner::ShowCubeBannerAd(m_AdDic, adtype); }
  void HideClueAd() override { AdBanner::HideCubeBannerAd(m_AdDic); }
  bool IsExpressFeedReady(ADTYPE adtype) override;
  void ShowExpressFeedAd(ADTYPE adtype) override { AdBanner::ShowExpressFeedAd(adtype, m_AdDic); }
  void HideExpressFeedAd() override { AdBanner::HideExpressFeedAd(m_AdDic); }

  bool IsInterAdReady(ADTYPE adtype) override;
  void ShowInterstitialAd(ADTYPE adtype) override;
  void ShowInterstitialAdConfig() { AdInterstitial::ShowInterstitialAdConfig(lookInterstitialCount, m_AdDic); }

  bool IsRewardAdReady(ADTYPE adtype) override;
  // Without the log line.
  bool IsRewardAdOk2(ADTYPE adtype) const { return AdReward::IsRewardAdReady(adtype, m_AdDic).ready; }
  void ShowRewardAd(ADTYPE adtype) override;
  void ShowRewardAdConfig() override { AdReward::ShowRewardAdConfig(lookCount, m_AdDic); }
  void ShowRewardAd2() override { ShowRewardAd(ADTYPE::A_Auto); }

  // Kept apart from the interstitial streak, so that a pick of one kind does not interrupt or
  // lengthen the other's.
  LookCount lookCount;
  LookCount lookInterstitialCount;
  // Shared ownership: an adapter lives at least as long as its entry here.
  AdDictionary m_AdDic;
};

}  // namespace Q_SDK
