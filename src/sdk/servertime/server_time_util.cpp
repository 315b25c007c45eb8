/*
 * Collects the latest time from each source in a global table and hands the clock a time as soon
 * as two different sources agree.
 */
#include "sdk/servertime/server_time_util.h"

#include <cstdlib>

#include "core/ordered_map.h"
#include "engine/runtime.h"
#include "sdk/servertime/get_server_time.h"

namespace Q_SDK {
namespace {

constexpr std::int64_t kAgreementSeconds = 100;

struct Answers {
  OrderedMap<std::string, std::int64_t> timeDic;
};

}  // namespace

void ServerTimeUtil::AddTime(const std::string& timeUrl, std::int64_t time) {
  if (GetServerTime::IsGetServerTime()) return;
  auto& timeDic = engine::Global<Answers>().timeDic;
  timeDic[timeUrl] = time;
  for (const auto& [source, value] : timeDic) {
    for (const auto& [otherSource, otherValue] : timeDic) {
      // The limit is exclusive, and the outer loop's value wins, not an average. With 1000, 1150
      // and then 1060, the first and third differ by 60, so 1000 is taken.
      if (source != otherSource && std::abs(value - otherValue) < kAgreementSeconds) {
        return GetServerTime::SetGetTime(value);
      }
    }
  }
}

}  // namespace Q_SDK
