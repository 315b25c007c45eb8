#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// An event's values by name, in the order given.
using EventParameters = std::vector<std::pair<std::string, std::variant<std::string, int>>>;

// An analytics service. It must take events before Start too. This base drops everything.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  virtual void Start(const std::string& /*app_id*/, const std::string& /*channel*/, const std::string& /*custom*/) {}
  virtual void OnEvent(const std::string& /*id*/, const EventParameters& /*parameters*/) {}
  virtual void OnPageBegin(const std::string& /*page*/) {}
  virtual void OnPageEnd(const std::string& /*page*/) {}
  virtual std::string DeviceId() { return {}; }
};

}  // namespace platform
