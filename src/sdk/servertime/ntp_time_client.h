#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace Q_SDK {

// Asks all NTP servers at once, and again a second after the last has answered, until the time is agreed.
class NTPTimeClient {
 public:
  class RequestNtp {
   public:
    // Asks on a thread that quitting does not wait for. `callBack` runs on the main thread, answer or not.
    static void AsyncStart(const std::string& url, int port, engine::Action callBack);
    // Blocks. Nothing on a failure; `error` then says why.
    static std::optional<std::int64_t> GetTime(const std::string& url, int port, std::string* error);
    // The reply's transmit time in Unix seconds, ties rounded to even. A reply without one gives a time before 1970.
    static std::int64_t ReadTime(std::string_view reply);
  };

  static void GetTimeAsync();
};

}  // namespace Q_SDK
