#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class AdFormat { kInterstitial, kRewarded };
enum class ConsentDialog { kUnknown, kApplies, kNotNeeded };

struct AdReward {
  std::string label;
  int amount = 0;
};

struct AdEvent {
  enum class Kind { kLoaded, kLoadFailed, kDisplayed, kDisplayFailed, kClicked, kRewarded, kHidden };

  AdFormat format = AdFormat::kInterstitial;
  Kind kind = Kind::kLoaded;
  int error_code = 0;
  AdReward reward{};
};

// An ad mediation service. It answers later, on the main thread. This base never starts and has no ads.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void SetSdkKey(const std::string& /*key*/) {}
  virtual void Initialize() {}
  virtual void Load(AdFormat /*format*/, const std::string& /*unit*/) {}
  virtual bool IsReady(AdFormat /*format*/, const std::string& /*unit*/) { return false; }
  virtual void Show(AdFormat /*format*/, const std::string& /*unit*/) {}
  virtual void ShowMediationDebugger() {}

  // Read by the service whenever it needs them.
  struct Options {
    bool verbose_logging = false;
    bool muted = false;
    bool has_user_consent = false;
    bool age_restricted_user = false;
    bool do_not_sell = false;
  } options;

  std::function<void(ConsentDialog)> on_initialized;
  std::vector<std::function<void(const AdEvent&)>> listeners;

 protected:
  void Report(const AdEvent& event) const {
    for (const auto& listener : std::vector(listeners)) listener(event);
  }
};

// A class on the Java side of an Android device, with static methods. A call throws when the method does.
class JavaClass {
 public:
  virtual ~JavaClass() = default;

  // False for a method that answers nothing.
  virtual bool CallStatic(const std::string& method, const std::vector<std::string>& arguments) = 0;
};

}  // namespace platform
