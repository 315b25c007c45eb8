#pragma once

#include <string>

#include "platform/crash_reporter.h"

namespace platform {
class Host;
}

namespace local {

// A crash reporter whose reports stay in the state folder: exceptions as JSON lines in crashes.jsonl, and the call
// stacks of fatal signals in fatal-signals.log. Reports are kept whether or not it has been started.
class CrashLog final : public platform::CrashReporter {
 public:
  explicit CrashLog(platform::Host& host) : host_(host) {}

  static void WatchFatalSignals(const platform::Host& host);

  void Start(const std::string& /*app_id*/) override { WatchFatalSignals(host_); }
  void ReportException(const std::string& name, const std::string& message, const std::string& stack_trace) override;

 private:
  platform::Host& host_;
};

}  // namespace local
