#pragma once

#include <cstdint>
#include <vector>

#include "ads/ad_choice.h"

// One controller for each kind of ad. A "...Show" shows from one network and tells whether it did; a "Show..." falls
// back on other networks when the one asked for is not ready.
namespace Q_SDK {

// The banner at the bottom, the square in the middle, and the feed.
class AdBanner {
 public:
  static AdReadiness IsBannerReady(const AdDictionary& dic, ADTYPE adtype);
  static AdReadiness IsCubeBannerReady(const AdDictionary& dic, ADTYPE adtype);
  static AdReadiness IsExpressFeedReady(const AdDictionary& dic, ADTYPE adtype);
  static bool BannerShow(ADTYPE adtype, const AdDictionary& dic);
  static bool CubeBannerShow(ADTYPE adtype, const AdDictionary& dic);
  static bool ExpressFeedShow(ADTYPE adtype, const AdDictionary& dic);
  static void ShowBannerAd(const AdDictionary& dic, ADTYPE adtype);
  static void ShowCubeBannerAd(const AdDictionary& dic, ADTYPE adtype);
  static void ShowExpressFeedAd(ADTYPE adtype, const AdDictionary& dic);
  static void HideBannerAd(const AdDictionary& dic);
  static void HideCubeBannerAd(const AdDictionary& dic);
  static void HideExpressFeedAd(const AdDictionary& dic);
  static void AddAdTypeToList(const AdDictionary& dic, std::vector<ADTYPE>& list) {
    choice::AppendRegistered(dic, list);
  }
};

// Interstitials and full-screen videos, never two within a few seconds.
class AdInterstitial {
 public:
  // In trusted Unix seconds.
  static std::int64_t& lastPlayTime();

  static AdReadiness IsInterAdReady(ADTYPE adtype, const AdDictionary& dic);
  static AdBase* GetFirstReadyAd(const AdDictionary& dic);
  static bool InterstitialShow(ADTYPE adtype, const AdDictionary& dic);
  static void ShowInterstitialAd(ADTYPE adtype, const AdDictionary& dic);
  static void ShowInterstitialAdConfig(LookCount& lookCount, const AdDictionary& dic);
  static void AddAdTypeToListAndShow(const AdDictionary& dic, std::vector<ADTYPE> list);
  static ADTYPE GetInterstitialOkExclude(ADTYPE adtype, const AdDictionary& dic);
  static int GetAdLoacWeight(ADTYPE adtype) { return choice::ExclusionWeight(adtype); }
};

class AdReward {
 public:
  static AdReadiness IsRewardAdReady(ADTYPE adtype, const AdDictionary& dic);
  static AdBase* GetFirstReadyAd(const AdDictionary& dic);
  static bool RewardVideoShow(ADTYPE adtype, const AdDictionary& dic);
  static void ShowRewardAd(const LookCount& lookCount, ADTYPE adtype, const AdDictionary& dic);
  static void ShowRewardAdConfig(LookCount& lookCount, const AdDictionary& dic);
  static void AddAdTypeToListAndShow(const LookCount& lookCount, const AdDictionary& dic, std::vector<ADTYPE> list);
  static ADTYPE GetRewardOkExclude(ADTYPE adtype, const AdDictionary& dic);
  static int GetAdLoacWeight(ADTYPE adtype) { return choice::ExclusionWeight(adtype); }
};

}  // namespace Q_SDK
