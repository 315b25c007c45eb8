/*
 * Provides a device clock and a manually driven one behind the same interface. SystemClock reads
 * elapsed and calendar time from two separate kernel clocks, while VirtualClock derives both from
 * one nanosecond counter and an adjustable start. In either, changing the date moves
 * UnixMilliseconds but not Seconds.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>

namespace platform {
namespace {

constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;
constexpr double kNanosecondsPerSecond = 1e9;

timespec Read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now;
}

// Unlike the monotonic clock, this one counts the time spent suspended.
double SecondsSinceBoot() {
  const timespec now = Read(CLOCK_BOOTTIME);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / kNanosecondsPerSecond;
}

}  // namespace

int Clock::ZoneOffset(std::int64_t unix_seconds) const {
  const std::time_t moment = unix_seconds;
  std::tm local{};
  // Falls back to UTC when the moment cannot be converted.
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

SystemClock::SystemClock() : start_(SecondsSinceBoot()) {}

double SystemClock::Seconds() const { return SecondsSinceBoot() - start_; }

std::int64_t SystemClock::UnixMilliseconds() const {
  const timespec now = Read(CLOCK_REALTIME);
  // Widened before multiplying, so that a 32-bit time_t cannot overflow.
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / kNanosecondsPerMillisecond;
}

VirtualClock::VirtualClock(std::int64_t unix_seconds, int zone_offset)
    : start_milliseconds_(unix_seconds * 1000), zone_offset_(zone_offset) {}

double VirtualClock::Seconds() const { return static_cast<double>(nanoseconds_) / kNanosecondsPerSecond; }

std::int64_t VirtualClock::UnixMilliseconds() const {
  return start_milliseconds_ + nanoseconds_ / kNanosecondsPerMillisecond;
}

// Whole nanoseconds keep rounding errors from piling up: ten steps of 0.1 add up to exactly one
// second.
void VirtualClock::Advance(double seconds) { nanoseconds_ += std::llround(seconds * kNanosecondsPerSecond); }

void VirtualClock::SetUnixSeconds(std::int64_t unix_seconds) {
  // Takes off the time already elapsed, which UnixMilliseconds adds back. Five seconds in, setting
  // 1000 stores 995000, and 995000 + 5000 reads as 1000000.
  start_milliseconds_ = unix_seconds * 1000 - nanoseconds_ / kNanosecondsPerMillisecond;
}

}  // namespace platform
