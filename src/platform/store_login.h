#pragma once

#include <functional>
#include <string>

namespace platform {

// A store's own login and play-time service. It answers later, on the main thread.
class StoreLogin {
 public:
  static constexpr int kPassed = 500;
  static constexpr int kAskAgain = 9002;

  virtual ~StoreLogin() = default;
  virtual void TapTapInit(const std::string& client_id) = 0;
  virtual void TapTapAnti(const std::string& user_id) = 0;
  virtual void TapTapLogin() = 0;
  virtual void GetAccessToken() {}
  virtual void GetCurrentProfile() {}
  virtual void LeaveGame() {}
  virtual void EnterGame() {}

  std::function<void(const std::string& code)> on_anti_state;
  std::function<void(const std::string& text)> on_login;
};

}  // namespace platform
