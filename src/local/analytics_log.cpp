/*
 * Turns each analytics call into one JSON line and appends it to a size-bounded file in the state
 * folder. Starts, events and page marks all go through Write, so their records share the same four
 * keys. A failed append costs that record and leaves a warning; the caller is not told.
 */
#include "local/analytics_log.h"

#include <nlohmann/json.hpp>

#include "platform/crypto.h"
#include "platform/host.h"
#include "platform/log.h"

namespace local {
namespace {
constexpr std::uint64_t kLargestFile = 512 * 1024;
}  // namespace

void AnalyticsLog::Start(const std::string& app_id, const std::string& channel, const std::string& custom) {
  Write("start", app_id, {{"channel", channel}, {"custom", custom}});
}

void AnalyticsLog::OnEvent(const std::string& id, const platform::EventParameters& parameters) {
  Write("event", id, parameters);
}

std::string AnalyticsLog::DeviceId() {
  // Derived from the device key, so the id stays the same for as long as that key does.
  return platform::ToHex(platform::HmacSha1(platform::DeviceKey(host_.folders.config), "analytics"));
}

void AnalyticsLog::Write(const char* kind, const std::string& id, const platform::EventParameters& parameters) {
  using Json = nlohmann::ordered_json;
  Json values = Json::object();
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
  }
  const Json record = {{"time", host_.clock.UnixSeconds()}, {"kind", kind}, {"id", id}, {"parameters", values}};
  // By default dump throws on invalid UTF-8; replacing the bad bytes keeps the event.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  const platform::Status status =
      platform::AppendToBoundedFile(host_.folders.state + "/" + kFileName, line, kLargestFile);
  if (!status) platform::LogWarning("An analytics event was not kept: " + status.error);
}

}  // namespace local
