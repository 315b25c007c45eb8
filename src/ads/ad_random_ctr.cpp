#include "ads/ad_random_ctr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "core/http_client.h"
#include "core/json_util.h"
#include "core/log.h"
#include "core/settings.h"
#include "platform/crypto.h"
#include "platform/log.h"
#include "sdk/tools.h"

namespace Q_SDK {
namespace {

using Items = AdRandomCtr::Items;

constexpr const char* kConfigName = "adsdkconfig";
constexpr int kWeightScale = 100;
constexpr int kHeaviest = 1000000;

struct AdConfigItem {
  std::vector<std::string> key;
  std::vector<int> value;

  void JsonFields(auto& field) {
    field("key", key);
    field("value", value);
  }
};

struct AdConfigLists {
  std::optional<AdConfigItem> cn, other;
  int oneAdPlayMaxCount = 2;
  int InterstitialAdTime = 240;

  void JsonFields(auto& field) {
    field("cn", cn);
    field("other", other);
    field("oneAdPlayMaxCount", oneAdPlayMaxCount);
    field("InterstitialAdTime", InterstitialAdTime);
  }
};

struct AdConfig : AdConfigLists {
  std::optional<AdConfigLists> InterstitialAd;

  void JsonFields(auto& field) {
    AdConfigLists::JsonFields(field);
    field("InterstitialAd", InterstitialAd);
  }
};

Items ToItems(const std::optional<AdConfigItem>& list) {
  if (!list || list->value.size() < list->key.size()) {
    Log::e(kConfigName, "'cn' and 'other' each need a list 'key' and a 'value' for every key");
    return {};
  }
  Items items;
  for (size_t i = 0; i < list->key.size(); ++i) {
    if (const std::optional<ADTYPE> type = ParseAdType(list->key[i])) {
      items.push_back(
          {{std::clamp(list->value[i], 0, kHeaviest) * kWeightScale}, static_cast<int>(i), list->key[i], *type});
    } else {
      Log::e(kConfigName, "no network is called " + list->key[i]);
    }
  }
  return items;
}

std::int64_t TotalWeight(const Items& list) {
  std::int64_t total = 0;
  for (const ItemRandomObject& entry : list) total += entry.Weight;
  return total;
}

std::int64_t SeededDraw(std::int64_t end) {
  std::mt19937 generator(static_cast<std::uint32_t>(AdRandomCtr::GetRandomSeed()));
  return std::uniform_int_distribution<std::int64_t>(0, std::max<std::int64_t>(end - 1, 0))(generator);
}

}  // namespace

AdRandomCtr& AdRandomCtr::Instance() { return engine::Global<AdRandomCtr>(); }

void AdRandomCtr::InitRandomConfig(const std::optional<std::string>& configJson) {
  Log::i(configJson ? "=======使用广告服务器配置!" : "=======使用广告默认配置!");
  AdRandomCtr& weights = Instance();
  weights.cn = weights.other = weights.cnInterstitialAd = weights.otherInterstitialAd = {};
  const std::string text = configJson ? *configJson : Settings::Text(kConfigName).value_or("");
  const auto config = QuorVia::Core::JsonUtil::FromJson<AdConfig>(text, kConfigName);
  if (!config) return Log::e(kConfigName, "missing or unreadable: networks are chosen in their fixed order");

  weights.oneAdPlayMaxCount = config->oneAdPlayMaxCount;
  weights.cn = ToItems(config->cn);
  weights.other = ToItems(config->other);
  if (!config->InterstitialAd) return;
  weights.oneAdPlayMaxCountInterstitialAd = config->InterstitialAd->oneAdPlayMaxCount;
  weights.InterstitialAdWaitTime = config->InterstitialAd->InterstitialAdTime;
  weights.cnInterstitialAd = ToItems(config->InterstitialAd->cn);
  weights.otherInterstitialAd = ToItems(config->InterstitialAd->other);
}

void AdRandomCtr::InitRandomConfigUrl(const std::string& url) {
  QuorVia::Core::HttpClient::Get(url, [](const QuorVia::Core::HttpRet& reply) {
    if (!reply.isOk()) return;
    platform::LogInfo("SeverConfig:" + reply.text());
    InitRandomConfig(reply.text());
  });
}

const ItemRandomObject* AdRandomCtr::ItemAt(const Items& list, std::int64_t draw) {
  std::int64_t start = 0;
  for (const ItemRandomObject& entry : list) {
    if (start < draw && draw < start + entry.Weight) return &entry;
    start += entry.Weight;
  }
  return nullptr;
}

ItemRandomObject AdRandomCtr::GetItemRandom3(const Items& list) {
  const std::int64_t total = TotalWeight(list);
  const ItemRandomObject* hit = total > 0 ? ItemAt(list, engine::RandomInt(0, total)) : nullptr;
  return hit ? *hit : Tools::RandomSortList(list).front();
}

ItemRandomObject AdRandomCtr::GetRandomItem2(const Items& list) {
  std::int64_t draw = SeededDraw(TotalWeight(list));
  const auto hit =
      std::ranges::find_if(list, [&draw](const ItemRandomObject& entry) { return (draw -= entry.Weight) <= 0; });
  const ItemRandomObject& picked = hit == list.end() ? list.front() : *hit;
  platform::LogInfo(fmt::format("恭喜获得一个{0}", ToString(picked.adtype)));
  return picked;
}

Items AdRandomCtr::GetRandomList(const Items& list, int count) {
  if (count <= 0 || count >= std::ssize(list)) return list;
  const std::int64_t total = TotalWeight(list) + std::ssize(list);
  std::vector<std::pair<std::int64_t, size_t>> scores;
  for (size_t i = 0; i < list.size(); ++i) scores.emplace_back(list[i].Weight + 1 + SeededDraw(total), i);
  std::ranges::sort(scores, std::greater());
  scores.resize(static_cast<size_t>(count));
  Items drawn;
  for (const auto& [score, index] : scores) drawn.push_back(list[index]);
  return drawn;
}

std::int32_t AdRandomCtr::GetRandomSeed() {
  std::int32_t seed = 0;
  std::memcpy(&seed, platform::SecureRandomBytes(sizeof seed).data(), sizeof seed);
  return seed;
}

}  // namespace Q_SDK
