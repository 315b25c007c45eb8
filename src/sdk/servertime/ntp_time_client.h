#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace Q_SDK {

// Asks all NTP servers at once, and again a second after the last has answered, until the time is agreed.
class NTPTimeClient {
 public:
  // One query to one server, on a thread of its own.
  class RequestNtp {
   public:
    // Stores both and asks on a thread that quitting does not wait for. `callBack` runs on the main thread, answer or
    // not.
    void AsyncStart(const std::string& url, int port, engine::Action callBack);
    // The thread's body.
    void RequestTime();
    // Blocks. True when a time was read into NTPTime; otherwise `error` says why.
    bool GetTime(const std::string& url);
    // The reply's transmit time in Unix seconds, ties rounded to even. A reply without one gives a time before 1970.
    static std::int64_t ReadTime(std::string_view reply);
    static std::uint32_t swapEndian(std::uint32_t x);

    std::string ntpUrl;
    int port = 0;
    std::int64_t NTPTime = 0;
    engine::Action callBack;
    std::string error;
  };

  static void GetTimeAsync();
};

}  // namespace Q_SDK
