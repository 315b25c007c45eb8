/*
 * Runs the shared message box. A preset fills in the texts, chooses the one-button or the
 * two-button layout and then stores the callbacks; a button press closes the box and runs the
 * matching callback. Choosing a layout rewrites its button labels and clears both callbacks, so a
 * preset has to set its own label and action afterwards. Two flags make Update rewrite the content
 * as a countdown, and opening or closing the box clears them.
 */
#include "ui/windows/window_cw.h"

#include "engine/scene/types.h"
#include "game/app_const.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "game/language_manager.h"
#include "platform/host.h"
#include "sdk/game_tools.h"
#include "ui/sound_manager.h"
#include "ui/store/goods.h"
#include "ui/store/window_store.h"
#include "ui/ui_root.h"

using engine::Action;

namespace {

std::string TextOf(TextID id) { return LanguageManager::GetText(static_cast<int>(id)); }
std::string TextOf(const std::string& id) { return LanguageManager::GetText(id); }

// Replaces each occurrence of the mark, so "[num]" with 50 turns "Get [num]" into "Get 50". The
// search restarts from the beginning each time and ends because digits can't form the mark again;
// the mark must not be empty.
std::string Filled(TextID id, std::string_view mark, int number) {
  std::string text = TextOf(id);
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
    text.replace(at, mark.size(), std::to_string(number));
  }
  return text;
}

void OpenStorePage() { platform::CurrentHost().desktop.OpenLink(AppConst::LikeUrl()); }

// Grants first, because the store label is then filled from the new total. The label is touched
// only if a store window exists.
void PayGold(int gold) {
  goods::Grant(kGoldTab, gold);
  if (const Window_Store* store = Window_Store::GetWindow()) {
    store->m_GoldCount->SetText(std::to_string(GameDataManager::Gold()));
  }
  UIRoot::Instance()->ShowFloatingText(goods::GrantText(kGoldTab, gold));
}

}  // namespace

void Window_CW::Describe(engine::Type<Window_CW>& type) {
  type.Base<WindowBase>();
  type.Field("m_CWTitleText", &Window_CW::m_CWTitleText);
  type.Field("m_CWContent", &Window_CW::m_CWContent);
  type.Field("m_CWOKText", &Window_CW::m_CWOKText);
  type.Field("m_CWYesText", &Window_CW::m_CWYesText);
  type.Field("m_CWNoText", &Window_CW::m_CWNoText);
  type.Field("m_CWYNGo", &Window_CW::m_CWYNGo);
  type.Field("m_CWOkGo", &Window_CW::m_CWOkGo);
  type.Field("m_MaskTrans", &Window_CW::m_MaskTrans);
  type.Field("m_Mask", &Window_CW::m_Mask);
  type.Field("m_CloseBtn", &Window_CW::m_CloseBtn);
  type.Field("m_TitleGo", &Window_CW::m_TitleGo);
  type.Handler("Btn_CWYes", &Window_CW::Btn_CWYes);
  type.Handler("Btn_CWCancel", &Window_CW::Btn_CWCancel);
}

void Window_CW::Init(WindowName name) {
  WindowBase::Init(name);
  m_MaskTrans->size = UIRoot::Instance()->m_FullScreenSize;
}

void Window_CW::Open() {
  WindowBase::Open();
  // Undoes what ShowRetry switched off, as the same box serves all presets.
  m_Mask->hit = true;
  m_CloseBtn->SetActive(true);
  // A countdown that is still showing must not write over the next preset.
  CloseUpdateTime();
}

void Window_CW::Close() {
  WindowBase::Close();
  CloseUpdateTime();
}

void Window_CW::CloseUpdateTime() { isUpdateTime = isUpdateTime2 = false; }

// Does nothing unless a countdown is on, and the first flag wins if both are set. With a reset at
// 1000 and the clock at 940, it shows 60 formatted as a time. Below 1 the text is no longer
// rewritten and keeps its last value.
void Window_CW::Update() {
  if (!isUpdateTime && !isUpdateTime2) return;
  const std::int64_t reset = isUpdateTime ? GameDataManager::AdRefenshTime() : GameDataManager::AdRefenshTime2();
  const std::int64_t remaining = reset - Quorvia::SDK::Tools::Timestamp();
  if (remaining >= 1)
    m_CWContent->SetText(LanguageManager::Format("107", {Quorvia::SDK::Tools::FormatTime(remaining)}));
}

