/*
 * Turns ad requests into static calls on one Java class. Init has to find the class first; after
 * that the overrides pass fixed method names to Call, which hands them to androidCall and returns
 * the answer as a bool. The ADTYPE is dropped on the way, because Call sends no arguments, so the
 * Java class cannot tell which type was asked for.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/ad_interface.h"
#include "platform/ad_network.h"

// The bridge to a network whose whole adapter is a Java class with static methods.
class AdAndroid : public IAdInterface {
 public:
  using ClassFinder = std::function<std::shared_ptr<platform::JavaClass>(const std::string& name)>;

  // For an Android port to set. Without it no class is ever found.
  static ClassFinder& FindClass();

  using IAdInterface::Init;
  // Null on any platform but Android.
  AdAndroid* Init(const std::string& jsonConfig, const std::string& className);

  void RetryInitSdk() override { Call("retryInitSdk"); }
  bool IsBannerReady(ADTYPE) override { return Call("isBannerReady"); }
  void ShowBannerAd(ADTYPE) override { Call("showBanner"); }
  void HideBannerAd() override { Call("hideBanner"); }
  bool IsCubeReady(ADTYPE) override { return Call("isCubeReady"); }
  void ShowClueAd(ADTYPE) override { Call("showCube"); }
  void HideClueAd() override { Call("hideCube"); }
  bool IsInterAdReady(ADTYPE) override { return Call("isInterstitialReady"); }
  // Java finds methods by exact name, so this spelling has to match the one in the Java class.
  void ShowInterstitialAd(ADTYPE) override { Call("showInterteristal"); }
  bool IsRewardAdReady(ADTYPE) override { return Call("isRewardVideoReady"); }
  void ShowRewardAd(ADTYPE) override { Call("showRewardVideo"); }
  void ShowRewardAdConfig() override { ShowRewardAd(ADTYPE::A_Auto); }
  void ShowRewardAd2() override { ShowRewardAd(ADTYPE::A_Auto); }
  bool IsFullScreenVideoAdReady() override { return Call("isFullScreenVideoReady"); }
  void ShowFullScreenVideoAd() override { Call("showFullScreenVideo"); }
  void ShowExpressFeedAd(ADTYPE) override { Call("showExpressFeedAd"); }
  void HideExpressFeedAd() override { Call("hideExpressFeedAd"); }
  bool IsExpressFeedReady(ADTYPE) override { return Call("isExpressFeedReady"); }
  void OnExitGame() override { Call("OnExit"); }

  // Null until Init has found the class.
  std::shared_ptr<platform::JavaClass> androidCall;
  std::string javaClass;

 private:
  // Without a class the && stops before the call, so a ready test answers false and a show does
  // nothing.
  bool Call(const char* method) { return androidCall && androidCall->CallStatic(method, {}); }
};
