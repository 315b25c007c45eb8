/*
 * Implements the small prompt windows: reminders with a one-time reward, the pause page, a
 * recommendation, the advertising identifier notice and the time-end notice. Describe registers
 * the fields and button handlers of each class by name, and the handlers then do the work. What
 * has already been offered, sent or paid is kept in stored flags, some in the game's settings and
 * some in the platform preferences, so those flags decide what a later call does.
 */
#include "ui/windows/notice_windows.h"

#include "ads/max/max_ad_sdk.h"
#include "engine/bundles/bundle.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/language_manager.h"
#include "game/links.h"
#include "platform/host.h"
#include "sdk/local_notification.h"
#include "sdk/platform_flags.h"
#include "sdk/tools.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/store/goods.h"
#include "ui/ui_root.h"
#include "ui/windows/window_cw.h"

namespace {

// These strings are storage keys. Changing the spelling of one, odd as it looks, would lose the
// saved flag, and the reward or the offer behind it would come round again.
constexpr const char* kRewardPaid = "NotitficaionAward";
constexpr const char* kTestSent = "SendOpenNotification";
constexpr const char* kRecommendationArmed = "hofDay";
constexpr const char* kIdfaOffered = "IDFAOpen";

bool IsSet(const char* setting) { return GameDataManager::GetSetttingData(setting, false); }
platform::Preferences& Preferences() { return platform::CurrentHost().preferences; }

// Builds the resource name from the prefix and the numeric language code, so a code of 2 with
// "Title_Rec_" loads "Title_Rec_2". The native size is set after the sprite, since it depends on
// the sprite just assigned.
void ShowResource(engine::Image& image, const std::string& prefix, int languageCode) {
  image.sprite = engine::LoadResource<engine::Sprite>(prefix + std::to_string(languageCode));
  image.SetNativeSize();
}

}  // namespace

void Window_Notification::Describe(engine::Type<Window_Notification>& type) {
  type.Base<WindowBase>();
  type.Field("m_AddHP", &Window_Notification::m_AddHP);
  type.Field("m_AwordGo", &Window_Notification::m_AwordGo);
  type.Handler("Btn_OpenNotification", &Window_Notification::Btn_OpenNotification);
}

void Window_Notification::Open() {
  WindowBase::Open();
  if (IsSet(kRewardPaid)) m_AwordGo->SetActive(false);
}

// Works in stages across presses. The first press sends a test notification and records that; a
// later one either pays the reward, if notifications are on, or opens the system settings. The
// window stays open except on the paying path, so the player can come back from the settings and
// press again.
void Window_Notification::Btn_OpenNotification() {
  if (!IsSet(kTestSent)) {
    // The first notification is what makes the system ask for leave.
    LocalNotification::SendTestNotification();
    GameDataManager::SaveSetting(kTestSent, "1");
  } else if (Q_SDK::Tools::IsNotificationOpen()) {
    AddNotitficationAward(m_AddHP);
  } else {
    Q_SDK::Tools::OpenNotificationSetting();
  }
}

// Static, so it can run without going through the button, and therefore checks the notification
// state again. The reward needs a UI root, the GuideStep setting, notifications switched on and no
// earlier payment.
void Window_Notification::AddNotitficationAward(int addHP) {
  if (UIRoot::Instance() && IsSet("GuideStep")) {
    if (!Q_SDK::Tools::IsNotificationOpen()) {
      UIRoot::Instance()->ShowFloatingText(LanguageManager::GetText("SYS1180"));
    } else if (!IsSet(kRewardPaid)) {
      GameAnalysis::NotificationPlayEvent("开启通知领体力");
      goods::Grant(kHpTab, addHP);
      // This flag is what limits the reward to one payment; without it each further call would
      // grant addHP again.
      GameDataManager::SaveSetting(kRewardPaid, "1");
      Window_CW::OpenWindow()->ShowGetHP(addHP);
    }
  }
  // Reached on all paths, so the window closes even when nothing was paid. In that case
  // kRewardPaid stays unset and a later call can still pay.
  if (WindowManager::Instance()) CloseWindow();
}

