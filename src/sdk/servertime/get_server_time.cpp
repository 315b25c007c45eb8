/*
 * Keeps the trusted clock as one global record. DataStandardTime fills it from the device's clock
 * and starts a routine that waits for a network and then sets the HTTP and NTP clients going side
 * by side. Their answers come back through SetGetTime, which replaces the start-up time and marks
 * the clock as agreed; both clients read that mark to know when to stop.
 */
#include "sdk/servertime/get_server_time.h"

#include <fmt/format.h>

#include "core/log.h"
#include "platform/host.h"
#include "platform/network.h"
#include "sdk/qsdk.h"
#include "sdk/servertime/http_time_client.h"
#include "sdk/servertime/ntp_time_client.h"
#include "sdk/servertime/time_sources.h"
#include "sdk/tools.h"

namespace Q_SDK {
namespace {

constexpr std::int64_t kMilliseconds = 1000;

struct TrustedClock {
  // Unix seconds at start-up, not the present time; the time elapsed since then has to be added.
  std::int64_t base = 0;
  bool agreed = false;
  int utcOffset = 0;
  bool isInit = false;
};

TrustedClock& Clock() { return engine::Global<TrustedClock>(); }

// An offset east of UTC is kept for good, so that changing the zone cannot turn the day.
int SettleUtcOffset(std::int64_t now) {
  platform::Host& host = platform::CurrentHost();
  const int stored = host.preferences.GetInt(GetServerTime::kUtcOffsetPreference);
  // Only a positive offset counts as stored. Zero and offsets west of UTC fall through and are
  // measured again at each start.
  if (stored >= 1) return stored;
  // Integer division drops the part of an hour: 19800 seconds (5:30) becomes 18000, and -12600
  // becomes -10800.
  const int offset = host.clock.ZoneOffset(now) / kSecondsPerHour * kSecondsPerHour;
  host.preferences.SetInt(GetServerTime::kUtcOffsetPreference, offset);
  return offset;
}

engine::Routine AskOnceReachable() {
  while (!GetServerTime::HaveNetWork()) co_await engine::Frames{1};
  GetServerTime::GetHttpTime();
  GetServerTime::GetNtpTime();
}

}  // namespace

std::int64_t GetServerTime::NTPServerTime() { return Clock().base; }
bool GetServerTime::IsGetServerTime() { return Clock().agreed; }
int GetServerTime::UTC_Offset() { return Clock().utcOffset; }

void GetServerTime::DataStandardTime() {
  TrustedClock& clock = Clock();
  // The flag is raised in the same step that tests it, so no later call can reset an agreed clock
  // to the device's time.
  if (std::exchange(clock.isInit, true)) return;
  clock.agreed = false;
  clock.base = LocalTime();
  clock.utcOffset = SettleUtcOffset(clock.base);
  Log::i(fmt::format("==本地时间:== {}   [{}] 时区:{} ({}小时)", clock.base,
                     Tools::GetDateTime(clock.base, true).ToString(), clock.utcOffset,
                     clock.utcOffset / kSecondsPerHour));
  StartCoroutineHttpTime();
}

std::int64_t GetServerTime::LocalTime() {
  // Adding half a second rounds to the nearest second: 1499 ms gives 1, and 1500 ms gives 2.
  return (platform::CurrentHost().clock.UnixMilliseconds() + kMilliseconds / 2) / kMilliseconds;
}

bool GetServerTime::HaveNetWork() { return !TimeSources::Get().needsNetwork || platform::HasNetwork(); }

void GetServerTime::StartCoroutineHttpTime() { QSDK::Instance()->StartRoutine(AskOnceReachable()); }
void GetServerTime::GetHttpTime() { HttpTimeClient::GetHttpTimeAsync(); }
void GetServerTime::GetNtpTime() { NTPTimeClient::GetTimeAsync(); }

void GetServerTime::SetGetTime(std::int64_t serverTime) {
  Log::i(fmt::format("==服务器时间:== {}   [{}]", serverTime, Tools::GetDateTime(serverTime, true).ToString()));
  // Takes the run time off again to get the start-up moment: a server time of 1700000100 at 100.7
  // seconds into the run gives 1700000000.
  Clock().base = serverTime - static_cast<std::int64_t>(engine::RealTime());
  Clock().agreed = true;
  // Comes last because it counts days from its first call, and by now the clock holds the agreed
  // time.
  Tools::InstallDay();
}

}  // namespace Q_SDK
