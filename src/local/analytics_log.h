#pragma once

#include <string>

#include "platform/analytics_sink.h"

namespace platform {
class Host;
}

namespace local {

// An analytics service whose events stay on the machine, as JSON lines in the state folder.
class AnalyticsLog final : public platform::AnalyticsSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit AnalyticsLog(platform::Host& host) : host_(host) {}

  void Start(const std::string& app_id, const std::string& channel, const std::string& custom) override;
  void OnEvent(const std::string& id, const platform::EventParameters& parameters) override;
  void OnPageBegin(const std::string& page) override { Write("page_begin", page, {}); }
  void OnPageEnd(const std::string& page) override { Write("page_end", page, {}); }
  std::string DeviceId() override;

 private:
  void Write(const char* kind, const std::string& id, const platform::EventParameters& parameters);

  platform::Host& host_;
};

}  // namespace local
