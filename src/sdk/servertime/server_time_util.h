#pragma once

#include <cstdint>
#include <string>

namespace Q_SDK {

class ServerTimeUtil {
 public:
  // Records a source's time. Once two sources are less than 100 s apart, the clock takes the time of the one that
  // first answered. Main thread only.
  static void AddTime(const std::string& timeUrl, std::int64_t time);
};

}  // namespace Q_SDK
