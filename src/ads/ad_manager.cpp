#include "ads/ad_manager.h"

#include <fmt/format.h>

#include <utility>

#include "ads/ad_ctr.h"
#include "ads/native_call_back.h"
#include "core/log.h"
#include "engine/scene/types.h"
#include "platform/log.h"
#include "sdk/event_center.h"

namespace {

using platform::LogInfo;

constexpr const char* kNotStarted = "QSDK 还未初始化!";

struct CloseHooks {
  engine::Action reward;
  engine::Action any;
};

}  // namespace

void CountDownToInterstitial(float& left, float period, bool& over) {
  if (left <= 0 || over) return;
  left -= engine::DeltaTime();
  // Also at exactly 0, where the count would otherwise stand for ever.
  if (left > 0) return;
  left = period;
  over = true;
}

void AdManager::Describe(engine::Type<AdManager>& type) {
  type.Handler("NativeRewardComplete", &AdManager::NativeRewardComplete);
  type.Handler("NativeRewardClose", &AdManager::NativeRewardClose);
  type.Handler("NativeInterstitialClose", &AdManager::NativeInterstitialClose);
  type.Handler("AdLog", &AdManager::AdLog);
}

void AdManager::Create() { Instance().Init(); }
engine::Action& AdManager::OnRewardClose() { return engine::Global<CloseHooks>().reward; }
engine::Action& AdManager::OnAdClose() { return engine::Global<CloseHooks>().any; }

void AdManager::Init() {
  using Q_SDK::EventCenter;
  using Q_SDK::EventCenterName;
  LogInfo("===AdManager init");
  isInterstitialWaitTimeOK = false;
  NativeCallBack::Create();
  Q_SDK::AdRandomCtr::InitRandomConfig();
  AdCtr().Init();
  EventCenter::AddEvent(this, EventCenterName::RewardComplete, [this] { OnRewardComplete(); });
  EventCenter::AddEvent(this, EventCenterName::RewardClose, [this] { OnAdRewardClose(); });
  EventCenter::AddEvent(this, EventCenterName::InterstitialClose, [this] { OnInterstitialClose(); });
  EventCenter::AddEvent(this, EventCenterName::RewardFail, [this] { RewardFail(); });
  IsInit = true;
}

Q_SDK::AdCtr& AdManager::AdCtr() {
  if (!m_AdCtr) m_AdCtr = std::make_shared<Q_SDK::AdCtr>();
  return *m_AdCtr;
}

IAdInterface& AdManager::Controller() { return m_AdCtr ? *m_AdCtr : noController_; }

void AdManager::RetryInitSdk() { Controller().RetryInitSdk(); }
void AdManager::ExitGame() { Controller().OnExitGame(); }
void AdManager::AdClose() { engine::Call(OnAdClose()); }

bool AdManager::IsRewardAdOk(ADTYPE adtype) { return Controller().IsRewardAdReady(adtype); }

void AdManager::ShowRewardAd(RewardCallback result, ADTYPE adtype) {
  OnAdRewarded = std::move(result);
  if (!IsInit) LogInfo(kNotStarted);
  Controller().ShowRewardAd(adtype);
}

void AdManager::ShowRewardAdConfig(RewardCallback result) {
  OnAdRewarded = std::move(result);
  Controller().ShowRewardAdConfig();
}

void AdManager::ShowRewardAd2() {
  // Or this video would pay out for an earlier one that was closed early.
  OnAdRewarded = nullptr;
  Controller().ShowRewardAd(ADTYPE::A_Auto);
}

bool AdManager::IsInterAdOk(ADTYPE adtype) { return Controller().IsInterAdReady(adtype); }

void AdManager::ShowInterstitialAd(engine::Action closed, ADTYPE adtype) {
  if (!IsInit) LogInfo(kNotStarted);
  OnAdInterstitialClose = std::move(closed);
  Controller().ShowInterstitialAd(adtype);
}

