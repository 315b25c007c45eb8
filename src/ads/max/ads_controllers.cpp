#include "ads/max/ads_controllers.h"

#include <fmt/format.h>

#include <utility>

#include "ads/max/app_lovin_bridge.h"
#include "platform/log.h"
#include "sdk/delay_call_action.h"

namespace {

using platform::LogInfo;
using Kind = platform::AdEvent::Kind;

constexpr int kMostDoublings = 6;

template <class Listeners, class... Arguments>
void Tell(Listeners listeners, const Arguments&... arguments) {
  for (const auto& listener : listeners) {
    if (listener) engine::Call(*listener, arguments...);
  }
}

}  // namespace

void AdUnitController::SetAdId(const std::string& id) {
  isSetAdId = true;
  adUnitId = id;
}

bool AdUnitController::CheckIsInitAndSetAdId() const {
  if (!isInit || !isSetAdId) LogInfo(isInit ? log_.no_id : log_.not_initialised);
  return isInit && isSetAdId;
}

bool AdUnitController::CheckAdIsReady() const { return CheckIsInitAndSetAdId() && MaxSdk().IsReady(format_, adUnitId); }

void AdUnitController::Initialize() {
  if (std::exchange(isInit, true)) return;
  MaxSdk().listeners.emplace_back([weak = weak_from_this()](const platform::AdEvent& event) {
    if (const auto self = weak.lock(); self && event.format == self->format_) self->OnEvent(event);
  });
}

void AdUnitController::Load() {
  if (CheckIsInitAndSetAdId()) MaxSdk().Load(format_, adUnitId);
}

void AdUnitController::Show() {
  if (!CheckAdIsReady()) return LogInfo(log_.not_ready);
  MaxSdk().Show(format_, adUnitId);
}

void AdUnitController::OnEvent(const platform::AdEvent& event) {
  if (event.kind == Kind::kLoaded) {
    LogInfo(log_.loaded);
    retryAttempt = 0;
  } else if (event.kind == Kind::kLoadFailed) {
    LogInfo(fmt::format("{} {}", log_.load_failed, event.error_code));
    LoadAfterBackOff();
  } else if (event.kind == Kind::kDisplayFailed) {
    LogInfo(fmt::format("{} {}", log_.display_failed, event.error_code));
    Load();
  } else if (event.kind == Kind::kHidden) {
    LogInfo(log_.dismissed);
    Tell(OnADDismissedEventL, adUnitId);
    Load();
  }
}

void AdUnitController::LoadAfterBackOff() {
  ++retryAttempt;
  const auto seconds = static_cast<float>(1 << std::min(retryAttempt, kMostDoublings));
  Q_SDK::DelayCallAction::Instance()->DelayStart(seconds, [weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->Load();
  });
}

InterstitialAdsController::InterstitialAdsController()
    : AdUnitController(
          platform::AdFormat::kInterstitial,
          {.not_initialised = "AppLovin  CheckIsInitAndSetAdId Please Init InterstitialAdsController First",
           .no_id = "AppLovin  CheckIsInitAndSetAdId Please Set InterstitialAds AdID First",
           .not_ready = "AppLovin  ShowInterstitial Ad Not Ready",
           .loaded = "AppLovin  OnInterstitialLoaded",
           .load_failed = "AppLovin  OnInterstitialFailed",
           .display_failed = "AppLovin  InterstitialFailedToDisplay",
           .dismissed = "AppLovin OnInterstitialDismissed"}) {}

RewardedAdsController::RewardedAdsController()
    : AdUnitController(platform::AdFormat::kRewarded,
                       {.not_initialised = "AppLovin CheckIsInitAndSetAdId Please Init RewardedAdsController First",
                        .no_id = "AppLovin CheckIsInitAndSetAdId Please Set RewardedAds AdID First",
                        .not_ready = "AppLovin  ShowRewarded Ad Not Ready",
                        .loaded = "AppLovin  OnRewardedAdLoaded",
                        .load_failed = "AppLovin  OnRewardedAdFailed",
                        .display_failed = "AppLovin  OnRewardedAdFailedToDisplay",
                        .dismissed = "AppLovin OnRewardedAdDismissed"}) {}

void RewardedAdsController::OnEvent(const platform::AdEvent& event) {
  if (event.kind == Kind::kDisplayed) {
    LogInfo("AppLovin OnRewardedAdDisplayed");
  } else if (event.kind == Kind::kClicked) {
    LogInfo("AppLovin OnRewardedAdClicked");
  } else if (event.kind == Kind::kRewarded) {
    LogInfo("AppLovin OnRewardedAdReceivedReward");
    Tell(OnAdReceivedRewardEventL, adUnitId, event.reward);
  } else {
    AdUnitController::OnEvent(event);
  }
}
