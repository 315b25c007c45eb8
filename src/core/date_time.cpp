/*
 * Converts between Unix timestamps and calendar fields by way of a millisecond instant that
 * carries the wall-clock reading as if it were UTC. WallTime and FromWallTime are the two halves
 * of that path, and AddDays goes through both, so months and years carry over by themselves. Zone
 * offsets come in only in DateTimeExtension, from the platform's clock.
 */
#include "core/date_time.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "core/text.h"
#include "platform/host.h"
#include "platform/log.h"

namespace {

namespace chrono = std::chrono;
using Instant = chrono::sys_time<chrono::milliseconds>;

// The range ToDateTime accepts, in whole seconds, with both ends included.
constexpr std::int64_t kFirstSecond = -62'135'596'800;  // 0001-01-01 00:00:00
constexpr std::int64_t kLastSecond = 253'402'300'799;   // 9999-12-31 23:59:59
constexpr int kMilliseconds = 1000;

// A day past the month's end runs on into the next month, as chrono defines it: 30 February 2023
// counts as 2 March. The month itself must be 1 to 12.
chrono::sys_days Date(const DateTime& value) { return chrono::year(value.year) / value.month / value.day; }

// The reading as if it were UTC.
Instant WallTime(const DateTime& value) {
  return Date(value) + chrono::hours(value.hour) + chrono::minutes(value.minute) + chrono::seconds(value.second) +
         chrono::milliseconds(value.millisecond);
}

DateTime FromWallTime(Instant time, bool isLocal) {
  // Flooring keeps the time of day non-negative before 1970: -1 ms gives 1969-12-31 and
  // 23:59:59.999.
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count()),
          static_cast<int>(clock.subseconds().count()),
          isLocal};
}

chrono::seconds ZoneOffset(Instant utc) {
  const auto seconds = chrono::floor<chrono::seconds>(utc).time_since_epoch().count();
  return chrono::seconds(platform::CurrentHost().clock.ZoneOffset(seconds));
}

std::string FormatRun(const DateTime& value, char letter, size_t length) {
  // The length is a minimum width, so a longer number is not cut.
  const auto padded = [length](int number) { return fmt::format("{:0{}}", number, length); };
  switch (letter) {
    case 'y':
      // For 2024, yy gives 24 and yyyy gives 2024; the year 5 with yyyy gives 0005.
      return padded(length <= 2 ? value.year % 100 : value.year);
    case 'M':
      return padded(value.month);
    case 'd':
      return padded(value.day);
    case 'H':
      return padded(value.hour);
    case 'h':
      // Midnight and noon both read 12: (0 + 11) % 12 + 1 = 12, while 13 gives 24 % 12 + 1 = 1.
      return padded((value.hour + 11) % 12 + 1);
    case 'm':
      return padded(value.minute);
    case 's':
      return padded(value.second);
    case 'f':
      // The fraction is cut, not rounded: 45 ms becomes 0450000, so ff shows 04. A run longer than
      // seven still gets seven digits.
      return fmt::format("{:03}0000", value.millisecond).substr(0, length);
    default:
      return std::string(length, letter);
  }
}

}  // namespace

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(Date(*this)).c_encoding()); }

DateTime DateTime::AddDays(int days) const { return FromWallTime(WallTime(*this) + chrono::days(days), isLocal); }

std::string DateTime::ToString(std::string_view format) const {
  std::string result;
  while (!format.empty()) {
    // When the run reaches the end of the format, the search gives npos and min turns it into the
    // remaining length. The length is at least 1, so the loop ends.
    const size_t length = std::min(format.find_first_not_of(format.front()), format.size());
    result += FormatRun(*this, format.front(), length);
    format.remove_prefix(length);
  }
  return result;
}

std::int64_t DateTimeExtension::ToTimestamp(const DateTime& dateTime, bool millisecond) {
  // For 01:00 on 1970-01-01 in a zone one hour ahead, this is 3,600,000 ms, and taking off the
  // offset of 3600 s leaves 0.
  Instant time = WallTime(dateTime);
  // The offset belongs to the UTC instant, which a first guess finds also near a change of daylight saving.
  if (dateTime.isLocal) time -= ZoneOffset(time - ZoneOffset(time));
  return time.time_since_epoch().count() / (millisecond ? 1 : kMilliseconds);
}

std::optional<DateTime> DateTimeExtension::ToDateTime(std::int64_t timestamp, bool localTime, bool millisecond) {
  const std::int64_t seconds = millisecond ? timestamp / kMilliseconds : timestamp;
  // Checked in seconds, before the multiplication by 1000 below, which a huge timestamp would
  // overflow.
  if (seconds < kFirstSecond || seconds > kLastSecond) {
    platform::LogError(fmt::format("时间戳转本地时间错误:{}", timestamp));
    return std::nullopt;
  }
  const Instant utc{chrono::milliseconds(millisecond ? timestamp : timestamp * kMilliseconds)};
  // The instant is already UTC here, so one lookup of the offset is enough, unlike in ToTimestamp.
  return FromWallTime(localTime ? utc + ZoneOffset(utc) : utc, localTime);
}

std::optional<DateTime> DateTimeExtension::ToDateTime(std::string_view text, bool localTime, bool millisecond) {
  const std::optional<std::int64_t> timestamp = text::ParseLong(text);
  return timestamp ? ToDateTime(*timestamp, localTime, millisecond) : std::nullopt;
}
