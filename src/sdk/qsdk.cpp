/*
 * Starts the SDK layer once and then serves as the meeting point between the game and the device.
 * Init brings up the clock, analytics, ads and logging in order, and marks the component as
 * initialised at the end. The component itself runs two routines, one waiting for the font bundle
 * and one counting play time, and polls the back key every update. Messages from the device arrive
 * through the handlers registered in Describe and are passed on to stored callbacks, preferences
 * or events.
 */
#include "sdk/qsdk.h"

#include <fmt/format.h>

#include "core/assets/asset.h"
#include "core/json_util.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/storage/user_data.h"
#include "core/text.h"
#include "core/time_mgr.h"
#include "engine/scene/types.h"
#include "platform/host.h"
#include "platform/log.h"
#include "sdk/delay_call_action.h"
#include "sdk/event_center.h"
#include "sdk/hooks.h"
#include "sdk/native_bridge.h"
#include "sdk/servertime/get_server_time.h"
#include "sdk/tools.h"
#include "sdk/zip_helper.h"

using Q_SDK::EventCenter;
using Q_SDK::EventCenterName;
using Q_SDK::Tools;

namespace {

constexpr const char* kSettingName = "QSDK/QSDKSetting";
constexpr std::string_view kFontBundle = "font";
constexpr float kCrashHandlerDelay = 0.5F;

// The listener keeps only the pointer `prefix`, so the text must outlive it. Both calls in Init
// pass string literals, which last for the whole run.
void LogAdsShown(const QSDK* sdk, EventCenterName event, const char* prefix) {
  EventCenter::AddEvent(sdk, event,
                        [prefix](const std::any& network) { Log::i(prefix + EventCenter::TextOf(network) + " 广告"); });
}

}  // namespace

// The setting is read on the first call and cached; `reload` reads it again. A missing or broken
// text replaces even a good cached value with an empty setting, which then takes the fallback
// channel name.
std::string Q_SDK::QSDKSetting::GetChannelName(bool reload) {
  auto& setting = engine::Global<std::optional<QSDKSetting>>();
  if (!setting || reload) {
    const std::optional<std::string> text = Settings::Text(kSettingName);
    setting = text ? QuorVia::Core::JsonUtil::FromJson<QSDKSetting>(*text, kSettingName) : std::nullopt;
    if (!setting) {
      Log::w("----------Resources/QSDK/QSDKSetting.json 配置文件错误!----------");
      setting.emplace();
    }
    // Also covers a setting that parsed well but has no channel name, so the result is never
    // empty.
    if (setting->channelName.empty()) setting->channelName = "GooglePlay";
  }
  return setting->channelName;
}

// The names are plain strings matched at run time. Renaming a method here does not rename the
// message, and a sender must go on using the registered text.
void QSDK::Describe(engine::Type<QSDK>& type) {
  type.Handler("AlertCallBack", &QSDK::AlertCallBack);
  type.Handler("PrivacyCall", &QSDK::PrivacyCall);
  type.Handler("IdafCallBack", &QSDK::IdafCallBack);
  type.Handler("UnZipCallBack", &QSDK::UnZipCallBack);
}

engine::Ref<QSDK> QSDK::Instance() {
  engine::Ref<QSDK> instance = QuorVia::Core::ComponentOnFirstUse<QSDK>([] {
    // A component already placed in the scene wins, so its node is used instead of the one looked
    // up by name.
    const QSDK* placed = engine::FindComponent<QSDK>();
    return placed ? placed->node() : QuorVia::Core::VrellSingletonCreator::FindSceneObject("Q_SDK", true);
  });
  if (!instance) Log::w(" QSDK is NUll");
  return instance;
}

