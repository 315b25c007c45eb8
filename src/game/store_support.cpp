#include "game/store_support.h"

#include "core/assets/asset_bundle_manager.h"
#include "game/game_manager.h"
#include "missions/mission_manager.h"
#include "sdk/game_tools.h"

namespace store {

std::int64_t Now() { return Quorvia::SDK::Tools::Timestamp(); }

void Post(NotificationName name) { NotificationCenter::Instance().DoNotificationCenter(name); }

MissionBase* OpenMission() { return GameManager::Exists() ? MissionManager::Instance().m_MissionNow.get() : nullptr; }

std::optional<std::string> TableText(const std::string& name) {
  const auto asset = AssetBundleManager::Instance().LoadAsset<engine::TextAsset>(AssetBundleNames::gamedatas, name);
  return asset ? std::optional(asset->text) : std::nullopt;
}

}  // namespace store
