/*
 * Runs the start-up of analytics and crash reporting from the settings assets. AnalyzeInit::Init
 * goes through the services in turn and then starts crash reporting, except in developer mode or
 * without an asset. Only TalkingDataInit starts the analytics sink, and it acts on its first call
 * alone; the Umeng and Beacon steps just check their settings and log.
 */
#include "services/analytics/analyze_init.h"

#include <utility>

#include "core/crash_report.h"
#include "core/log.h"
#include "platform/host.h"
#include "platform/log.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"
#include "services/analytics/analytics_assets.h"
#include "services/analytics/analytics_ga.h"

namespace {

struct TalkingDataState {
  bool isInit = false;
};

void WarnOfSkipping(const std::string& what) {
  Log::w("渠道 [" + QSDK::ChannelName() + "] ===" + what + " 未配置跳过加载");
}

}  // namespace

void AnalyzeInit::Init() {
  const bool verified = platform::CurrentHost().preferences.HasKey("AuthenticationSuc");
  // When neither condition holds, the flag in TalkingDataInit stays unset, so a later call can
  // still start the service.
  if (verified || Q_SDK::Tools::IsGooglePlayOrIOS()) TalkingDataInit::Init();
  UmengInit::Init();
  BeaconAction::Init();

  const AnalyzeAsset* asset = AnalyzeAsset::GetConfig();
  if (!asset) return;
  if (Q_SDK::Tools::IsDev()) {
    Log::w("=== Dev模式不初始化Bugly   BuglyAppID:" + asset->BuglyAppID);
  } else {
    CrashReport::Start(asset->BuglyAppID);
  }
}

void TalkingDataInit::Init() {
  // The flag is set before the settings are read, so a first call that finds none counts as well.
  if (std::exchange(engine::Global<TalkingDataState>().isInit, true)) return;
  const AnalyzeAsset* asset = AnalyzeAsset::GetConfig();
  if (!asset || asset->TalkingDataAppId.empty()) return WarnOfSkipping("AnalyzeAsset 中未发现 TalkingData");

  std::string channel = Q_SDK::Tools::GetChannelStr();
  // The channel name in the settings wins, then the detected channel; the raw name stands in when
  // detection gave no specific one.
  if (channel == "C_Other" || channel == "C_None") channel = QSDK::ChannelName();
  if (!asset->TalkingDataChannel.empty()) channel = asset->TalkingDataChannel;
  platform::LogInfo("==[TalkingData]==:  Init appID:" + asset->TalkingDataAppId + "     Channel:" + channel);
  TalkingDataGA::Sink().Start(asset->TalkingDataAppId, channel, "");
}

void UmengInit::Init() {
  const AnalyzeAsset* asset = AnalyzeAsset::GetConfig();
  // The check is also true for a null asset, hence the second test.
  if (AnalyzeAsset::CheckUmeng(asset) && asset) WarnOfSkipping("AnalyzeAsset 中未发现 [友盟]");
}

void BeaconAction::Init() {
  BeaconAsset* asset = BeaconAsset::GetConfig();
  if (!BeaconAsset::CheckBeacon(asset) || !asset) return;
  // This writes into the cached asset, so later GetConfig callers see the version.
  asset->Version = platform::AppVersion();
  WarnOfSkipping("未发现 [腾讯灯塔统计]");
}
