#pragma once

#include <string>

#include "core/listener_table.h"

namespace Q_SDK {

enum class EventCenterName {
  PlayVideoName,
  PlayInterstitialName,
  RewardComplete,
  RewardClose,
  RewardFail,
  InterstitialClose,
  AdClose,
  PlayAd,
  TopOnEcpm,
  UserInfo,
  LoginOut,
  SwitchAccount,
  IDFA,
  LanguageChanged,
  OnUserDataSignError,
  Ecpm,
  ADSourceName,
};

using EventStruct = Listener;

// The SDK's bus. A listener whose target is null, or a destroyed component, is never called and goes at the next send.
class EventCenter {
 public:
  // Any text; a well-known event is the same as its name written out.
  struct Name {
    Name(std::string name) : text(std::move(name)) {}
    Name(std::string_view name) : text(name) {}
    Name(const char* name) : text(name) {}
    Name(EventCenterName name);

    std::string text;
  };

  static void AddEvent(const ListenerOwner& target, const Name& name, ListenerAction action);
  // Makes it the only listener of that name.
  static void SetEvent(const ListenerOwner& target, const Name& name, ListenerAction action);
  static void RemoveEvent(const ListenerOwner& target);
  static void SendEvent(const Name& name, const std::any& argument = {});

  // An argument that is a text of any kind; empty for any other.
  static std::string TextOf(const std::any& argument);
};

}  // namespace Q_SDK
