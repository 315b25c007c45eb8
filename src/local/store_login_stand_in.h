#pragma once

#include <string>

#include "engine/runtime.h"
#include "platform/store_login.h"

namespace local {

// A store that knows every player as an adult.
class StoreLoginStandIn final : public platform::StoreLogin {
 public:
  void TapTapInit(const std::string& /*client_id*/) override {}
  void TapTapAnti(const std::string& /*user_id*/) override { Answer(on_anti_state, std::to_string(kPassed)); }
  void TapTapLogin() override { Answer(on_login, "local player"); }

 private:
  static void Answer(const std::function<void(const std::string&)>& receiver, const std::string& message) {
    engine::After(engine::Frames{1}, [receiver, message] { engine::Call(receiver, message); });
  }
};

}  // namespace local
