#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

// How an operation on the outside world ended. Tests as true on success.
struct Status {
  std::string error;  // empty on success

  static Status Failure(std::string why) { return {why.empty() ? "unknown error" : std::move(why)}; }
  explicit operator bool() const { return error.empty(); }
};

// For functions that give nothing on failure and may be asked why: `return Fail(error, "...")`.
inline std::nullopt_t Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace platform
