#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "ads/ad_interface.h"
#include "core/vrell_singleton.h"

namespace Q_SDK {
class AdCtr;
}

// The one door through which the game reaches ads. Results come back in the next Update, never inside a network's own
// callback. A stored callback may wait for ever (a video closed early reports nothing), so Guard what it captures.
class AdManager : public QuorVia::Core::VrellSingleton<AdManager> {
 public:
  using ADTYPE = Q_SDK::ADTYPE;
  using RewardCallback = std::function<void(bool rewarded)>;

  static constexpr QuorVia::Core::VrellSingletonAttribute kAttribute{"Q_SDK/AdManager"};

  static void Describe(engine::Type<AdManager>& type);
  // Throws once the game is quitting.
  static AdManager& Instance() { return *VrellSingleton::Instance(); }
  static void Create();
  // Runs when a rewarded video closes or fails.
  static engine::Action& OnRewardClose();
  // Runs after any ad has closed.
  static engine::Action& OnAdClose();

  void Init();
  // Made on first use.
  Q_SDK::AdCtr& AdCtr();
  void RetryInitSdk();
  void ExitGame();
  bool CanShowPause() const { return true; }
  void AdClose();

  bool IsRewardAdOk(ADTYPE adtype = ADTYPE::A_Auto);
  void ShowRewardAd(RewardCallback result, ADTYPE adtype = ADTYPE::A_Auto);
  void ShowRewardAdConfig(RewardCallback result);
  // A video that earns nothing.
  void ShowRewardAd2();

  bool IsInterAdOk(ADTYPE adtype = ADTYPE::A_Auto);
  void ShowInterstitialAd(engine::Action closed, ADTYPE adtype = ADTYPE::A_Auto);
  void ShowInterstitialAd(ADTYPE adtype = ADTYPE::A_Auto);
  bool IsFullScreenVideoAdReady();
  void ShowFullScreenVideoAd();

  // Interstitials behind a countdown.
  bool IsInterAd_WaitTimeOk();
  void ShowInterstitialAd_WaitTime(engine::Action closed);
  void SetInterstitialAdWaitTime(float seconds);
  void ResetInterstitialAdWaitTime();

  bool IsBannerReady();
  void ShowBannerAd();
  void HideBannerAd();
  bool IsCubeReady();
  void ShowClueAd();
  void HideClueAd();
  bool IsExpressFeedReady(ADTYPE adtype = ADTYPE::A_Auto);
  void ShowExpressFeedAd(ADTYPE adtype = ADTYPE::A_Auto);
  void HideExpressFeedAd();

  // Events of the SDK's bus.
  void OnRewardComplete();
  void OnAdRewardClose();
  void RewardFail();
  void OnInterstitialClose();

  // Messages from the device.
  void NativeRewardComplete(const std::string& message);
  void NativeRewardClose(const std::string& message);
  void NativeInterstitialClose(const std::string& message);
  void AdLog(const std::string& message);

  void Update() override;

  std::deque<engine::Action> callbackQueue;
  bool isInterstitialWaitTimeOK = false;
  RewardCallback OnAdRewarded;
  engine::Action OnAdInterstitialClose;
  bool IsInit = false;
  bool isShowBanner = false;  // last asked for, whether or not a network had one
  std::shared_ptr<Q_SDK::AdCtr> m_AdCtr;
  float waitTime = 5;
  float interstitialAdWaitTime = 180;

 private:
  IAdInterface& Controller();

  IAdInterface noController_;
};

// One frame of a cool-down. When it runs out, `over` is set and `left` is wound up again.
void CountDownToInterstitial(float& left, float period, bool& over);
