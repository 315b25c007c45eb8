/*
 * Loads the list of time sources from the settings on first use and keeps it for later calls.
 */
#include "sdk/servertime/time_sources.h"

#include "core/json_util.h"
#include "core/log.h"
#include "core/settings.h"
#include "engine/runtime.h"

namespace Q_SDK {

const TimeSources& TimeSources::Get() {
  constexpr const char* kName = "TimeSources";
  auto& sources = engine::Global<std::optional<TimeSources>>();
  if (!sources) sources = QuorVia::Core::JsonUtil::FromJson<TimeSources>(Settings::Text(kName).value_or(""), kName);
  if (!sources) {
    Log::e("The setting TimeSources is missing or broken, so the time cannot be agreed");
    // The default has empty lists, so neither client has anyone to ask and the clock stays on the
    // device's time. Keeping it also means the error is logged once.
    sources.emplace();
  }
  return *sources;
}

}  // namespace Q_SDK
