#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "ads/ad_interface.h"
#include "core/ordered_map.h"

class AdBase;
// In the order registered, which decides who is the first ready network.
using AdDictionary = OrderedMap<Q_SDK::ADTYPE, std::shared_ptr<AdBase>>;

// The adapter of one network: it announces shows on the SDK's bus and passes everything on to the network's bridge.
class AdBase : public IAdInterface {
 public:
  // Warns with an alert when one of the ids is empty.
  static void CheckID(ADTYPE adType, const std::vector<std::string>& ids);

  template <class T>
  static std::shared_ptr<T> CreateObj(ADTYPE adType) {
    auto adapter = std::make_shared<T>();
    adapter->adType = adType;
    adapter->Init();
    return adapter;
  }

  // Null when the type is taken.
  template <class T>
  static std::shared_ptr<T> CreateObj(ADTYPE adType, AdDictionary& dictionary) {
    if (WarnIfTaken(adType, dictionary)) return nullptr;
    std::shared_ptr<T> adapter = CreateObj<T>(adType);
    dictionary[adType] = adapter;
    return adapter;
  }

  // This channel's settings for a network, and their JSON text; nothing, after an alert, when there are none.
  // Defined in ads/ad_assets.h.
  template <class T>
  static std::optional<T> GetConfig(const std::string& assetName, std::string& json);

  virtual void RegisterInit() {}
  // Every frame.
  virtual void Update() {}

  bool IsBannerReady(ADTYPE) override { return Bridge().IsBannerReady(ADTYPE::A_Auto); }
  void ShowBannerAd(ADTYPE) override { Bridge().ShowBannerAd(ADTYPE::A_Auto); }
  void HideBannerAd() override { Bridge().HideBannerAd(); }
  bool IsCubeReady(ADTYPE) override { return Bridge().IsCubeReady(ADTYPE::A_Auto); }
  void ShowClueAd(ADTYPE) override { Bridge().ShowClueAd(ADTYPE::A_Auto); }
  void HideClueAd() override { Bridge().HideClueAd(); }
  bool IsInterAdReady(ADTYPE) override { return Bridge().IsInterAdReady(ADTYPE::A_Auto); }
  bool IsInterAd_WaitTimeReady(ADTYPE adtype) override { return Bridge().IsInterAd_WaitTimeReady(adtype); }
  void ShowInterstitialAd_WaitTime(ADTYPE adtype) override { Bridge().ShowInterstitialAd_WaitTime(adtype); }
  void ShowInterstitialAd(ADTYPE adtype) override;
  bool IsRewardAdReady(ADTYPE adtype) override { return Bridge().IsRewardAdReady(adtype); }
  void ShowRewardAd(ADTYPE adtype) override;
  void ShowRewardAdConfig() override { Bridge().ShowRewardAdConfig(); }
  void ShowRewardAd2() override { Bridge().ShowRewardAd2(); }
  bool IsFullScreenVideoAdReady() override { return Bridge().IsFullScreenVideoAdReady(); }
  void ShowFullScreenVideoAd() override;
  void ShowExpressFeedAd(ADTYPE adtype) override { Bridge().ShowExpressFeedAd(adtype); }
  void HideExpressFeedAd() override { Bridge().HideExpressFeedAd(); }
  bool IsExpressFeedReady(ADTYPE adtype) override { return Bridge().IsExpressFeedReady(adtype); }
  void OnExitGame() override { Bridge().OnExitGame(); }

  bool IsInitOk = false;
  std::shared_ptr<IAdInterface> m_IAd;
  std::string AppID;
  ADTYPE adType = ADTYPE::A_Auto;

 private:
  static bool WarnIfTaken(ADTYPE adType, const AdDictionary& dictionary);
  // Nothing, after an alert, when the channel is wrong.
  static std::optional<std::string> ConfigPath(const std::string& assetName, const std::type_info& type);
  static void AlertMissingConfig(const std::string& path);

  IAdInterface& Bridge() { return m_IAd ? *m_IAd : noBridge_; }

  IAdInterface noBridge_;
};
