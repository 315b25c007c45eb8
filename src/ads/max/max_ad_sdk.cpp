/*
 * Joins MaxAdManager to the SDK's event bus. MaxAdSDKRegister starts the SDK layer and registers a
 * MaxAdSdk, whose Init fetches the shared adapter. Requests go down through the adapter to
 * MaxAdManager, and results come back as events from the callbacks set here.
 */
#include "ads/max/max_ad_sdk.h"

#include "ads/ad_ctr.h"
#include "ads/ad_manager.h"
#include "ads/max/max_ad_manager.h"
#include "platform/host.h"
#include "platform/log.h"
#include "sdk/event_center.h"
#include "sdk/platform_flags.h"
#include "sdk/qsdk.h"

using Q_SDK::EventCenter;
using Q_SDK::EventCenterName;

std::shared_ptr<MaxSdkAdapter> MaxSdkAdapter::Create() {
  // The global slot keeps the adapter, so Init runs here only for the first caller and later ones
  // share the same object.
  auto& adapter = engine::Global<std::shared_ptr<MaxSdkAdapter>>();
  if (!adapter) {
    adapter = std::make_shared<MaxSdkAdapter>();
    adapter->Init();
  }
  return adapter;
}

void MaxSdkAdapter::Init() {
  if (Q_SDK::Platform::IsEditor()) return;
  MaxAdManager::Create();
  MaxAdManager::Instance().OnRewardClose = [] { EventCenter::SendEvent(EventCenterName::RewardClose); };
  // Runs after either format, so listeners to InterstitialClose hear a closed video too.
  MaxAdManager::Instance().OnAdClose = [] {
    platform::LogInfo("==MaxAdManager.OnAdClose");
    EventCenter::SendEvent(EventCenterName::InterstitialClose);
  };
}

bool MaxSdkAdapter::IsInterAdReady(ADTYPE adtype) { return MaxAdManager::Instance().IsInterAdOk(adtype); }
void MaxSdkAdapter::ShowInterstitialAd(ADTYPE adtype) { MaxAdManager::Instance().ShowInterstitialAd(adtype); }
bool MaxSdkAdapter::IsRewardAdReady(ADTYPE adtype) { return MaxAdManager::Instance().IsRewardAdOk(adtype); }

void MaxSdkAdapter::ShowRewardAd(ADTYPE adtype) {
  if (!IsRewardAdReady(adtype)) return;
  // The flag is ignored because OnAdReceivedRewardEvent runs this callback with true only.
  MaxAdManager::Instance().ShowRewardAd([](bool) { EventCenter::SendEvent(EventCenterName::RewardComplete); }, adtype);
}

void MaxAdSDKRegister::OnBeforeSceneLoadRuntimeMethod() {
  if (Q_SDK::Platform::IsAndroid() || platform::CurrentHost().preferences.GetInt("IDFAOpen") > 0) Init();
}

void MaxAdSDKRegister::Init() {
  QSDK::Init();
  platform::LogInfo("==注册MAX广告插件");
  AdManager::Instance().AdCtr().RegisterAd(MaxAdSdk::Create(Q_SDK::ADTYPE::A_Auto));
  Q_SDK::Platform::SetPlatformEnum(Q_SDK::PlatformEnum::IOS_GP);
}
