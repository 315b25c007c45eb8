/*
 * Holds the three start stages that Application runs around the first scene. PlugInStandIns
 * supplies local versions of the device, reporting, ad and web services. BeforeFirstScene connects
 * the subsystems and starts the parts that use those services, and AfterFirstScene adds the
 * developer's tools. Later stages count on the earlier ones.
 */
#include "app/start_hooks.h"

#include "ads/ad_manager.h"
#include "ads/max/app_lovin_bridge.h"
#include "ads/max/max_ad_sdk.h"
#include "app/sdk_test_page.h"
#include "app/services_page.h"
#include "core/crash_report.h"
#include "core/devconsole/develope_manager.h"
#include "core/hooks.h"
#include "core/log.h"
#include "core/settings.h"
#include "game/game_data_manager.h"
#include "game/game_manager.h"
#include "game/language_manager.h"
#include "local/analytics_log.h"
#include "local/crash_log.h"
#include "local/desktop_bridge.h"
#include "local/house_ad_network.h"
#include "local/loopback_server.h"
#include "local/web_services.h"
#include "platform/host.h"
#include "sdk/hooks.h"
#include "sdk/native_bridge.h"
#include "sdk/servertime/get_server_time.h"
#include "services/analytics/analytics_ga.h"
#include "services/analytics/analyze_init.h"
#include "services/analytics/attribution.h"
#include "services/realname/authentication_asset.h"

namespace {

// The core and the SDK cannot include the subsystems above them.
void ConnectSubsystems() {
  CoreHooks& core = CoreHooks::Get();
  // Exists is asked before Instance, so a query that comes too early gets a null pointer.
  core.gameManagerNode = [] { return GameManager::Exists() ? GameManager::Instance().node() : nullptr; };
  core.textById = [](const std::string& id) { return LanguageManager::GetText(id); };
  core.textByNumber = [](int id) { return LanguageManager::GetText(id); };

  Q_SDK::Hooks& sdk = Q_SDK::Hooks::Get();
  // The lambda looks the manager up when it is called, so connecting the hooks does not touch it
  // yet.
  sdk.gameServerTime = [] { return GameDataManager::Instance().ServerTime; };
  sdk.analyticsDeviceId = [] { return TalkingDataGA::Sink().DeviceId(); };
  sdk.initAnalytics = AnalyzeInit::Init;
  sdk.createAds = AdManager::Create;
  sdk.exitAds = [] { AdManager::Instance().ExitGame(); };
}

}  // namespace

void PlugInStandIns() {
  platform::Host& host = platform::CurrentHost();
  AndroidJavaClassMgr::Instance().SetAppUtils(std::make_shared<local::DesktopBridge>(host));
  CrashReport::SetReporter(std::make_shared<local::CrashLog>(host));
  TalkingDataGA::SetSink(std::make_shared<local::AnalyticsLog>(host));
  // Has to be set by the end of this stage, since MaxAdSDKRegister may start the ads in the next
  // one.
  SetMaxSdk(std::make_shared<local::HouseAdNetwork>());

  auto& server = engine::Global<local::LoopbackServer>();
  // Passed as a function, so the address is asked for when it is needed. The reference stays good
  // because the server is the global one.
  Settings::SetLoopbackAddress([&server] { return server.Address(); });
  local::AddTimeServices(server, host.clock);
  local::AddPage(server, "about");
  local::AddPage(server, "minors");
  local::AddPage(server, "privacy");
  local::AddPage(server, "terms");
}

void BeforeFirstScene() {
  // Comes first, so that the hooks are filled before the calls below start code that may go
  // through them.
  ConnectSubsystems();
  Log::ForceOpenLog();
  Q_SDK::GetServerTime::DataStandardTime();
  AppFlayerSDKRegister::OnBeforeSceneLoadRuntimeMethod();
  MaxAdSDKRegister::OnBeforeSceneLoadRuntimeMethod();
}

void AfterFirstScene() {
  if (Q_SDK::Tools::IsDev()) {
    PlugInPlayerServices();
    QuorVia::Develope::DevUtility::AddPage<SdkTestPanel>();
    QuorVia::Develope::DevUtility::AddPage<ServicesPanel>();
  }
  AuthenticationAsset::DownloadSettings();
  QuorVia::Develope::DevelopeManager::InitAuto();
}
