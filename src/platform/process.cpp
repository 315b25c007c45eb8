/*
 * Starts other programs with posix_spawn, giving them /dev/null as input and no descriptors beyond
 * the three standard ones. RunProgram collects the output through a pipe and then the exit status,
 * LaunchProgram leaves the waiting to a detached thread, and RestartProgram replaces the running
 * process.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/descriptor.h"
#include "platform/files.h"

namespace platform {
namespace {

// The child's id, or -1 with errno set. Its output goes to `output`, or nowhere when that is -1.
pid_t Spawn(std::vector<std::string> arguments, int output) {
  if (arguments.empty()) {
    errno = EINVAL;
    return -1;
  }
  std::vector<char*> pointers;
  pointers.reserve(arguments.size());
  // The pointers lead into the by-value copy of the arguments, which lives until the spawn is
  // over.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opened for writing too, because it also takes the output when `output` is -1. The actions run
  // in this order in the child, so the pipe is copied before closefrom closes it.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDWR, 0);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_adddup2(&actions, output < 0 ? STDIN_FILENO : output, stream);
  }
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = -1;
  const int code = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error instead of setting errno, which LastError callers rely on.
  errno = code;
  return code == 0 ? child : -1;
}

int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& arguments) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return {.output = LastError("pipe")};
  const Descriptor reading(ends[0]);
  Descriptor writing(ends[1]);
  const pid_t child = Spawn(arguments, writing.Get());
  if (child < 0) return {.output = LastError(arguments.empty() ? "" : arguments[0])};
  // While this process holds a writing end, the reading below would never reach the end.
  writing.Close();
  ProgramResult result;
  // Read before waiting: a child that fills the pipe blocks until someone reads, and would never
  // exit.
  reading.ReadToEnd(result.output);
  result.status = WaitFor(child);
  return result;
}

bool LaunchProgram(const std::vector<std::string>& arguments) {
  const pid_t child = Spawn(arguments, -1);
  // Somebody has to wait for the child, or it stays behind as a zombie.
  if (child >= 0) std::thread(WaitFor, child).detach();
  return child >= 0;
}

Status RestartProgram() {
  const std::string path = ExecutablePath();
  execl(path.c_str(), path.c_str(), nullptr);
  return Status::Failure(LastError(path));
}

}  // namespace platform
