/*
 * Answers which network should serve a request, given the registered adapters and a test of
 * readiness. The simple rules walk the dictionary in registration order, while the weighted ones
 * draw from a list that has been cut down to the ready networks. A_Auto as a result means that no
 * particular network was chosen, and the caller decides what to fall back on.
 */
#include "ads/ad_choice.h"

#include <fmt/format.h>

#include "platform/host.h"
#include "platform/log.h"

namespace Q_SDK::choice {

bool IsSimplifiedChinese() {
  const platform::Device& device = platform::CurrentHost().device;
  return device.language == "zh" && !device.UsesTraditionalChinese();
}

AdReadiness Readiness(const AdDictionary& dic, ADTYPE adtype, ReadyTest is_ready) {
  AdReadiness answer;
  for (const auto& [type, adapter] : dic) {
    if (!adapter || !is_ready(*adapter)) continue;
    // Every ready network is named, even when another was asked for: if A_GDT is wanted and only
    // A_Admob is ready, names holds Admob while ready stays false.
    answer.names += ToString(type) + ",";
    answer.ready = answer.ready || MeansAny(adtype) || type == adtype;
  }
  return answer;
}

AdBase* Registered(const AdDictionary& dic, ADTYPE adtype, ReadyTest is_ready) {
  const std::shared_ptr<AdBase>* adapter = dic.Find(adtype);
  return adapter && *adapter && is_ready(**adapter) ? adapter->get() : nullptr;
}

AdBase* FirstReady(const AdDictionary& dic, ReadyTest is_ready) {
  for (const auto& [type, adapter] : dic) {
    if (adapter && is_ready(*adapter)) return adapter.get();
  }
  return nullptr;
}

AdBase* Serving(const AdDictionary& dic, ADTYPE adtype, ReadyTest is_ready) {
  return MeansAny(adtype) ? FirstReady(dic, is_ready) : Registered(dic, adtype, is_ready);
}

void AppendRegistered(const AdDictionary& dic, std::vector<ADTYPE>& order) {
  for (const auto& [type, adapter] : dic) {
    // Types already in the list keep their place: {A_TTAd, A_GDT} with A_GDT and A_VIVO registered
    // becomes {A_TTAd, A_GDT, A_VIVO}.
    if (std::ranges::count(order, type) == 0) order.push_back(type);
  }
}

int ExclusionWeight(ADTYPE adtype) {
  constexpr int kFavourite = 50, kPreferred = 30, kUsual = 10;
  if (adtype == ADTYPE::A_Admob) return kFavourite;
  return adtype == ADTYPE::A_TTAd || adtype == ADTYPE::A_GDT ? kPreferred : kUsual;
}

ADTYPE PickExcluding(ADTYPE excluded, const TypeTest& is_ready) {
  AdRandomCtr::Items candidates;
  int place = 0;
  for (const auto& [type, name] : kAdTypes) {
    if (type != excluded && is_ready(type))
      candidates.push_back({{ExclusionWeight(type)}, place, std::string(name), type});
    // Counts skipped types too, so place is the type's position in kAdTypes and not among the
    // candidates.
    ++place;
  }
  return candidates.empty() ? ADTYPE::A_Auto : AdRandomCtr::GetItemRandom3(candidates).adtype;
}

ADTYPE PickByWeight(const WeightedKind& kind, LookCount& lookCount, const TypeTest& is_ready) {
  const bool chinese = IsSimplifiedChinese();
  platform::LogInfo(fmt::format("======{}{} 随机=======", kind.interstitial ? "插页 " : "", chinese ? "CN" : "Other"));
  // A copy, because the erase below must not touch the configured weights.
  AdRandomCtr::Items ready = chinese ? kind.cn : kind.other;
  std::erase_if(ready, [&is_ready](const ItemRandomObject& entry) { return !is_ready(entry.adtype); });

  ADTYPE result = ADTYPE::A_Auto;
  std::string report;
  if (!ready.empty()) {
    result = AdRandomCtr::GetItemRandom3(ready).adtype;
    // A different network starts again at 1. When nothing is ready, this line is not reached and
    // the streak stays as it was.
    lookCount = {result, lookCount.type == result ? lookCount.count + 1 : 1};
    report = fmt::format("随机命中:{0}  {1}广告类型:{0} 播放次数: {2}", ToString(result),
                         kind.interstitial ? "插页" : "观看", lookCount.count);
    // With a limit of 3, the fourth pick in a row makes the count 4 and is replaced by another
    // ready network. The streak is then cleared, and the replacement is not counted. If no other
    // network is ready the result is A_Auto, so the caller's fallback may still land on the same
    // one.
    if (lookCount.count > kind.limit) {
      result = PickExcluding(result, is_ready);
      lookCount = {};
    }
  }
  platform::LogInfo(fmt::format("{}   即将播放{}广告: {}", report, kind.interstitial ? "插页" : "", ToString(result)));
  return result;
}

}  // namespace Q_SDK::choice
