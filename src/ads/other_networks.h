/*
 * Keeps the ad networks' class names usable while creating them has no effect. The classes inherit
 * one empty Create, which leaves the caller's dictionary untouched. TTAdsMgr still handles device
 * messages, and MorskADManager can still read its settings.
 */
#pragma once

#include "ads/ad_base.h"

// A declaration is enough for the return type below, but code that calls GetMorskADConfig needs
// the full type from ads/ad_assets.h.
struct MorskADAsset;

// Networks whose libraries this build does not carry: creating one registers nothing.
class AbsentNetwork : public AdBase {
 public:
  static void Create(ADTYPE /*adType*/, AdDictionary& /*dictionary*/) {}
};

class KelvoAdMgr : public AbsentNetwork {};
class VungleAdMgr : public AbsentNetwork {};
class MintegralAdMgr : public AbsentNetwork {};
class VIVOAdsMgr : public AbsentNetwork {};
class M4399Ads : public AbsentNetwork {};

class Google_AdmobAdMgr : public AbsentNetwork {
 public:
  static std::string GetAdMobAppId() { return {}; }
};

class TTAdsMgr : public AbsentNetwork {
 public:
  // Messages from the device.
  void TTCallBack(const std::string& message);
  // Ends up in the log as a warning, like the other text from the device.
  void LogCallBack(const std::string& message) { TTCallBack(message); }
  // The message is not read: its arrival alone marks the network as started.
  void InitCallBack(const std::string& /*message*/) { IsInitOk = true; }
  void InterstitialClose(const std::string& message);
  void RewardClose(const std::string& message);
  void RewardCallBack(const std::string& message);
};

class MorskADManager : public AbsentNetwork {
 public:
  static void LoadRecommendAd() {}
  static void ReLoadReward() {}
  static std::optional<MorskADAsset> GetMorskADConfig();
};

namespace Q_SDK {

class GDTAdsMgr : public AbsentNetwork {
 public:
  static void OnEvent(const std::string& /*actionId*/, const OrderedMap<std::string, std::string>& /*parameters*/) {}
};

}  // namespace Q_SDK
