#pragma once

#include <string>

#include "drive/driver.h"
#include "drive/solve/album.h"

struct Answer {
  bool ok = false;
  std::string json;  // one line
};

// Carries out one line of casebook-drive's input.
Answer RunCommand(Driver& driver, solve::Album& album, const std::string& line);
