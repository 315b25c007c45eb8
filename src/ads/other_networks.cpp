/*
 * Turns TTAdsMgr's device messages into bus events and log lines, and reads the Morsk settings
 * while keeping their key out of the log.
 */
#include "ads/other_networks.h"

#include "ads/ad_assets.h"
#include "platform/log.h"
#include "sdk/event_center.h"

using Q_SDK::EventCenter;
using Q_SDK::EventCenterName;

void TTAdsMgr::TTCallBack(const std::string& message) { platform::LogWarning(message); }
void TTAdsMgr::InterstitialClose(const std::string&) { EventCenter::SendEvent(EventCenterName::InterstitialClose); }
void TTAdsMgr::RewardClose(const std::string&) { EventCenter::SendEvent(EventCenterName::RewardClose); }
void TTAdsMgr::RewardCallBack(const std::string&) { EventCenter::SendEvent(EventCenterName::RewardComplete); }

std::optional<MorskADAsset> MorskADManager::GetMorskADConfig() {
  std::string json;
  std::optional<MorskADAsset> asset = GetConfig<MorskADAsset>("MorskADAsset", json);
  if (asset && !asset->AppKey.empty()) {
    // The key is masked in a copy, so the caller still receives it in full. When there is no asset
    // or its key is empty, json is logged as GetConfig left it.
    MorskADAsset shown = *asset;
    shown.AppKey = "(hidden)";
    json = QuorVia::Core::JsonUtil::ToJson(shown);
  }
  platform::LogInfo("==:" + json);
  return asset;
}