void QSDK::Init() {
  const engine::Ref<QSDK> sdk = Instance();
  // Without an instance nothing is started and nothing is marked, so a later call can still do the
  // work.
  if (!sdk || sdk->IsSdkInit) return;
  // The frame rate, the dispatcher and keeping the screen awake are the host's, and in place by now.
  platform::LogInfo("===QSDK init");
  // Starting the clock launches a routine on this component, which is why the instance has to be
  // checked first.
  GetServerTime();
  engine::Call(Q_SDK::Hooks::Get().initAnalytics);
  engine::Call(Q_SDK::Hooks::Get().createAds);
  QuorVia::Core::TimeMgr::Instance();
  Log::i(fmt::format("===渠道: {} --渠道ID:{}", Tools::GetChannelStr(), Tools::GetChannelID()));
  Log::w(fmt::format("===版本:{}_{}", Tools::GetAppVersion(), Tools::GetAppVersionCode()));
  LogAdsShown(sdk, EventCenterName::PlayVideoName, "QSDK====播放激励 ");
  LogAdsShown(sdk, EventCenterName::PlayInterstitialName, "QSDK====播放插页 ");
  Q_SDK::DelayCallAction::Instance()->DelayStart(kCrashHandlerDelay, Tools::InitSelfCrash);
  sdk->IsSdkInit = true;
}

void QSDK::GetServerTime() {
  // The start-up time is 0 until the clock has been started, so a positive value means there is
  // nothing to do.
  if (Q_SDK::GetServerTime::NTPServerTime() <= 0) Q_SDK::GetServerTime::DataStandardTime();
}

void QSDK::ExitGame() { engine::Call(Q_SDK::Hooks::Get().exitAds); }

void QSDK::ShowWeb(const std::string& url) { AndroidJavaClassMgr::Instance().ShowPrivacyWeb(url); }

void QSDK::UnZip(const std::string& path, const std::string& destination, UnZipCallback callback) {
  // The callback is copied here before it is moved in the next line; the other order would store
  // an emptied function.
  Instance()->OnUnZipCallBack = callback;
  Q_SDK::ZipHelper::AsyncUnZip(path, destination, std::move(callback));
}

int QSDK::GetNowLanguage() {
  constexpr int kChinese = 1;
  constexpr int kEnglish = 2;
  constexpr int kJapanese = 6;
  if (Tools::IsChinese()) return kChinese;
  return platform::CurrentHost().device.language == "ja" ? kJapanese : kEnglish;
}

void QSDK::AlertCallBack(const std::string& answer) { engine::Call(OnAlertCallBack, answer); }

// The message's arrival is itself the consent: its text is ignored, and the preference is set to 1
// whatever it says.
void QSDK::PrivacyCall(const std::string& /*text*/) {
  platform::LogInfo("=====同意了隐私协议========");
  platform::CurrentHost().preferences.SetInt("GamePrivacyOk", 1);
}

void QSDK::IdafCallBack(const std::string& identifier) {
  Log::i("==IOS IDFA:" + identifier);
  // Stored before the event goes out, so a listener can already read the identifier from Tools.
  Tools::SetIdfa(identifier);
  EventCenter::SendEvent(EventCenterName::IDFA, identifier);
}

// Only the exact text "1" means success. Any other result is reported as a failure, and the
// message is empty in both cases.
void QSDK::UnZipCallBack(const std::string& result) { engine::Call(OnUnZipCallBack, result == "1", std::string()); }

void QSDK::Start() {
  StartRoutine(WaitForFont());
  StartRoutine(IOnlineGA());
}

void QSDK::Update() {
  // Reacts to the release of the key, so holding it down does not ask to exit on each frame.
  if (engine::KeyWentUp("escape")) ExitGame();
}

engine::Routine QSDK::WaitForFont() {
  using QuorVia::Asset::Asset;
  while (!Asset::HasAb(kFontBundle)) co_await engine::Frames{1};
  const auto bundle = Asset::GetAssetBundle(kFontBundle);
  // The bundle is fetched separately from the test above, so it is checked again before use.
  if (!bundle) co_return;
  for (const std::string& name : bundle->Names<engine::Font>()) {
    engine::FontPtr loaded = bundle->Load<engine::Font>(name);
    // The first match is kept, and later fonts whose names also contain "HanSans" do not replace
    // it.
    if (!font && loaded && text::Contains(name, "HanSans")) font = std::move(loaded);
  }
}

engine::Routine QSDK::IOnlineGA() {
  for (;;) {
    // Each step is added as it begins, not after it has passed: with an interval of 5, the total
    // grows at 0, 5 and 10 seconds. The interval is read anew on each pass, so a change takes
    // effect from the next one.
    QuorVia::Core::UserData::GetData().AddTotalTime(interval);
    co_await engine::Seconds{static_cast<float>(interval)};
  }
}
