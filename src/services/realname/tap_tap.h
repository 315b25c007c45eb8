#pragma once

#include <memory>
#include <string>

#include "core/vrell_singleton.h"
#include "platform/store_login.h"

// The route on which the store verifies the player, in place of the game's own windows.
class TapTap : public QuorVia::Core::VrellSingleton<TapTap> {
 public:
  static constexpr QuorVia::Core::VrellSingletonAttribute kAttribute{"Q_SDK/TapTap"};

  static void Describe(engine::Type<TapTap>& type);
  // What the application has plugged in, if anything.
  static std::shared_ptr<platform::StoreLogin>& Adapter();

  bool TapTapInit();
  // The action runs when the store lets the player pass.
  void TapTapAnti(engine::Action endAction);
  void TapTapLogin() { Send(&platform::StoreLogin::TapTapLogin); }
  void GetAccessToken() { Send(&platform::StoreLogin::GetAccessToken); }
  void GetCurrentProfile() { Send(&platform::StoreLogin::GetCurrentProfile); }

  // Messages from the store.
  void AntiState(const std::string& code);
  void NativeLoginCallBack(const std::string& text);

  void OnApplicationPause(bool paused) override;

  bool isInit = false;

 private:
  bool StartAdapter();
  void Send(void (platform::StoreLogin::*call)());

  std::shared_ptr<platform::StoreLogin> taptaAdpter;
  engine::Action antiEndCall;
};
