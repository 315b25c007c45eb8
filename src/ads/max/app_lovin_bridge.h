#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/max/ads_controllers.h"
#include "engine/scene/object.h"

// The mediation service that the application has plugged in.
platform::AdNetwork& MaxSdk();
void SetMaxSdk(std::shared_ptr<platform::AdNetwork> network);

// The publisher's ids, from the setting "ThirdSDK_ID". Those of the running platform; empty when there are none.
struct ThirdSDK_ID {
  static std::string MaxSdkKey();
  static std::string AppLovinSDKInterstitialAd();
  static std::string AppLovinSDKrewardedAd();
};

// Starts the mediation service once, and owns a controller for each format.
class AppLovinBridge {
 public:
  static AppLovinBridge& instance();

  // Any call after the first does nothing, and its action is dropped.
  void Init(engine::Action onInit);
  void OnInitCallBack(platform::ConsentDialog consent);
  void InitCallBack();
  bool m_isInit() const { return isInit; }

  // Until the service has started these only log.
  static void ShowMediationDebugger();
  void SetHasUserConsent(bool value);
  void SetIsAgeRestrictedUser(bool value);
  void SetDoNotSell(bool value);
  void SetAdMuted(bool value);
  void SetVerboseLogging(bool value);
  void SetAdvertiserTrackingEnabled(bool /*value*/) {}
  void SetDataProcessingOptions(const std::vector<std::string>& /*options*/) {}

  std::shared_ptr<InterstitialAdsController> _interstitialAdsController;
  std::shared_ptr<RewardedAdsController> _rewardedAdsController;
  bool isInit = false;
  bool isInitStart = false;
  engine::Action onInitCallBack;

 private:
  bool HasStarted(const std::string& operation) const;
};
