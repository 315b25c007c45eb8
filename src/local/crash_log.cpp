/*
 * Exceptions are written here as they are reported, one JSON line each, while fatal signals are
 * left to a handler that WatchFatalSignals installs with a path fixed in advance. The two ways
 * share only the state folder.
 */
#include "local/crash_log.h"

#include <nlohmann/json.hpp>

#include "platform/host.h"
#include "platform/log.h"

namespace local {
namespace {
constexpr std::uint64_t kLargestFile = 512 * 1024;
}  // namespace

void CrashLog::WatchFatalSignals(const platform::Host& host) {
  const std::string path = host.folders.state + "/fatal-signals.log";
  // The signal handler can only append, so the file is kept small from here.
  platform::CreateFolders(host.folders.state);
  // The move has to come before the handler is given the path, so that new stacks go to a fresh
  // file. A log of up to 512 KiB stays in place.
  if (platform::FileSize(path) > kLargestFile) platform::MovePath(path, path + ".1");
  platform::RecordFatalSignals(path);
}

void CrashLog::ReportException(const std::string& name, const std::string& message, const std::string& stack_trace) {
  const nlohmann::ordered_json report = {{"time", host_.clock.UnixSeconds()},
                                         {"version", platform::AppVersion()},
                                         {"name", name},
                                         {"message", message},
                                         {"stack", stack_trace}};
  // Invalid UTF-8 in a message or stack is replaced, since dump would otherwise throw while an
  // exception is being reported.
  const std::string line = report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  const platform::Status status =
      platform::AppendToBoundedFile(host_.folders.state + "/crashes.jsonl", line, kLargestFile);
  if (!status) platform::LogWarning("The crash report was not kept: " + status.error);
}

}  // namespace local
