#include "platform/crash_reporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <string_view>

namespace platform {
namespace {

constexpr int kMostFrames = 64;
constexpr std::array kFatalSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// A signal handler can be handed nothing and may allocate nothing.
std::array<char, PATH_MAX> report_path;
std::array<struct sigaction, NSIG> earlier_actions;

void OnFatalSignal(int signal_number) {
  const int file = open(report_path.data(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file >= 0) {
    constexpr std::string_view kTitle = "fatal signal ";
    const std::array number = {static_cast<char>('0' + signal_number / 10), static_cast<char>('0' + signal_number % 10),
                               '\n'};
    if (write(file, kTitle.data(), kTitle.size()) > 0 && write(file, number.data(), number.size()) > 0) {
      std::array<void*, kMostFrames> frames{};
      backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kMostFrames), file);
    }
    close(file);
  }
  // A debugger's or sanitizer's handler, or the default one, ends the process.
  sigaction(signal_number, &earlier_actions[signal_number], nullptr);
  raise(signal_number);
}

}  // namespace

void RecordFatalSignals(const std::string& path) {
  const bool installed = report_path[0] != '\0';
  if (path.empty()) return;
  report_path[path.copy(report_path.data(), report_path.size() - 1)] = '\0';
  if (installed) return;

  // The first call loads a library, which a handler must not do.
  std::array<void*, 1> frame{};
  backtrace(frame.data(), 1);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK;
  for (const int signal_number : kFatalSignals) sigaction(signal_number, &action, &earlier_actions[signal_number]);
}

}  // namespace platform
