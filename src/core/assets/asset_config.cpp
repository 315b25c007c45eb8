/*
 * Turns the "abmd5" setting into a table from bundle name to checksum and file name, from which
 * AssetUtility builds paths. Until Parse has run, lookups give just the plain names.
 */
#include "core/assets/asset_config.h"

#include "core/settings.h"
#include "core/text.h"
#include "engine/bundles/bundle.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/log.h"

namespace QuorVia::Asset {
namespace {
constexpr size_t kMd5Digits = 32;
}  // namespace

AssetConfig& AssetConfig::Get() { return engine::Global<AssetConfig>(); }

void AssetConfig::Parse() {
  auto& table = Get().ABNameMap;
  table.clear();
  for (const std::string& piece : text::Split(Settings::Text("abmd5").value_or(""), ',')) {
    const std::string entry(text::Trim(piece));
    if (entry.empty()) continue;
    const size_t mark = entry.rfind('_');
    // The difference includes the underscore, so at least 32 characters must follow it. "shop_ab_"
    // plus 32 digits gives the name "shop_ab" and its MD5; anything after the digits stays only in
    // RealName.
    if (mark == std::string::npos || entry.size() - mark <= kMd5Digits) {
      platform::LogWarning("abmd5: skipped the malformed entry \"" + entry + "\"");
      continue;
    }
    const std::string name = entry.substr(0, mark);
    table[name] = {name, entry.substr(mark + 1, kMd5Digits), entry};
  }
}

const AssetConfig::ABConfig& AssetConfig::GetAbConfig(const std::string& abName) {
  // An unknown name is added with no MD5 and itself as file name. Parse clears the table, so the
  // reference must not be kept across it.
  return Get().ABNameMap.try_emplace(abName, ABConfig{abName, "", abName}).first->second;
}

void AssetConfig::Log(std::string_view message) {
  if (Get().ShowLog) platform::LogInfo(message);
}

std::string AssetUtility::GetAbPath(const std::string& fileName) {
  const std::string folder = engine::DataFolder() + "/" + GetPlatformName();
  return fileName.empty() ? folder : folder + "/" + AssetConfig::GetAbConfig(fileName).RealName;
}

double AssetUtility::NowTime() { return static_cast<double>(platform::CurrentHost().clock.UnixMilliseconds()); }

}  // namespace QuorVia::Asset
