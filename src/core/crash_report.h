#pragma once

#include <memory>
#include <string>

#include "platform/crash_reporter.h"

// The game's way to the crash reporter. Without one, reports go nowhere.
class CrashReport {
 public:
  static void SetReporter(std::shared_ptr<platform::CrashReporter> reporter);

  static void Start(const std::string& appId);
  static void ReportException(const std::string& name, const std::string& message, const std::string& stackTrace);
};
