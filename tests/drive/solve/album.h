#pragma once

#include <fstream>
#include <set>
#include <string>

#include "drive/driver.h"

namespace solve {

// What the player was shown. It always notes the texts that overflow; given a folder, it also keeps a picture of
// every new screen there, and every text in the order first seen.
class Album {
 public:
  explicit Album(std::string folder = {});

  void Record(Driver& driver);
  const std::set<std::string>& Overflows() const { return overflows_; }

 private:
  std::string folder_;
  std::ofstream transcript_;
  std::set<std::string> overflows_, screens_, texts_;
  int pictures_ = 0;
};

}  // namespace solve
