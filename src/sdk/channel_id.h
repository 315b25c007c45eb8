/*
 * Names the install channels and declares their conversion to and from text.
 */
#pragma once

#include <string_view>

namespace Q_SDK {

// Where the game was installed from.
enum class ChannelID {
  C_None,
  C_OPPO,
  C_VIVO,
  C_HuaWei,
  C_MI,
  C_TX,
  C_UC,
  C_MZ,
  C_M4399,
  C_Samsung,
  C_Baidu,
  C_Nubia,
  C_Qihoo360,
  C_YYH,
  C_TapTap,
  C_M3839,
  C_YLH,
  // Values run from 0 to 16 and then jump, so they can't index an array.
  C_IOS = 30,
  C_GooglePlay = 40,
  C_DRELL = 50,
  C_Other = 90,
};

// "C_GooglePlay"
std::string_view ToString(ChannelID channel);
ChannelID DetectChannel(std::string_view channelName, std::string_view packageName);

}  // namespace Q_SDK
