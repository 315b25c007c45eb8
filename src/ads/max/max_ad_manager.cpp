/*
 * Keeps the callbacks of the showing ad between the request and the controllers' events. Create
 * hands the bridge an action that subscribes the global manager to dismissals and rewards. The
 * Show methods store their callback and then ask the controller to show, and the matching event
 * takes the callback out and runs it. OnAdClose is left in place, so it serves one ad after
 * another.
 */
#include "ads/max/max_ad_manager.h"

#include <utility>

#include "ads/max/app_lovin_bridge.h"
#include "engine/runtime.h"
#include "platform/log.h"

namespace {

using platform::LogInfo;

// The argument types are deduced from the handler, so one helper serves the one-argument
// dismissals and the two-argument reward. The manager is bound by address, which holds because it
// is the global one.
template <class... Arguments>
auto Listener(void (MaxAdManager::*handler)(Arguments...)) {
  return std::make_shared<std::function<void(Arguments...)>>(std::bind_front(handler, &MaxAdManager::Instance()));
}

// The order of the tests matters: the controller is asked only once the service has started and
// the pointer is known not to be null.
bool IsReady(const AdUnitController* controller) {
  return AppLovinBridge::instance().m_isInit() && controller && controller->CheckAdIsReady();
}

}  // namespace

MaxAdManager& MaxAdManager::Instance() { return engine::Global<MaxAdManager>(); }

void MaxAdManager::Create() {
  AppLovinBridge::instance().Init([] {
    const AppLovinBridge& bridge = AppLovinBridge::instance();
    if (const auto& interstitials = bridge._interstitialAdsController) {
      interstitials->AddOnADDismissedEvent(Listener(&MaxAdManager::OnInterADDismissedEvent));
    }
    if (const auto& videos = bridge._rewardedAdsController) {
      videos->AddOnADDismissedEvent(Listener(&MaxAdManager::OnRewardADDismissedEvent));
      videos->AddOnAdReceivedRewardEvent(Listener(&MaxAdManager::OnAdReceivedRewardEvent));
    }
  });
}

bool MaxAdManager::IsInterAdOk(ADTYPE) const {
  return IsReady(AppLovinBridge::instance()._interstitialAdsController.get());
}

void MaxAdManager::ShowInterstitialAd(engine::Action closeCallBack, ADTYPE) {
  // Stored before the controller is asked, so a dismissal raised during that call would already
  // find it. A null callback also clears one left by an earlier ad.
  OnAdInterstitialClose = std::move(closeCallBack);
  if (const auto& controller = AppLovinBridge::instance()._interstitialAdsController) controller->ShowInterstitial();
}

bool MaxAdManager::IsRewardAdOk(ADTYPE) const {
  return IsReady(AppLovinBridge::instance()._rewardedAdsController.get());
}

void MaxAdManager::ShowRewardAd(std::function<void(bool)> action, ADTYPE) {
  OnAdRewarded = std::move(action);
  if (const auto& controller = AppLovinBridge::instance()._rewardedAdsController) controller->ShowRewarded();
}

void MaxAdManager::OnInterADDismissedEvent(const std::string&) {
  LogInfo("==OnInterADDismissedEvent");
  // The member is emptied before the callback runs. A callback that shows another ad can therefore
  // store a new one here without losing it on return.
  engine::Call(std::exchange(OnAdInterstitialClose, nullptr));
  AdClose();
}

void MaxAdManager::OnRewardADDismissedEvent(const std::string&) {
  LogInfo("==OnRewardADDismissedEvent");
  engine::Call(std::exchange(OnRewardClose, nullptr));
  AdClose();
}

void MaxAdManager::OnAdReceivedRewardEvent(const std::string&, const platform::AdReward&) {
  LogInfo("==OnAdReceivedRewardEvent");
  engine::Call(std::exchange(OnAdRewarded, nullptr), true);
}

void MaxAdManager::AdClose() {
  LogInfo(OnAdClose ? "AdClose(action)" : "AdClose");
  engine::Call(OnAdClose);
}
