#include "ads/config_interstitial_ad.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/json_util.h"
#include "core/log.h"

template <class T>
std::shared_ptr<const T> Config_InterstitialAd::Load(AssetBundleNames bundle, const std::string& assetName) {
  return AssetBundleManager::Instance().LoadAsset<T>(bundle, assetName);
}

template std::shared_ptr<const engine::TextAsset> Config_InterstitialAd::Load(AssetBundleNames, const std::string&);

std::optional<Config_InterstitialAd> Config_InterstitialAd::Create(const std::string& fileName) {
  const auto asset = Load<engine::TextAsset>(AssetBundleNames::gamedatas, fileName);
  return FromText(fileName, asset ? asset->text : "");
}

std::optional<Config_InterstitialAd> Config_InterstitialAd::FromText(const std::string& fileName,
                                                                     const std::string& text) {
  if (text.empty()) {
    Log::e("==" + fileName + " : 加载失败!==");
    return std::nullopt;
  }
  auto table = QuorVia::Core::JsonUtil::FromJson<Config_InterstitialAd>(text);
  if (!table) return std::nullopt;
  for (const InterstitialAdInfo& point : table->InterstitialAdConfig) {
    if (point.condition.empty() || table->m_DataDic.emplace(point.condition, point).second) continue;
    Log::e("------>" + fileName + "配置表有相同的condition: " + point.condition);
  }
  return table;
}

int Config_InterstitialAd::GetPlayState(const std::string& condition) const {
  const auto point = m_DataDic.find(condition);
  return point == m_DataDic.end() || point->second.deprecated == 1 ? kNotListed : point->second.isPay;
}
