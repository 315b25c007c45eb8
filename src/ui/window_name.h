#pragma once

#include <span>
#include <string>
#include <string_view>

// A value's text is the name of the window's template.
enum class WindowName {
  Window_Start,
  Window_CW,
  Window_Common,
  Window_CloseCase,
  Window_Analyze,
  Window_UnLockTip,
  Window_Chat,
  Window_Setting,
  Window_Store,
  Window_Pause,
  Window_AlreadyBuyTip,
  Window_Gift,
  Window_MoreGame = 13,  // 12 is reserved
  Window_End,
  LogoTransition,
  CnTxtTransition,
  Window_Link,
  Window_TimeEnd,
  Window_M4UnlockTip,
  Window_M5UnlockTip,
  Window_M6UnlockTip,
  Window_M7UnlockTip,
  Window_M8UnlockTip,
  Window_M9UnlockTip,
  Window_M10UnlockTip,
  Window_Appraise,
  Window_CaseBack,
  Window_Notification,
  Window_Recommended,
  Window_IDFA,
};

// By value; the reserved one has an empty name.
std::span<const std::string_view> EnumNames(WindowName);
std::string ToString(WindowName name);

// The window layers, back to front.
enum class Depth { Down, Mid, Top };
std::span<const std::string_view> EnumNames(Depth);
