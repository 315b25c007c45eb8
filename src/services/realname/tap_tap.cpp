/*
 * Connects the game to the store's adapter, which verifies the player outside the game's own
 * windows. TapTapInit picks up the adapter, hooks its messages to this object and starts it.
 * TapTapAnti then stores an action and asks for a verdict, which comes back through AntiState.
 * Calls made while no adapter is held do nothing.
 */
#include "services/realname/tap_tap.h"

#include "core/log.h"
#include "core/text.h"
#include "engine/scene/types.h"
#include "platform/log.h"
#include "sdk/platform_flags.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"
#include "services/realname/auth_data.h"
#include "services/realname/authentication_flow.h"

using platform::StoreLogin;

void TapTap::Describe(engine::Type<TapTap>& type) {
  type.Handler("AntiState", &TapTap::AntiState);
  type.Handler("NativeLoginCallBack", &TapTap::NativeLoginCallBack);
}

// To be filled before TapTapInit, which takes its own copy of the pointer.
std::shared_ptr<StoreLogin>& TapTap::Adapter() { return engine::Global<std::shared_ptr<StoreLogin>>(); }

// A failure to start is logged and becomes false, so the caller needs to handle no exception.
bool TapTap::TapTapInit() {
  try {
    isInit = Q_SDK::Platform::IsAndroid() && StartAdapter();
  } catch (const std::exception& error) {
    Log::w(std::string("初始化TapTap失败 ") + error.what());
    isInit = false;
  }
  return isInit;
}

bool TapTap::StartAdapter() {
  const std::string channel = QSDK::ChannelName();
  // On these channels the adapter is not even picked up, so later calls have no effect.
  if (channel == "HYKB" || channel == "M4399" || channel == "MMY") {
    platform::LogInfo("渠道[" + channel + "]跳过TapTap初始化");
    return false;
  }
  taptaAdpter = Adapter();
  if (!taptaAdpter) throw std::runtime_error("this build has no adapter for it");
  // The handlers are set before the adapter starts, so that an early message finds them.
  taptaAdpter->on_anti_state = Guard([this](const std::string& code) { AntiState(code); });
  taptaAdpter->on_login = Guard([this](const std::string& text) { NativeLoginCallBack(text); });
  if (Authentication_Flow::TapTapClientID().empty()) {
    Log::w("== TapTap ClientID is NULL");
    return false;
  }
  taptaAdpter->TapTapInit(Authentication_Flow::TapTapClientID());
  return true;
}

void TapTap::TapTapAnti(engine::Action endAction) {
  antiEndCall = std::move(endAction);
  // Without an adapter the action is stored but no verdict follows.
  if (taptaAdpter) taptaAdpter->TapTapAnti(Q_SDK::Tools::GetTkID());
}

void TapTap::AntiState(const std::string& code) {
  platform::LogInfo("[NativeLog]" + code);
  const std::optional<int> state = text::ParseInt(code);
  // Text that is not a number equals neither state and is ignored, like any other code.
  if (state == StoreLogin::kPassed) {
    engine::Call(antiEndCall);
    AuthData::SaveAuthentication();
  } else if (state == StoreLogin::kAskAgain) {
    // Asks again with the same action, which still waits for a pass.
    TapTapAnti(antiEndCall);
  }
}

void TapTap::NativeLoginCallBack(const std::string& text) {
  if (text != "LoginCancel" && text != "LoginError") platform::LogInfo("== TapTap Login Info:" + text);
}

void TapTap::OnApplicationPause(bool paused) { Send(paused ? &StoreLogin::LeaveGame : &StoreLogin::EnterGame); }

void TapTap::Send(void (StoreLogin::*call)()) {
  if (taptaAdpter) (*taptaAdpter.*call)();
}