// The order matters when the action shows another message: the skip question may open the box
// again for missing gold, and a Close after the action would shut that new message.
void Window_CW::Answer(const Action& action) {
  SoundManager::PlayClick();
  Close();
  engine::Call(action);
}

// Also carries the action of the one-button layout, whose presets store it in m_YesCallback.
void Window_CW::Btn_CWYes() { Answer(m_YesCallback); }

void Window_CW::Btn_CWCancel() { Answer(m_CancelCallback); }

// Clearing the callbacks keeps an action from an earlier preset from running under a new message.
void Window_CW::OpenCWOk() {
  if (m_CWOKText) m_CWOKText->SetText(TextOf(TextID::BtnYes));
  if (m_CWOkGo) m_CWOkGo->SetActive(true);
  if (m_CWYNGo) m_CWYNGo->SetActive(false);
  m_YesCallback = m_CancelCallback = nullptr;
}

void Window_CW::OpenCWYesNo() {
  m_CWYesText->SetText(TextOf(TextID::BtnYes));
  m_CWNoText->SetText(TextOf(TextID::BtnCancel));
  m_CWOkGo->SetActive(false);
  m_CWYNGo->SetActive(true);
  m_YesCallback = m_CancelCallback = nullptr;
}

void Window_CW::SetTexts(const std::string& title, const std::string& content) {
  m_CWTitleText->SetText(title);
  m_TitleGo->SetActive(!title.empty());
  m_CWContent->SetText(content);
}

void Window_CW::ShowTip(const std::string& title, const std::string& content) {
  SetTexts(title, content);
  OpenCWOk();
}

// The callback is stored last because OpenCWYesNo clears it. Cancel is left without an action
// unless the caller adds one afterwards.
void Window_CW::Ask(const std::string& title, const std::string& content, Action yes) {
  SetTexts(title, content);
  OpenCWYesNo();
  m_YesCallback = std::move(yes);
}

// Starts with empty content, which Update fills in while the reset is at least one second away.
// The flags are set one on, one off, so that only one counter is followed.
void Window_CW::ShowAdEnough() {
  ShowTip("", "");
  isUpdateTime = true;
  isUpdateTime2 = false;
}

void Window_CW::ShowAdEnough2() {
  ShowTip("", "");
  isUpdateTime = false;
  isUpdateTime2 = true;
}

void Window_CW::ShowAdNotReady() { ShowTip("", TextOf(TextID::AdNotReady)); }

// The label and callback come after ShowTip, which has just written the standard label and cleared
// the callbacks. The tab is captured by value, since the action runs long after this call returns.
void Window_CW::ShowNotEnough(const std::string& contentId, StoreTab tab) {
  ShowTip(TextOf(TextID::TipTitle), TextOf(contentId));
  m_CWOKText->SetText(TextOf("SYS1044"));
  m_YesCallback = [tab] { Window_Store::OpenOn(tab); };
}

void Window_CW::ShowGoldNotEnough() { ShowNotEnough("SYS1043", kGoldTab); }
void Window_CW::ShowTipNumNotEnough() { ShowNotEnough("SYS1041", kTipTab); }
void Window_CW::ShowHpNotEnough() { ShowNotEnough("SYS1042", kHpTab); }
void Window_CW::ShowTicketsNotEnough() { ShowNotEnough("127", kTicketTab); }

// Only announces the reward; the caller grants it, as the notification window does before it calls
// ShowGetHP.
void Window_CW::ShowReward(StoreTab good, int count) {
  ShowTip(TextOf(TextID::CongratulationTitle), goods::GrantText(good, count));
}

void Window_CW::ShowGetTicket(int count) { ShowReward(kTicketTab, count); }
void Window_CW::ShowGetTip(int count) { ShowReward(kTipTab, count); }
void Window_CW::ShowGetHP(int count) { ShowReward(kHpTab, count); }
void Window_CW::ShowRewardGold(int count) { ShowReward(kGoldTab, count); }

