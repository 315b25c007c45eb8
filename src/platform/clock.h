#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// The one source of time. May be read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  // Since the clock was made. Never goes back, and goes on during suspend.
  virtual double Seconds() const = 0;
  // The device's idea of UTC, which the player can change.
  virtual std::int64_t UnixMilliseconds() const = 0;
  // Seconds east of UTC in the device's zone at that moment.
  virtual int ZoneOffset(std::int64_t unix_seconds) const;

  std::int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double Seconds() const override;
  std::int64_t UnixMilliseconds() const override;

 private:
  double start_;
};

// Moves only when told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(std::int64_t unix_seconds, int zone_offset = 0);
  double Seconds() const override;
  std::int64_t UnixMilliseconds() const override;
  int ZoneOffset(std::int64_t) const override { return zone_offset_; }

  void Advance(double seconds);
  // The player sets the device's date: Seconds() is not affected.
  void SetUnixSeconds(std::int64_t unix_seconds);
  void SetZoneOffset(int seconds) { zone_offset_ = seconds; }

 private:
  std::atomic<std::int64_t> nanoseconds_ = 0;
  std::atomic<std::int64_t> start_milliseconds_;
  std::atomic<int> zone_offset_;
};

}  // namespace platform
