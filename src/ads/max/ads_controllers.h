#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ad_network.h"

// Keeps one ad of a unit loaded: it loads again after every show, and after a failure with a growing delay.
// Must be owned by a shared_ptr.
class AdUnitController : public std::enable_shared_from_this<AdUnitController> {
 public:
  // Shared, so that the same listener can be told from another and removed.
  using DismissListener = std::shared_ptr<std::function<void(const std::string& adUnitId)>>;

  virtual ~AdUnitController() = default;

  void SetAdId(const std::string& id);
  bool CheckIsInitAndSetAdId() const;
  bool CheckAdIsReady() const;
  void AddOnADDismissedEvent(const DismissListener& listener) { SetListed(OnADDismissedEventL, listener, true); }
  void RemoveOnADDismissedEvent(const DismissListener& listener) { SetListed(OnADDismissedEventL, listener, false); }

  std::string adUnitId;
  bool isInit = false;
  bool isSetAdId = false;
  int retryAttempt = 0;  // Failed loads in a row.
  std::vector<DismissListener> OnADDismissedEventL;

 protected:
  struct LogLines {
    const char *not_initialised, *no_id, *not_ready, *loaded, *load_failed, *display_failed, *dismissed;
  };

  AdUnitController(platform::AdFormat format, const LogLines& log) : format_(format), log_(log) {}

  void Initialize();
  void Load();
  void Show();
  virtual void OnEvent(const platform::AdEvent& event);

  template <class Listener>
  void SetListed(std::vector<Listener>& list, const Listener& listener, bool listed) const {
    if (!CheckIsInitAndSetAdId()) return;
    if (!listed) std::erase(list, listener);
    if (listed && std::ranges::count(list, listener) == 0) list.push_back(listener);
  }

 private:
  void LoadAfterBackOff();

  platform::AdFormat format_;
  LogLines log_;
};

class InterstitialAdsController : public AdUnitController {
 public:
  InterstitialAdsController();

  void InitializeInterstitialAds() { Initialize(); }
  void LoadInterstitial() { Load(); }
  void ShowInterstitial() { Show(); }
};

class RewardedAdsController : public AdUnitController {
 public:
  using RewardListener = std::shared_ptr<std::function<void(const std::string& adUnitId, const platform::AdReward&)>>;

  RewardedAdsController();

  void InitializeRewardedAds() { Initialize(); }
  void LoadRewarded() { Load(); }
  void ShowRewarded() { Show(); }
  void AddOnAdReceivedRewardEvent(const RewardListener& listener) {
    SetListed(OnAdReceivedRewardEventL, listener, true);
  }
  void RemoveOnAdReceivedRewardEvent(const RewardListener& listener) {
    SetListed(OnAdReceivedRewardEventL, listener, false);
  }

  std::vector<RewardListener> OnAdReceivedRewardEventL;

 private:
  void OnEvent(const platform::AdEvent& event) override;
};
