#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {
template <class T>
class Type;
}

// Where a build is released.
enum class GameChannel { None, IOS, GooglePlay, TapTap_IAP, TapTap_Free, M3839 };
std::span<const std::string_view> EnumNames(GameChannel);

// What a new player starts with on one channel.
struct DefaultValue {
  static void Describe(engine::Type<DefaultValue>& type);

  std::string name;
  GameChannel channel = GameChannel::TapTap_Free;
  int m_MaxAnalyzeQueue = 2;
  int m_HP = 110;
  int m_Gold = 5;
  int m_TipNum = 5;
  bool m_IsOpenSound = true;
};
