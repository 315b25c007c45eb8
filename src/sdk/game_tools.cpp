/*
 * Supplies the game's clock, time texts and a small two-event listener bus. Most helpers forward
 * to Q_SDK::Tools, while the clock and GetTime are worked out here. The bus keys its table by text
 * that Key derives from the enum.
 */
#include "sdk/game_tools.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/log.h"
#include "sdk/hooks.h"
#include "sdk/tools.h"

namespace Quorvia::SDK {
namespace {

// In seconds; a gap of exactly 600 passes, 601 is logged.
constexpr std::int64_t kToleratedDrift = 600;

// Every value other than RefreshGlod shares the second key, so a new enumerator needs its own
// branch.
std::string Key(NotificationName name) {
  return name == NotificationName::RefreshGlod ? "RefreshGlod" : "RefreshLanguage";
}

}  // namespace

// Adds the engine's running time, cut to whole seconds, to the base from the hook. The comparison
// with the SDK's own clock, made only once server time has been obtained, just logs; the returned
// value is not corrected.
std::int64_t Tools::Timestamp() {
  const std::int64_t now = Q_SDK::Hooks::Get().gameServerTime() + static_cast<std::int64_t>(engine::RealTime());
  if (Q_SDK::Tools::IsGetServerTime() && std::abs(now - Q_SDK::Tools::GetNowTimeStamp()) > kToleratedDrift) {
    Log::w(fmt::format("服务器时间异常:{},{}", now, Q_SDK::Tools::GetNowTimeStamp()));
  }
  return now;
}

std::string Tools::FormatTime(std::int64_t value) { return Q_SDK::Tools::FormatTime1(value); }

// Each part is floored after the larger ones are taken out: 3725.9 gives 1 hour, 2 minutes and 5
// seconds, so "01:02:05". The seconds-per-minute constant also serves as minutes per hour.
std::string Tools::GetTime(float time) {
  const float hours = std::floor(time / kSecondsPerHour);
  const float minutes = std::floor(time / kSecondsPerMinute - hours * kSecondsPerMinute);
  const float seconds = std::floor(time - minutes * kSecondsPerMinute - hours * kSecondsPerHour);
  return fmt::format("{:02}:{:02}:{:02}", std::llround(hours), std::llround(minutes), std::llround(seconds));
}

DateTime Tools::GetDateTime(std::int64_t timeStamp) { return Q_SDK::Tools::GetDateTime(timeStamp, true); }
engine::Color Tools::GetColor(int r, int g, int b, int a) { return Q_SDK::Tools::GetColor255(r, g, b, a); }
std::string Tools::Base64Decode(std::string_view message) { return Q_SDK::Tools::Base64Decode(message); }
std::string Tools::RandomString(int size, bool lowerCase) { return Q_SDK::Tools::RandomString(size, lowerCase); }

NotificationCenter& NotificationCenter::Instance() { return engine::Global<NotificationCenter>(); }

void NotificationCenter::addObserver(ListenerAction action, const ListenerOwner& regTaget, NotificationName enumName) {
  notifyDic_[Key(enumName)].push_back({regTaget, std::move(action)});
}

void NotificationCenter::DoNotificationCenter(NotificationName enumName, const std::any& args) {
  // A reference to the stored list, while the loop walks a copy that a listener can't disturb.
  // Their sizes are compared after each step: if the first of two listeners adds a third, 3
  // differs from 2 and the send throws before the second is called.
  const std::vector<Listener>& list = notifyDic_[Key(enumName)];
  const std::vector<Listener> walked = list;
  for (const Listener& listener : walked) {
    // No target is fine on this bus; one that has been destroyed is not.
    if (listener.regTaget == nullptr || listener.regTaget.Exists()) engine::Call(listener.action, args);
    if (list.size() != walked.size())
      throw std::logic_error("the listeners of " + Key(enumName) + " changed in a send");
  }
}

}  // namespace Quorvia::SDK