// Takes away the mask's hit and the close button to steer the player to the retry button. Both
// stay off until Open turns them on again, so a later preset has to be shown through a fresh
// opening.
void Window_CW::ShowRetry(const std::string& contentId, Action retry) {
  ShowTip(TextOf(TextID::TipTitle), TextOf(contentId));
  m_CWOKText->SetText(TextOf(TextID::BtnRestry));
  m_Mask->hit = false;
  m_CloseBtn->SetActive(false);
  m_YesCallback = std::move(retry);
}

void Window_CW::ShowNoNetWork(Action retry) { ShowRetry("SYS1096", std::move(retry)); }
void Window_CW::ShowConntSeverError(Action retry) { ShowRetry("SYS1097", std::move(retry)); }

void Window_CW::ShowConnectionFailed() {
  // The loading display is closed first, so it doesn't stay up along with the failure message.
  UIRoot::Instance()->CloseLoading(false);
  ShowTip(TextOf(TextID::ConnectionFailedTitle), TextOf(TextID::ConnectionFailedContent));
}

void Window_CW::ShowNoCanBuyItem() { ShowTip("", TextOf("SYS1130")); }

void Window_CW::ShowCaseBackDelete(Action yes) { Ask(TextOf(TextID::TipTitle), TextOf("SYS1158"), std::move(yes)); }
void Window_CW::ShowMissionDataDelete(Action yes) { Ask(TextOf("SYS1164"), TextOf("SYS1165"), std::move(yes)); }
void Window_CW::ShowMissionDataDelete2(Action yes) { Ask(TextOf("SYS1164"), TextOf("SYS1166"), std::move(yes)); }
void Window_CW::ShowOpenLocalNotification(Action yes) { ShowMissionDataDelete2(std::move(yes)); }
void Window_CW::ShowDeleteSave(WindowBase* /*window*/) { Ask("", TextOf(TextID::DeleteSaveContent), {}); }

// Both buttons return to the start and then run the caller's action; Yes opens the store page
// before that.
void Window_CW::ShowCongratulation(Action then) {
  const auto leave = [then] {
    GameManager::Instance().BackToStart();
    engine::Call(then);
  };
  Ask(TextOf(TextID::CongratulationTitle), TextOf(TextID::CongratulationContent), [leave] {
    OpenStorePage();
    leave();
  });
  // Has to follow Ask, which clears the cancel callback while it sets up the layout.
  m_CancelCallback = leave;
}

// The ad count rises and the gold is paid only when the ad reports that it was watched. The
// callbacks capture the amount and not the window, which is already closed by then.
void Window_CW::ShowADConfirm(int gold) {
  Ask(TextOf(TextID::TrapedTitle), Filled(TextID::AdRewardGold, "[num]", gold), [gold] {
    GameFactory::ShowRewardAd([gold](bool watched) {
      if (!watched) return;
      GameDataManager::SetAdCount(GameDataManager::AdCount() + 1);
      PayGold(gold);
    });
  });
}

// Pays as soon as Yes is pressed, without waiting for the player to return. Recording the rating
// also disables the button of the rating window.
void Window_CW::ShowAppraiseConfirm(int gold) {
  Ask("", Filled(TextID::ApriseContent, "[num]", gold), [gold] {
    OpenStorePage();
    GameDataManager::SetIsAppraise(true);
    PayGold(gold);
  });
}

void Window_CW::ShowSkipConfirm(int cost, Action skip) {
  Ask("", Filled(TextID::SkipContent, "[consume]", cost), [cost, skip] {
    // Gold is checked when Yes is pressed, not when the question appears. With a cost of 50, a
    // player with 30 gets the not-enough message, and one with exactly 50 may skip and ends with
    // 0.
    if (GameDataManager::Gold() < cost) return OpenWindow()->ShowGoldNotEnough();
    engine::Call(skip);
    // Gold is read again after the skip has run, so a change the skip itself made to the total is
    // kept.
    GameDataManager::SetGold(GameDataManager::Gold() - cost);
  });
  m_CWYesText->SetText(TextOf(TextID::BtnSkip));
}
