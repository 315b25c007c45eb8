/*
 * Passes each message to standard error, to a file of limited size and to the listeners, as far as
 * each applies. All state sits in one Sink, and Log holds its mutex from start to end, so lines
 * from several threads do not mix. Listeners register in their constructor and leave in their
 * destructor under the same mutex, so the destructor waits for a callback that runs on another
 * thread.
 */
#include "platform/log.h"

#include <execinfo.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/files.h"

namespace platform {
namespace {

constexpr std::uint64_t kMaxFileBytes = 512 * 1024;
constexpr std::size_t kMaxLineBytes = 8 * 1024;

constexpr int kMostFrames = 32;

struct Sink {
  std::recursive_mutex mutex;  // a listener may log
  // Ids only grow, so listeners are called in the order of their registration.
  std::map<int, LogListener::TracedCallback> listeners;
  int traced_listeners = 0;  // a call stack is taken only when someone wants it
  int last_id = 0;
  bool notifying = false;
  std::string file;
  LogLevel echo_level = LogLevel::kError;
  // Atomic because LoggedErrorCount reads it without the mutex.
  std::atomic<int> errors = 0;
};

// Never destroyed: static destructors and detached threads log to the very end.
Sink& TheSink() {
  static Sink* const sink = std::make_unique<Sink>().release();
  return *sink;
}

std::string Label(LogLevel level) {
  return level == LogLevel::kError ? "error: " : level == LogLevel::kWarning ? "warning: " : "info: ";
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32];
  return {text, std::strftime(text, sizeof text, "%F %T ", localtime_r(&now, &local))};
}

// The frames above Log, innermost first.
std::string CallStack() {
  constexpr int kOwnFrames = 3;  // CallStack, Notify and Log
  std::array<void*, kMostFrames> frames{};
  const int count = backtrace(frames.data(), kMostFrames);
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
  std::string trace;
  // Starts past the log's own frames, so at most 32 - 3 = 29 lines come out. Without names the
  // trace is empty.
  for (int i = kOwnFrames; names && i < count; ++i) trace.append(names.get()[i]).append("\n");
  return trace;
}

void Notify(Sink& sink, LogLevel level, std::string_view message) {
  // What a listener logs is not fed back to the listeners, or it might never end.
  if (std::exchange(sink.notifying, true)) return;
  const std::string trace = level == LogLevel::kError && sink.traced_listeners > 0 ? CallStack() : "";
  for (auto next = sink.listeners.begin(); next != sink.listeners.end();) {
    // Copied, because the callback may destroy its own listener and thereby erase this entry.
    const auto [id, callback] = *next;
    callback(level, message, trace);
    // Searches by id, as the callback may have invalidated the iterator. A listener added
    // meanwhile has a higher id and still hears this message.
    next = sink.listeners.upper_bound(id);
  }
  sink.notifying = false;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  if (level == LogLevel::kError) ++sink.errors;
  // The cut applies to standard error and the file; listeners get the whole message.
  const std::string line = Label(level).append(message.substr(0, kMaxLineBytes)) + "\n";
  if (level >= sink.echo_level) std::fwrite(line.data(), 1, line.size(), stderr);
  if (!sink.file.empty()) AppendToBoundedFile(sink.file, Timestamp() + line, kMaxFileBytes);
  Notify(sink, level, message);
}

int LoggedErrorCount() { return TheSink().errors; }

void SetLogFile(std::string path) {
  const std::lock_guard lock(TheSink().mutex);
  TheSink().file = std::move(path);
}

void SetLogEchoLevel(LogLevel level) {
  const std::lock_guard lock(TheSink().mutex);
  TheSink().echo_level = level;
}

LogListener::LogListener(Callback callback)
    : LogListener([callback = std::move(callback)](LogLevel level, std::string_view message,
                                                   std::string_view) { callback(level, message); },
                  false) {}

LogListener::LogListener(TracedCallback callback) : LogListener(std::move(callback), true) {}

// The id is given and the entry added under one lock, so a line from another thread finds the
// listener complete or not at all.
LogListener::LogListener(TracedCallback callback, bool traced) : traced_(traced) {
  const std::lock_guard lock(TheSink().mutex);
  id_ = ++TheSink().last_id;
  TheSink().listeners.emplace(id_, std::move(callback));
  if (traced_) ++TheSink().traced_listeners;
}

LogListener::~LogListener() {
  const std::lock_guard lock(TheSink().mutex);
  TheSink().listeners.erase(id_);
  if (traced_) --TheSink().traced_listeners;
}

}  // namespace platform
