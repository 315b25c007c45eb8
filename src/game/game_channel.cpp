/*
 * Supplies the channels' names and describes DefaultValue's fields to the engine's type system.
 */
#include "game/game_channel.h"

#include <array>

#include "engine/scene/types.h"

std::span<const std::string_view> EnumNames(GameChannel) {
  // Each name stands at the index of its enum value, as M3839 at 5, so a new channel goes into the
  // same place in both.
  static constexpr std::array<std::string_view, 6> kNames{"None",       "IOS",         "GooglePlay",
                                                          "TapTap_IAP", "TapTap_Free", "M3839"};
  return kNames;
}

void DefaultValue::Describe(engine::Type<DefaultValue>& type) {
  type.Field("name", &DefaultValue::name);
  type.Field("channel", &DefaultValue::channel);
  type.Field("m_MaxAnalyzeQueue", &DefaultValue::m_MaxAnalyzeQueue);
  type.Field("m_HP", &DefaultValue::m_HP);
  type.Field("m_Gold", &DefaultValue::m_Gold);
  type.Field("m_TipNum", &DefaultValue::m_TipNum);
  type.Field("m_IsOpenSound", &DefaultValue::m_IsOpenSound);
}
