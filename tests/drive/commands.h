#pragma once

#include <string>

#include "drive/driver.h"

struct Answer {
  bool ok = false;
  std::string json;  // one line
};

// Carries out one line of casebook-drive's input.
Answer RunCommand(Driver& driver, const std::string& line);
