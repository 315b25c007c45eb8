#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_type.h"

namespace Q_SDK {

struct RandomObject {
  int Weight = 0;
};

struct ItemRandomObject : RandomObject {
  int item = 0;  // Its place in the list that it came from.
  std::string name;
  ADTYPE adtype = ADTYPE::A_Auto;
};

// The weights by which a network is chosen, from the setting "adsdkconfig".
class AdRandomCtr {
 public:
  using Items = std::vector<ItemRandomObject>;

  static AdRandomCtr& Instance();

  // Without a text, the setting. A faulty one is logged and leaves the lists empty, so the fixed orders choose.
  static void InitRandomConfig(const std::optional<std::string>& configJson = std::nullopt);
  static void InitRandomConfigUrl(const std::string& url);

  // These two need a list that is not empty.
  static ItemRandomObject GetItemRandom3(const Items& list);
  static ItemRandomObject GetRandomItem2(const Items& list);
  // Without repetition, the heavy ones more often.
  static Items GetRandomList(const Items& list, int count);
  static std::int32_t GetRandomSeed();
  // The entry whose span of the summed weights holds the draw; null for a draw on the border of a span.
  static const ItemRandomObject* ItemAt(const Items& list, std::int64_t draw);

  // Rewarded videos and interstitials, each for devices in simplified Chinese and for all others.
  Items cn, other;
  int oneAdPlayMaxCount = 2;
  Items cnInterstitialAd, otherInterstitialAd;
  int oneAdPlayMaxCountInterstitialAd = 2;
  int InterstitialAdWaitTime = 240;
};

}  // namespace Q_SDK
