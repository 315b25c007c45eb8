/*
 * Passes named events on to a manager whose methods are empty, hands the configuration to
 * AnalyzeAsset's checks, and tracks a next-day return in one stored integer.
 */
#include "services/analytics/attribution.h"

#include "platform/host.h"
#include "sdk/tools.h"
#include "services/analytics/analytics_assets.h"

AppFlayerSDKManager& AppFlayerSDKManager::Instance() { return engine::Global<AppFlayerSDKManager>(); }

void MorskPlatform::Event(const std::string& eventID, const std::string& name) {
  AppFlayerSDKManager::Instance().OnEvent(eventID, {{"触发方式", name}});
}

void MorskPlatform::Retation_day_2() {
  constexpr const char* kFirstDay = "InitDay";
  constexpr int kCameBack = 999999999;
  platform::Preferences& preferences = platform::CurrentHost().preferences;
  const int today = Q_SDK::Tools::GetTotalDay(true);
  // 0 means no day is noted yet. A first run on day 500 stores 500, and a run on day 501 replaces
  // it with kCameBack, so the test against yesterday stops matching.
  const int first_day = preferences.GetInt(kFirstDay);
  if (first_day == 0) {
    preferences.SetInt(kFirstDay, today);
  } else if (first_day == today - 1) {
    preferences.SetInt(kFirstDay, kCameBack);
  }
}

void GDTActionTrackAdapter::Init() { AnalyzeAsset::CheckGDTAction(AnalyzeAsset::GetConfig()); }

void BDTrackAdapter::Init() { AnalyzeAsset::CheckBDAction(AnalyzeAsset::GetConfig()); }
