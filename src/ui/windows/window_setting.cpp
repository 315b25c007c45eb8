/*
 * Drives the settings window: the language, the sound and the buttons that lead elsewhere. A
 * language change is stored first, then announced through NotificationCenter, and then drawn here,
 * because RefreshLanguage compares the stored code with the one it last drew. The buttons for
 * links, other games and the store open their target before closing this window, while Btn_Home
 * leaves the way back to a callback given to InitPanel.
 */
#include "ui/windows/window_setting.h"

#include <algorithm>
#include <array>

#include "core/extension.h"
#include "core/notification_center.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/language.h"
#include "ui/init_panel.h"
#include "ui/sound_manager.h"
#include "ui/store/window_store.h"
#include "ui/ui_root.h"
#include "ui/windows/window_link.h"
#include "ui/windows/window_more_game.h"
#include "ui/windows/window_start.h"

namespace {

constexpr float kLanguagePadding = 50;

// Gives the language after the given one in a fixed ring of five.
int NextLanguage(int code) {
  constexpr std::array kCycle{language::kSimplifiedChinese, language::kEnglish, language::kJapanese, language::kKorean,
                              language::kTraditionalChinese};
  const auto* found = std::ranges::find(kCycle, code);
  // A code outside the ring is returned unchanged. The test has to precede the increment below,
  // since the end position must not be advanced.
  if (found == kCycle.end()) return code;
  // English gives Japanese; Traditional Chinese is last, so its step reaches the end and wraps to
  // Simplified Chinese.
  return ++found == kCycle.end() ? kCycle.front() : *found;
}

}  // namespace

void Window_Setting::Describe(engine::Type<Window_Setting>& type) {
  type.Base<WindowBase>();
  type.Field("m_TitleText", &Window_Setting::m_TitleText);
  type.Field("m_LanguageTitleText", &Window_Setting::m_LanguageTitleText);
  type.Field("m_SoundTitleText", &Window_Setting::m_SoundTitleText);
  type.Field("m_LanguageText", &Window_Setting::m_LanguageText);
  type.Field("m_SoundText", &Window_Setting::m_SoundText);
  type.Field("m_MaskTrans", &Window_Setting::m_MaskTrans);
  type.Field("m_LanguageBgTrans", &Window_Setting::m_LanguageBgTrans);
  type.Field("m_MoreGameGo", &Window_Setting::m_MoreGameGo);
  type.Field("m_NotfGo", &Window_Setting::m_NotfGo);
  type.Field("m_NotAword", &Window_Setting::m_NotAword);
  type.Handler("Btn_LanguageClick", &Window_Setting::Btn_LanguageClick);
  type.Handler("Btn_SoundClick", &Window_Setting::Btn_SoundClick);
  type.Handler("Btn_Like", &Window_Setting::Btn_Like);
  type.Handler("Btn_MoreGame", &Window_Setting::Btn_MoreGame);
  type.Handler("Btn_Store", &Window_Setting::Btn_Store);
  type.Handler("Btn_Home", &Window_Setting::Btn_Home);
  type.Handler("Btn_OpenNotification", &Window_Setting::Btn_OpenNotification);
  type.Handler("Btn_OpenDebug", &Window_Setting::Btn_OpenDebug);
}

void Window_Setting::Init(WindowName name) {
  WindowBase::Init(name);
  // The size comes from UIRoot, which therefore has to exist before this window is set up.
  m_MaskTrans->size = UIRoot::Instance()->m_FullScreenSize;
}

void Window_Setting::Open() {
  WindowBase::Open();
  RefreshLanguage();
  // RefreshLanguage returns early while the language is unchanged, yet the sound may have been
  // switched in the title window meanwhile, so its text is refreshed separately.
  RefreshSound();
  for (engine::Node* unused : {m_MoreGameGo, m_NotfGo, m_NotAword}) unused->SetActive(false);
}

void Window_Setting::RefreshLanguage() {
  if (m_NowLanguage == GameDataManager::Language()) return;
  m_NowLanguage = GameDataManager::Language();
  Extension::SetText(m_TitleText, TextID::SettingTitle);
  Extension::SetText(m_LanguageTitleText, TextID::LanguageTitle);
  Extension::SetText(m_SoundTitleText, TextID::SoundTitle);
  Extension::SetText(m_LanguageText, TextID::Language);
  RefreshSound();
  // Measured after the new text is in place, as the width depends on it: a text 100 wide gets a
  // background of 150.
  m_LanguageBgTrans->size.x = m_LanguageText->PreferredWidth() + kLanguagePadding;
}

void Window_Setting::RefreshSound() {
  // SoundNo is the text for sound switched on.
  Extension::SetText(m_SoundText, GameDataManager::IsOpenSound() ? TextID::SoundNo : TextID::SoundOFF);
}

void Window_Setting::Btn_LanguageClick() {
  SoundManager::PlayClick();
  GameDataManager::SetLanguage(NextLanguage(GameDataManager::Language()));
  // Sent after the new code is stored, so that a listener asking for the language now gets the new
  // one.
  NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshLanguage);
  RefreshLanguage();
}

void Window_Setting::Btn_SoundClick() {
  SoundManager::Instance()->ToggleSound();
  RefreshSound();
  // Comes after the toggle, so the click is requested under the new setting.
  SoundManager::PlayClick();
}

void Window_Setting::Btn_Like() {
  Window_Link::OpenWindow();
  Btn_CloseWindow();
}

void Window_Setting::Btn_MoreGame() {
  Window_MoreGame::OpenWindow();
  Btn_CloseWindow();
}

void Window_Setting::Btn_Store() {
  Window_Store::OpenOn(kHpTab);
  Btn_CloseWindow();
}

void Window_Setting::Btn_Home() {
  GameDataManager::Instance().isCaseBackGame = false;
  GameDataManager::InitMissinData(GameDataManager::LastMission());
  // The callback captures nothing and so does not depend on this window, which is closed right
  // after the call.
  InitPanel::Instance()->ShowPanel([] {
    UIRoot::Instance()->RemoveMissionMasks();
    Window_Start::DestroyWindow();
  });
  Close();
}

void Window_Setting::Btn_OpenNotification() { CloseWindow(); }