void Window_Pause::Describe(engine::Type<Window_Pause>& type) {
  type.Base<WindowBase>();
  type.Field("m_MaskImage", &Window_Pause::m_MaskImage);
  type.Field("m_BgTrans", &Window_Pause::m_BgTrans);
  type.Handler("Btn_AdClick", &Window_Pause::Btn_AdClick);
}

// The background takes the full screen size from the UI root, which must therefore exist before
// this window is initialised.
void Window_Pause::Init(WindowName name) {
  WindowBase::Init(name);
  m_BgTrans->size = UIRoot::Instance()->m_FullScreenSize;
}

void Window_Pause::Btn_AdClick() {
  SoundManager::PlayClick();
  Links::Open("PausePromotion");
}

void Window_Recommended::Describe(engine::Type<Window_Recommended>& type) {
  type.Base<WindowBase>();
  type.Field("Title", &Window_Recommended::Title);
  type.Field("DownBtn", &Window_Recommended::DownBtn);
  type.Handler("Btn_Link", &Window_Recommended::Btn_Link);
}

// The first call only stores the flag; the second and later ones find it set and open the window.
void Window_Recommended::Offer() {
  if (Preferences().GetInt(kRecommendationArmed) != 0) {
    OpenWindow();
  } else {
    Preferences().SetInt(kRecommendationArmed, 1);
  }
}

void Window_Recommended::OnEnable() {
  ShowResource(*Title, "Title_Rec_", GameDataManager::Language());
  ShowResource(*DownBtn, "Btn_Rec_", GameDataManager::Language());
}

// On a platform that is neither Android nor iOS the press does nothing.
void Window_Recommended::Btn_Link() {
  if (Q_SDK::Platform::IsAndroid()) {
    Links::Open("RecommendedAndroid");
  } else if (Q_SDK::Platform::IsiOS()) {
    Links::Open("RecommendedIOS");
  }
}

void Window_IDFA::Describe(engine::Type<Window_IDFA>& type) {
  type.Base<WindowBase>();
  type.Field("m_Bg", &Window_IDFA::m_Bg);
  type.Field("m_Btn", &Window_IDFA::m_Btn);
  type.Handler("Btn_IDFA", &Window_IDFA::Btn_IDFA);
}

// The flag is stored before the window opens, so the offer counts as made even if the player
// leaves without pressing the button. Callers must expect null.
Window_IDFA* Window_IDFA::Offer() {
  if (!Q_SDK::Platform::IsiOS() || Preferences().GetInt(kIdfaOffered) != 0) return nullptr;
  Preferences().SetInt(kIdfaOffered, 1);
  return OpenWindow();
}

bool Window_IDFA::WasOffered() { return Preferences().GetInt(kIdfaOffered) == 1; }

void Window_IDFA::OnEnable() {
  using namespace language;
  // One tag selects both the background and the button image, which keeps the two in the same
  // language.
  const int tag =
      Choose(GameDataManager::Language(), kSimplifiedChinese, kEnglish, kJapanese, kKorean, kSimplifiedChinese);
  ShowResource(*m_Bg, "IDFA/IDFA_Bg_", tag);
  ShowResource(*m_Btn, "IDFA/IDFABtn_", tag);
}

// Requests the identifier before starting the ad SDK, then closes. Swapping the first two calls
// would start the SDK before the identifier had been requested.
void Window_IDFA::Btn_IDFA() {
  Q_SDK::Tools::GetIdfa();
  MaxAdSDKRegister::Init();
  Btn_CloseWindow();
}

void Window_TimeEnd::Describe(engine::Type<Window_TimeEnd>& type) {
  type.Base<WindowBase>();
  type.Handler("Btn_Close", &Window_TimeEnd::Btn_Close);
  type.Handler("Btn_GoDown", &Window_TimeEnd::Btn_GoDown);
}

void Window_TimeEnd::Btn_Close() { Btn_CloseWindow(); }

void Window_TimeEnd::Btn_GoDown() { Links::Open("ForumTopic"); }
