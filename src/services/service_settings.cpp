/*
 * Reads the settings once and keeps them for the run; a missing or unreadable text gives the
 * defaults.
 */
#include "services/service_settings.h"

#include "core/settings.h"
#include "engine/runtime.h"
#include "services/quiet_json.h"

ServiceSettings& ServiceSettings::Get() {
  auto& settings = engine::Global<std::optional<ServiceSettings>>();
  if (!settings) {
    settings = ReadQuietly<ServiceSettings>(Settings::Text("PlayerServices").value_or("")).value_or(ServiceSettings());
  }
  return *settings;
}
