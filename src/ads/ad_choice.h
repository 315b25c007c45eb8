#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_base.h"
#include "ads/ad_random_ctr.h"

// The rules for choosing a network, which every kind of ad shares.
namespace Q_SDK {

struct AdReadiness {
  bool ready = false;
  std::string names;  // Of every ready network, each followed by ",".
};

// How many weighted picks in a row have chosen the same network.
struct LookCount {
  ADTYPE type = ADTYPE::A_Auto;
  int count = 0;
};

namespace choice {

using ReadyTest = bool (*)(AdBase&);
using TypeTest = std::function<bool(ADTYPE)>;

constexpr bool MeansAny(ADTYPE type) { return type == ADTYPE::A_Auto || type == ADTYPE::A_Config; }
// Going by the device, not by the game's language setting.
bool IsSimplifiedChinese();

AdReadiness Readiness(const AdDictionary& dic, ADTYPE adtype, ReadyTest is_ready);
// Null unless that adapter is registered and ready.
AdBase* Registered(const AdDictionary& dic, ADTYPE adtype, ReadyTest is_ready);
AdBase* FirstReady(const AdDictionary& dic, ReadyTest is_ready);
// The first ready adapter when the type means any, else that one.
AdBase* Serving(const AdDictionary& dic, ADTYPE adtype, ReadyTest is_ready);
void AppendRegistered(const AdDictionary& dic, std::vector<ADTYPE>& order);

// A weighted pick among the ready types other than the excluded one.
ADTYPE PickExcluding(ADTYPE excluded, const TypeTest& is_ready);
int ExclusionWeight(ADTYPE adtype);

struct WeightedKind {
  const AdRandomCtr::Items& cn;
  const AdRandomCtr::Items& other;
  int limit;  // Of picks of one network in a row.
  bool interstitial;
};
ADTYPE PickByWeight(const WeightedKind& kind, LookCount& lookCount, const TypeTest& is_ready);

}  // namespace choice
}  // namespace Q_SDK
