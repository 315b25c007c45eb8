// Q_SDK::Tools: the trusted clock, the calendar and durations.
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "core/text.h"
#include "platform/host.h"
#include "sdk/servertime/get_server_time.h"
#include "sdk/tools.h"

namespace Q_SDK {
namespace {

constexpr const char* kInstallDayPreference = "quorInstallDay";
constexpr int kDaysPerWeek = 7;

int StoredUtcOffset() { return platform::CurrentHost().preferences.GetInt(GetServerTime::kUtcOffsetPreference); }

std::int64_t Now(bool withUtcOffset) {
  return Tools::GetNowTimeStamp() + (withUtcOffset ? GetServerTime::UTC_Offset() : 0);
}

// Takes over only the calendar date, so the time of day in `date` has no effect, and has it read
// as local time.
std::int64_t LocalMidnight(const DateTime& date) {
  return Tools::GetTimeStamp({.year = date.year, .month = date.month, .day = date.day, .isLocal = true});
}

// Splits seconds into clock fields and drops whole days: 93784 gives 2 hours, 3 minutes and 4
// seconds, the day being lost. A negative total would give negative fields, so callers pass zero
// or more.
struct ClockParts {
  explicit ClockParts(std::int64_t total)
      : hours(total % kSecondsPerDay / kSecondsPerHour),
        minutes(total % kSecondsPerHour / kSecondsPerMinute),
        seconds(total % kSecondsPerMinute) {}

  std::int64_t hours, minutes, seconds;
};

}  // namespace

std::int64_t Tools::GetNowTimeStamp() {
  return Q_SDK::GetServerTime::NTPServerTime() + static_cast<std::int64_t>(engine::RealTime());
}

bool Tools::IsGetServerTime() { return Q_SDK::GetServerTime::IsGetServerTime(); }

// A timestamp that cannot be converted gives a default DateTime, not an error.
DateTime Tools::GetDateTime(std::int64_t timeStamp, bool toLocal) {
  return DateTimeExtension::ToDateTime(timeStamp, toLocal).value_or(DateTime());
}

std::int64_t Tools::GetTimeStamp(const DateTime& dateTime) { return DateTimeExtension::ToTimestamp(dateTime); }

std::int64_t Tools::GetAfterTime(int hour) { return GetNowTimeStamp() + std::int64_t{hour} * kSecondsPerHour; }

std::string Tools::GetStringTime(std::int64_t offsetTime) {
  return GetDateTime(GetNowTimeStamp() + offsetTime + StoredUtcOffset()).ToString();
}

std::string Tools::GetStringTime(const std::string& format) {
  return GetDateTime(GetNowTimeStamp() + StoredUtcOffset()).ToString(format);
}

int Tools::GetTotalDay(bool isLocal) { return GetDayFormTimeStamp(Now(isLocal)); }

// The division cuts off the part of a day, and the sign is dropped, so the day number is never
// negative.
int Tools::GetDayFormTimeStamp(std::int64_t timestamp) {
  return static_cast<int>(std::abs(GetTimeStamp(GetDateTime(timestamp)) / kSecondsPerDay));
}

// Moves on a day before cutting to midnight, then adds a second: the result lies one second past
// the midnight that ends today. GetNow24OverTimeStamp counts that second too.
std::int64_t Tools::GetNow24TimeStamp(bool isUTC_Offset) {
  return LocalMidnight(GetDateTime(Now(isUTC_Offset)).AddDays(1)) + 1;
}

int Tools::GetNow24OverTimeStamp() { return static_cast<int>(GetNow24TimeStamp() - GetNowTimeStamp()); }

std::int64_t Tools::GetNextWeekMondayTime() {
  const DateTime today = GetDateTime(Now(true));
  // With Sunday as 0, Sunday adds 1 day, Saturday 2 and Monday 7, so on a Monday the answer is the
  // Monday after. The remainder keeps Sunday from adding 8.
  return LocalMidnight(today.AddDays((kDaysPerWeek - today.DayOfWeek()) % kDaysPerWeek + 1));
}

int Tools::InstallDay() {
  platform::Preferences& preferences = platform::CurrentHost().preferences;
  const int today = GetTotalDay();
  // A stored 0 stands for "not recorded". The first call therefore stores today and returns 0, and
  // later calls return the days since then.
  if (preferences.GetInt(kInstallDayPreference) == 0) preferences.SetInt(kInstallDayPreference, today);
  return today - preferences.GetInt(kInstallDayPreference);
}

// The sign is written once in front, so days and clock are made positive apart from it: -90061
// gives "-1.01:01:01". The day part is left out when it is 0.
std::string Tools::FormatTime(std::int64_t time) {
  const std::int64_t days = std::abs(time / kSecondsPerDay);
  const ClockParts clock(std::abs(time % kSecondsPerDay));
  return fmt::format("{}{}{:02}:{:02}:{:02}", time < 0 ? "-" : "", days > 0 ? fmt::format("{}.", days) : "",
                     clock.hours, clock.minutes, clock.seconds);
}

// Negative values count as 0, and whole days are dropped. Hours are not padded: 3661 gives
// "1:01:01", while 61 gives "00:01:01" with the flag and "01:01" without it.
std::string Tools::FormatTime1(std::int64_t value, bool isHMSFomart) {
  const ClockParts clock(std::max<std::int64_t>(value, 0));
  const std::string hours = clock.hours > 0 ? fmt::format("{}:", clock.hours) : isHMSFomart ? "00:" : "";
  return fmt::format("{}{:02}:{:02}", hours, clock.minutes, clock.seconds);
}

// Text that does not parse gives 0, which callers cannot tell from a real 0.
int Tools::Str2Int(std::string_view text) { return text::ParseInt(text).value_or(0); }

}  // namespace Q_SDK