void AdManager::ShowInterstitialAd(ADTYPE adtype) { ShowInterstitialAd(nullptr, adtype); }
bool AdManager::IsFullScreenVideoAdReady() { return Controller().IsFullScreenVideoAdReady(); }
void AdManager::ShowFullScreenVideoAd() { Controller().ShowFullScreenVideoAd(); }

bool AdManager::IsInterAd_WaitTimeOk() {
  if (!isInterstitialWaitTimeOK) LogInfo(fmt::format("====插页剩余等待时间==== {}", interstitialAdWaitTime));
  return isInterstitialWaitTimeOK && IsInterAdOk();
}

void AdManager::ShowInterstitialAd_WaitTime(engine::Action closed) {
  if (std::exchange(isInterstitialWaitTimeOK, false)) return ShowInterstitialAd(std::move(closed));
  LogInfo(fmt::format("====插页剩余等待时间===={}", interstitialAdWaitTime));
}

void AdManager::SetInterstitialAdWaitTime(float seconds) { waitTime = interstitialAdWaitTime = seconds; }
void AdManager::ResetInterstitialAdWaitTime() { interstitialAdWaitTime = waitTime; }

bool AdManager::IsBannerReady() { return Controller().IsBannerReady(ADTYPE::A_Auto); }

void AdManager::ShowBannerAd() {
  LogInfo("====显示 底部横条广告====");
  Controller().ShowBannerAd(ADTYPE::A_Auto);
  isShowBanner = true;
}

void AdManager::HideBannerAd() {
  LogInfo("====隐藏 底部横条广告====");
  isShowBanner = false;
  Controller().HideBannerAd();
}

bool AdManager::IsCubeReady() { return Controller().IsCubeReady(ADTYPE::A_Auto); }

void AdManager::ShowClueAd() {
  LogInfo("====显示 中间方形广告====");
  Controller().ShowClueAd(ADTYPE::A_Auto);
}

void AdManager::HideClueAd() {
  LogInfo("====隐藏 中间方形广告====");
  Controller().HideClueAd();
}

bool AdManager::IsExpressFeedReady(ADTYPE adtype) { return Controller().IsExpressFeedReady(adtype); }
void AdManager::ShowExpressFeedAd(ADTYPE adtype) { Controller().ShowExpressFeedAd(adtype); }
void AdManager::HideExpressFeedAd() { Controller().HideExpressFeedAd(); }

void AdManager::OnRewardComplete() {
  LogInfo("====:激励发放奖励回调!");
  callbackQueue.emplace_back([this] {
    Log::i(fmt::format("====:激励发放奖励回调! {}", static_cast<bool>(OnAdRewarded)));
    engine::Call(std::exchange(OnAdRewarded, nullptr), true);
  });
}

void AdManager::OnAdRewardClose() {
  LogInfo("====:激励广告关闭回调!");
  callbackQueue.emplace_back([this] {
    engine::Call(OnRewardClose());
    AdClose();
  });
}

void AdManager::RewardFail() {
  LogInfo("====:激励广告错误!");
  callbackQueue.emplace_back([this] {
    engine::Call(std::exchange(OnAdRewarded, nullptr), false);
    engine::Call(OnRewardClose());
    AdClose();
  });
}

void AdManager::OnInterstitialClose() {
  Log::i("====:插页广告关闭回调!");
  callbackQueue.emplace_back([this] {
    engine::Call(std::exchange(OnAdInterstitialClose, nullptr));
    AdClose();
  });
}

void AdManager::NativeRewardComplete(const std::string&) {
  OnRewardComplete();
  OnAdRewardClose();
}

void AdManager::NativeRewardClose(const std::string&) { OnAdRewardClose(); }
void AdManager::NativeInterstitialClose(const std::string&) { OnInterstitialClose(); }
void AdManager::AdLog(const std::string& message) { LogInfo(message); }

void AdManager::Update() {
  CountDownToInterstitial(interstitialAdWaitTime, waitTime, isInterstitialWaitTimeOK);
  while (!callbackQueue.empty()) {
    const engine::Action step = std::move(callbackQueue.front());
    callbackQueue.pop_front();
    step();
  }
  if (m_AdCtr) m_AdCtr->Update();
}
