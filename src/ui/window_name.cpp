/*
 * Gives the window and layer enums their text forms. Each EnumNames overload returns a view of a
 * static table indexed by the enum's numeric value, and ToString uses the window table to turn one
 * value into a string. The tables and the enum declarations have to change together, because
 * position is the only link between them.
 */
#include "ui/window_name.h"

// The parameter is unnamed because its type alone picks the overload; the value passed makes no
// difference to the result.
std::span<const std::string_view> EnumNames(WindowName) {
  // The slot at index 12 must stay, or each later name would move down by one: Window_MoreGame is
  // 13 in the enum and has to be found at index 13 here.
  static constexpr std::string_view kNames[] = {"Window_Start",
                                                "Window_CW",
                                                "Window_Common",
                                                "Window_CloseCase",
                                                "Window_Analyze",
                                                "Window_UnLockTip",
                                                "Window_Chat",
                                                "Window_Setting",
                                                "Window_Store",
                                                "Window_Pause",
                                                "Window_AlreadyBuyTip",
                                                "Window_Gift",
                                                "",
                                                "Window_MoreGame",
                                                "Window_End",
                                                "LogoTransition",
                                                "CnTxtTransition",
                                                "Window_Link",
                                                "Window_TimeEnd",
                                                "Window_M4UnlockTip",
                                                "Window_M5UnlockTip",
                                                "Window_M6UnlockTip",
                                                "Window_M7UnlockTip",
                                                "Window_M8UnlockTip",
                                                "Window_M9UnlockTip",
                                                "Window_M10UnlockTip",
                                                "Window_Appraise",
                                                "Window_CaseBack",
                                                "Window_Notification",
                                                "Window_Recommended",
                                                "Window_IDFA"};
  return kNames;
}

// A value outside the table comes back as its number, so 14 gives "Window_End" and 31 gives "31".
// The cast to an unsigned type turns a negative value into a huge index, which the same single
// comparison sends to the numeric branch.
std::string ToString(WindowName name) {
  const auto index = static_cast<std::size_t>(name);
  return index < EnumNames(name).size() ? std::string(EnumNames(name)[index]) : std::to_string(static_cast<int>(name));
}

// The table is static, so the returned span stays valid after the call.
std::span<const std::string_view> EnumNames(Depth) {
  static constexpr std::string_view kNames[] = {"Down", "Mid", "Top"};
  return kNames;
}
