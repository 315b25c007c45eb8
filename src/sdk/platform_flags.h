/*
 * Tells the rest of the code which platform it is running as. The constexpr answers are fixed and
 * can select code at compile time, while the plain functions are asked at run time, and three of
 * those have a setter beside them.
 */
#pragma once

namespace Q_SDK {

enum class PlatformEnum { DRELL, IOS_cn, IOS_GP, Morsk_cn, Other };

// Which build this is. It follows the Android rules, with the desktop playing the device.
class Platform {
 public:
  static constexpr bool IsAndroid() { return true; }
  static constexpr bool IsiOS() { return false; }
  static constexpr bool IsEditor() { return false; }
  static constexpr bool IsWebGL() { return false; }
  static constexpr bool IsTalkingData() { return true; }
  static constexpr bool IsBugly() { return false; }
  static constexpr bool IsUmeng() { return false; }
  static constexpr bool IsBeacon() { return false; }
  static constexpr bool IsDRELLQuick() { return false; }
  // Separate from IsMorsk_overseas: that one is a run-time value, and setting it leaves this
  // constant false.
  static constexpr bool IsMorsk() { return false; }
  static bool IsRuntimeAndroid();
  static bool IsGooglePlay();
  static bool IsDebug();

  static bool IsMorsk_overseas();
  static void SetIsMorsk_overseas(bool value);
  static bool IsDrell();
  static void SetIsDrell(bool value);
  static Q_SDK::PlatformEnum GetPlatformEnum();
  static void SetPlatformEnum(Q_SDK::PlatformEnum kind);
};

}  // namespace Q_SDK
