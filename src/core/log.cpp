/*
 * Puts tags on messages and decides which of them reach the platform's log. Info lines pass a gate
 * held in engine-wide state, while warnings and errors go straight through. The stored switch has
 * no effect on that gate until ForceOpenLog or SetForceOpenLog has run.
 */
#include "core/log.h"

#include <fmt/format.h>

#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/log.h"
#include "sdk/platform_flags.h"
#include "sdk/tools.h"

namespace {

constexpr const char* kForcePreference = "ForceOpenLog";

struct Gate {
  bool forced = false;
};

std::string Tagged(std::string_view tag, std::string_view message) {
  return fmt::format("==[{}]==:  {}", tag, message);
}

}  // namespace

void Log::Info(std::string_view message, bool force) {
  // `force` skips every other test. Otherwise the engine must be running before the gate or the
  // build is even asked.
  if (force || (engine::IsRunning() && (engine::Global<Gate>().forced || Q_SDK::Tools::IsDev()))) {
    platform::LogInfo(message);
  }
}

void Log::i(std::string_view tag, std::string_view message) { i(Tagged(tag, message)); }
void Log::w(std::string_view message) { platform::LogWarning(message); }
void Log::w(std::string_view tag, std::string_view message) { w(Tagged(tag, message)); }
void Log::e(std::string_view message) { platform::LogError(message); }
void Log::e(std::string_view tag, std::string_view message) { e(Tagged(tag, message)); }

void Log::report(std::string_view message) {
  if (Q_SDK::Platform::IsDebug()) e(message);
}

bool Log::ForceOpenLog() {
  // Zero and negative numbers mean off.
  return engine::Global<Gate>().forced = platform::CurrentHost().preferences.GetInt(kForcePreference) > 0;
}

void Log::SetForceOpenLog(bool on) {
  platform::CurrentHost().preferences.SetInt(kForcePreference, on ? 1 : 0);
  engine::Global<Gate>().forced = on;
}
