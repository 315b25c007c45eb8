/*
 * Joins the stores to the clock, the notifications, the open mission and the table bundle.
 */
#include "game/store_support.h"

#include "core/assets/asset_bundle_manager.h"
#include "game/game_manager.h"
#include "missions/mission_manager.h"
#include "sdk/game_tools.h"

namespace store {

std::int64_t Now() { return Quorvia::SDK::Tools::Timestamp(); }

void Post(NotificationName name) { NotificationCenter::Instance().DoNotificationCenter(name); }

// GameManager is asked first, so MissionManager is not touched while there is no game.
MissionBase* OpenMission() { return GameManager::Exists() ? MissionManager::Instance().m_MissionNow.get() : nullptr; }

std::optional<std::string> TableText(const std::string& name) {
  const auto asset = AssetBundleManager::Instance().LoadAsset<engine::TextAsset>(AssetBundleNames::gamedatas, name);
  return asset ? std::optional(asset->text) : std::nullopt;
}

std::function<std::string()> TableReader(const std::string& name) {
  const auto bundle = QuorVia::Asset::Asset::GetAssetBundle(ToString(AssetBundleNames::gamedatas));
  if (auto reader = bundle ? bundle->TextReader(name) : nullptr) return reader;
  // Without a reader from the bundle, the text is loaded now and captured, so the later call
  // touches no assets.
  return [text = TableText(name).value_or("")] { return text; };
}

}  // namespace store
