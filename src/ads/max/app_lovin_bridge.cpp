#include "ads/max/app_lovin_bridge.h"

#include <utility>

#include "core/json_util.h"
#include "core/settings.h"
#include "platform/log.h"
#include "sdk/platform_flags.h"
#include "sdk/tools.h"

namespace {

using platform::LogInfo;

struct PluggedNetwork {
  std::shared_ptr<platform::AdNetwork> network = std::make_shared<platform::AdNetwork>();
};

std::string PublisherId(const std::string& key) {
  constexpr const char* kName = "ThirdSDK_ID";
  using Ids = std::map<std::string, std::string>;
  return QuorVia::Core::JsonUtil::FromJson<Ids>(Settings::Text(kName).value_or(""), kName).value_or(Ids())[key];
}

std::string UnitId(const std::string& format) {
  if (Q_SDK::Platform::IsAndroid()) return PublisherId("android" + format);
  return Q_SDK::Platform::IsiOS() ? PublisherId("ios" + format) : "";
}

}  // namespace

platform::AdNetwork& MaxSdk() { return *engine::Global<PluggedNetwork>().network; }
void SetMaxSdk(std::shared_ptr<platform::AdNetwork> network) {
  engine::Global<PluggedNetwork>().network = std::move(network);
}

std::string ThirdSDK_ID::MaxSdkKey() { return PublisherId("MaxSdkKey"); }
std::string ThirdSDK_ID::AppLovinSDKInterstitialAd() { return UnitId("Interstitial"); }
std::string ThirdSDK_ID::AppLovinSDKrewardedAd() { return UnitId("Rewarded"); }

AppLovinBridge& AppLovinBridge::instance() { return engine::Global<AppLovinBridge>(); }

void AppLovinBridge::Init(engine::Action onInit) {
  if (isInit || std::exchange(isInitStart, true)) return;
  onInitCallBack = std::move(onInit);
  platform::AdNetwork& sdk = MaxSdk();
  sdk.on_initialized = [](platform::ConsentDialog consent) { instance().OnInitCallBack(consent); };
  sdk.SetSdkKey(ThirdSDK_ID::MaxSdkKey());
  sdk.Initialize();
  if (Q_SDK::Tools::IsDev()) sdk.options.verbose_logging = true;
  sdk.options.muted = true;
}

void AppLovinBridge::OnInitCallBack(platform::ConsentDialog consent) {
  if (consent == platform::ConsentDialog::kApplies) {
    LogInfo("AppLovin  OnInitCallBack Show user consent dialog");
  } else if (consent == platform::ConsentDialog::kNotNeeded) {
    LogInfo("AppLovin  OnInitCallBack No need to show consent dialog, proceed with initialization");
  } else {
    LogInfo(
        "AppLovin  OnInitCallBack\n Consent dialog state is unknown. Proceed with initialization, but check if the "
        "consent\n dialog should be shown on the next application initialization");
  }
  InitCallBack();
}

// After a change of consent this runs again: the controllers stay, with their listeners, and load afresh.
void AppLovinBridge::InitCallBack() {
  if (const std::string id = ThirdSDK_ID::AppLovinSDKInterstitialAd(); !id.empty()) {
    if (!_interstitialAdsController) _interstitialAdsController = std::make_shared<InterstitialAdsController>();
    _interstitialAdsController->InitializeInterstitialAds();
    _interstitialAdsController->SetAdId(id);
    _interstitialAdsController->LoadInterstitial();
    LogInfo("==AppLovinSDKInterstitialAd:" + id);
  }
  if (const std::string id = ThirdSDK_ID::AppLovinSDKrewardedAd(); !id.empty()) {
    if (!_rewardedAdsController) _rewardedAdsController = std::make_shared<RewardedAdsController>();
    _rewardedAdsController->InitializeRewardedAds();
    _rewardedAdsController->SetAdId(id);
    _rewardedAdsController->LoadRewarded();
    LogInfo("==AppLovinSDKrewardedAd:" + id);
  }
  isInit = true;
  engine::Call(std::exchange(onInitCallBack, nullptr));
}

bool AppLovinBridge::HasStarted(const std::string& operation) const {
  if (!isInit) LogInfo("AppLovin  " + operation + " Please Init First");
  return isInit;
}

void AppLovinBridge::ShowMediationDebugger() {
  if (instance().HasStarted("ShowMediationDebugger")) MaxSdk().ShowMediationDebugger();
}

void AppLovinBridge::SetHasUserConsent(bool value) {
  if (!HasStarted("SetHasUserConsent")) return;
  MaxSdk().options.has_user_consent = value;
  InitCallBack();
}

void AppLovinBridge::SetIsAgeRestrictedUser(bool value) {
  if (HasStarted("SetIsAgeRestrictedUser")) MaxSdk().options.age_restricted_user = value;
}

void AppLovinBridge::SetDoNotSell(bool value) {
  if (HasStarted("SetDoNotSell")) MaxSdk().options.do_not_sell = value;
}

void AppLovinBridge::SetAdMuted(bool value) {
  if (HasStarted("SetAdMuted")) MaxSdk().options.muted = value;
}

void AppLovinBridge::SetVerboseLogging(bool value) {
  if (HasStarted("SetVerboseLogging")) MaxSdk().options.verbose_logging = value;
}
