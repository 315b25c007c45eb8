#pragma once

#include <cstdint>

namespace Q_SDK {

// The trusted clock. It starts from the device's and switches, once, to a time on which two sources agree.
class GetServerTime {
 public:
  static constexpr const char* kUtcOffsetPreference = "utcOffset";

  // The trusted Unix time at the moment of start-up; 0 before DataStandardTime.
  static std::int64_t NTPServerTime();
  static bool IsGetServerTime();
  // Seconds east of UTC, in whole hours.
  static int UTC_Offset();

  // Starts the clock. Only the first call does anything.
  static void DataStandardTime();
  static std::int64_t LocalTime();
  // Whether a network is reachable. With time sources that need none, always.
  static bool HaveNetWork();

  static void StartCoroutineHttpTime();
  static void GetHttpTime();
  static void GetNtpTime();
  // Makes `serverTime` the agreed time of this moment.
  static void SetGetTime(std::int64_t serverTime);
};

}  // namespace Q_SDK
