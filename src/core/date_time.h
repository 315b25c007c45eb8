#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DataTimeExtensionConst {
  static constexpr std::string_view DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";
  static constexpr std::string_view DateHmFormatString = "yyyy-MM-dd HH:mm";
  static constexpr std::string_view DateFormatString = "yyyy-MM-dd";
  static constexpr std::int64_t TiksUtc1970 = 621355968000000000;
};

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

// What a calendar and a wall clock show, either in UTC or in the device's zone.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool isLocal = false;

  // 0 for Sunday.
  int DayOfWeek() const;
  DateTime AddDays(int days) const;
  // Runs of y, M, d, H, h, m, s and f become numbers padded to the run's length; other characters stay.
  std::string ToString(std::string_view format = DataTimeExtensionConst::DateTimeFormatString) const;
  bool operator==(const DateTime&) const = default;
};

class DateTimeExtension {
 public:
  // Unix time, truncated toward zero.
  static std::int64_t ToTimestamp(const DateTime& dateTime, bool millisecond = false);
  // Nothing, with an error logged, outside the years 1 to 9999.
  static std::optional<DateTime> ToDateTime(std::int64_t timestamp, bool localTime = false, bool millisecond = false);
  static std::optional<DateTime> ToDateTime(std::string_view text, bool localTime = false, bool millisecond = false);
};
