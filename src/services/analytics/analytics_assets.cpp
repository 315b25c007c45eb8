/*
 * Loads the analytics settings for the current channel and platform, and warns of ids whose
 * service is not in use. Find keeps one loaded object per asset type, and GetConfig hands out a
 * pointer to it, so a change made through that pointer is seen by later callers. The checks work
 * out whether an id is set and leave the alert and the answer to CheckUnused.
 */
#include "services/analytics/analytics_assets.h"

#include "core/json_util.h"
#include "core/settings.h"
#include "sdk/platform_flags.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"

namespace {

// A miss is not remembered: every call looks again.
template <class Asset>
Asset* Find(const std::string& name, const std::string& ios_folder) {
  auto& cached = engine::Global<std::optional<Asset>>();
  // Without a channel name the path would lack its folder, so nothing is looked up until the name
  // is known.
  if (!cached && !QSDK::ChannelName().empty()) {
    std::string path = name;
    if (Q_SDK::Platform::IsAndroid())
      path = "QSDK/" + Q_SDK::Tools::GetPlatformName() + "/" + QSDK::ChannelName() + "/" + name;
    if (Q_SDK::Platform::IsiOS()) path = "QSDK/" + ios_folder + "/" + name;
    if (const auto text = Settings::Text(path)) cached = QuorVia::Core::JsonUtil::FromJson<Asset>(*text, path);
  }
  return cached ? &*cached : nullptr;
}

// True means that nothing is configured. The checks pass false for a null asset, so a true answer
// does not prove that there is an asset.
bool CheckUnused(bool configured, const std::string& warning) {
  if (configured) Q_SDK::Tools::ShowNativeAlert("警告", warning, "确定");
  return !configured;
}

}  // namespace

AnalyzeAsset* AnalyzeAsset::GetConfig() { return Find<AnalyzeAsset>("AnalyzeAsset", QSDK::ChannelName()); }

bool AnalyzeAsset::CheckUmeng(const AnalyzeAsset* asset) {
  return CheckUnused(asset && !asset->UmengAppKey.empty(), "你配置了友盟统计ID,但是你没有使用宏定义");
}

bool AnalyzeAsset::CheckGDTAction(const AnalyzeAsset* asset) {
  // Either of the two fields being filled is enough to warn.
  return CheckUnused(asset && !(asset->GDTActionAppID.empty() && asset->GDTActionSecretKey.empty()),
                     "你配置 [广点通] 归因ID,但是你没有使用[宏定义]");
}

bool AnalyzeAsset::CheckBDAction(const AnalyzeAsset* asset) {
  return CheckUnused(asset && !(asset->BDActionAppID.empty() && asset->BDActionAppName.empty()),
                     "你配置 [数说] 归因[ID],但是你没有使用[宏定义]");
}

BeaconAsset* BeaconAsset::GetConfig() { return Find<BeaconAsset>("BeaconAsset", Q_SDK::Tools::GetPlatformName()); }

bool BeaconAsset::CheckBeacon(const BeaconAsset* asset) {
  return CheckUnused(asset && !asset->AppKey.empty(), "你配置了[腾讯灯塔]ID,但是你没有使用宏定义");
}
