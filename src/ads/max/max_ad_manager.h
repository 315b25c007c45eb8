#pragma once

#include <functional>
#include <string>

#include "ads/ad_type.h"
#include "engine/scene/object.h"
#include "platform/ad_network.h"

// Keeps the callbacks of the ad that is showing.
class MaxAdManager {
 public:
  using ADTYPE = Q_SDK::ADTYPE;

  static MaxAdManager& Instance();
  static void Create();

  bool IsInterAdOk(ADTYPE adtype) const;
  void ShowInterstitialAd(ADTYPE adtype) { ShowInterstitialAd(nullptr, adtype); }
  void ShowInterstitialAd(engine::Action closeCallBack, ADTYPE adtype);
  bool IsRewardAdOk(ADTYPE adtype) const;
  void ShowRewardAd(std::function<void(bool)> action, ADTYPE adtype);

  void OnInterADDismissedEvent(const std::string& adUnitId);
  void OnRewardADDismissedEvent(const std::string& adUnitId);
  void OnAdReceivedRewardEvent(const std::string& adUnitId, const platform::AdReward& reward);
  void AdClose();

  std::function<void(bool)> OnAdRewarded;
  engine::Action OnAdInterstitialClose;
  engine::Action OnRewardClose;  // Used up by the first video of a run.
  engine::Action OnAdClose;      // After every ad, of either format.
};
