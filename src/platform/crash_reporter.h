#pragma once

#include <string>

namespace platform {

// Where faults that the player cannot describe are collected.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void Start(const std::string& app_id) = 0;
  virtual void ReportException(const std::string& name, const std::string& message, const std::string& stack_trace) = 0;
};

// From now on a fatal signal appends its number and the call stack to the file before it ends the process.
void RecordFatalSignals(const std::string& path);

}  // namespace platform
