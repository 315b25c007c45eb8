#pragma once

#include <string>
#include <utility>

namespace platform {

// How an operation on the outside world ended. Tests as true on success.
struct Status {
  std::string error;  // empty on success

  static Status Failure(std::string why) { return {why.empty() ? "unknown error" : std::move(why)}; }
  explicit operator bool() const { return error.empty(); }
};

}  // namespace platform
