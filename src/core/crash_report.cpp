/*
 * Forwards each call to one reporter held in the engine's global storage. A Start made before
 * SetReporter is dropped and not replayed, so the reporter must be set first.
 */
#include "core/crash_report.h"

#include "engine/runtime.h"

namespace {
auto& Reporter() { return engine::Global<std::shared_ptr<platform::CrashReporter>>(); }
}  // namespace

void CrashReport::SetReporter(std::shared_ptr<platform::CrashReporter> reporter) { Reporter() = std::move(reporter); }

void CrashReport::Start(const std::string& appId) {
  if (Reporter()) Reporter()->Start(appId);
}

void CrashReport::ReportException(const std::string& name, const std::string& message, const std::string& stackTrace) {
  if (Reporter()) Reporter()->ReportException(name, message, stackTrace);
}
