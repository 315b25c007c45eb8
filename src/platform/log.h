#pragma once

#include <functional>
#include <string>
#include <string_view>

// The process's log. Any thread may write; it outlives everything else, so destructors may too.
namespace platform {

enum class LogLevel { kInfo, kWarning, kError };

void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view message) { Log(LogLevel::kInfo, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::kWarning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::kError, message); }

// Error lines since the process started.
int LoggedErrorCount();
// Lines also go to this file, which is kept small. Empty for no file.
void SetLogFile(std::string path);
// Lines of this level and above also go to standard error. At first: errors.
void SetLogEchoLevel(LogLevel level);

// Hears every line for as long as it lives: on the thread that wrote it, one line at a time.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;
  // Also hears the call stack of an error, one frame a line; "" for the other levels.
  using TracedCallback = std::function<void(LogLevel, std::string_view message, std::string_view stack_trace)>;

  explicit LogListener(Callback callback);
  explicit LogListener(TracedCallback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  LogListener(TracedCallback callback, bool traced);

  int id_;
  bool traced_;
};

}  // namespace platform
