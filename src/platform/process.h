#pragma once

#include <string>
#include <vector>

#include "platform/result.h"

// Programs are found on PATH and given their arguments as they are: no shell is involved. Thread-safe.
namespace platform {

struct ProgramResult {
  int status = -1;     // the exit status; -1 when it could not start or was killed
  std::string output;  // standard output and standard error together, or why it could not start

  explicit operator bool() const { return status == 0; }
};

ProgramResult RunProgram(const std::vector<std::string>& arguments);
// Does not wait. False when the program could not start.
bool LaunchProgram(const std::vector<std::string>& arguments);
// Replaces this process with a fresh start of the same program. Returns only on failure.
Status RestartProgram();

}  // namespace platform
