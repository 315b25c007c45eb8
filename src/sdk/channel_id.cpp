/*
 * Turns a channel into its name and guesses the channel from the texts of an install, each by a
 * linear walk over a constant table.
 */
#include "sdk/channel_id.h"

#include <string>

#include "core/text.h"

namespace Q_SDK {
namespace {

using enum ChannelID;

struct Entry {
  ChannelID channel;
  std::string_view text;
};

// Each enumerator needs a row here, since ToString gives an empty view for a value it can't find.
constexpr Entry kNames[] = {
    {C_None, "C_None"},
    {C_OPPO, "C_OPPO"},
    {C_VIVO, "C_VIVO"},
    {C_HuaWei, "C_HuaWei"},
    {C_MI, "C_MI"},
    {C_TX, "C_TX"},
    {C_UC, "C_UC"},
    {C_MZ, "C_MZ"},
    {C_M4399, "C_M4399"},
    {C_Samsung, "C_Samsung"},
    {C_Baidu, "C_Baidu"},
    {C_Nubia, "C_Nubia"},
    {C_YYH, "C_YYH"},
    {C_Qihoo360, "C_Qihoo360"},
    {C_TapTap, "C_TapTap"},
    {C_M3839, "C_M3839"},
    {C_YLH, "C_YLH"},
    {C_IOS, "C_IOS"},
    {C_DRELL, "C_DRELL"},
    {C_Other, "C_Other"},
    {C_GooglePlay, "C_GooglePlay"},
};

// The first match wins. A mark that begins with a dot may stand anywhere; any other must be the whole text.
constexpr Entry kMarks[] = {
    {C_OPPO, ".nearme.gamecenter"},
    {C_VIVO, ".vivo"},
    {C_HuaWei, ".huawei"},
    {C_MI, ".mi"},
    {C_TX, ".tx"},
    {C_UC, ".uc"},
    {C_MZ, ".mz"},
    {C_M4399, ".m4399"},
    {C_M3839, ".m3839"},
    {C_Samsung, ".samsung"},
    {C_Baidu, ".baidu"},
    {C_Nubia, ".nubia"},
    {C_Qihoo360, ".qihoo"},
    {C_YYH, ".yyh"},
    {C_YLH, ".ylh"},
    {C_TapTap, ".aibei"},
    {C_TapTap, ".tt"},
    {C_TapTap, ".quick"},
    {C_TapTap, "taptap"},
    {C_IOS, "&ios&"},
    {C_GooglePlay, "googleplay"},
};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view ToString(ChannelID channel) {
  for (const Entry& name : kNames) {
    if (name.channel == channel) return name.text;
  }
  return {};
}

// Only the exact spellings "GooglePlay" and "TapTap" make the channel name count; otherwise the
// package name decides. The chosen text is lowercased, so marks must be lower case.
// "com.mine.huawei" contains both ".huawei" and ".mi" and gives C_HuaWei, whose row comes first.
// C_None and C_DRELL have no mark and are never detected.
ChannelID DetectChannel(std::string_view channelName, std::string_view packageName) {
  const std::string tested =
      text::ToLower(channelName == "GooglePlay" || channelName == "TapTap" ? channelName : packageName);
  for (const Entry& mark : kMarks) {
    if (mark.text.starts_with('.') ? text::Contains(tested, mark.text) : tested == mark.text) return mark.channel;
  }
  return C_Other;
}

}  // namespace Q_SDK
