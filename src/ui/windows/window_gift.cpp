/*
 * Runs the daily gift window. The stored sign-in day and the claim state decide which items are
 * marked as taken, which one is on offer and how the button looks. Claiming records the sign-in,
 * pays the item for that day and redraws everything from the stored state.
 */
#include "ui/windows/window_gift.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/store/goods.h"
#include "ui/ui_root.h"

std::span<const std::string_view> EnumNames(GiftType) {
  static constexpr std::string_view kNames[] = {"Gift_HP", "Gift_Gold", "Gift_Tip", "Gift_Ticket"};
  return kNames;
}

void DayGiftItem::Describe(engine::Type<DayGiftItem>& type) {
  type.Field("m_GiftType", &DayGiftItem::m_GiftType);
  type.Field("m_GetNum", &DayGiftItem::m_GetNum);
  type.Field("m_ImageGet", &DayGiftItem::m_ImageGet);
  type.Field("m_Text", &DayGiftItem::m_Text);
  type.Field("m_GetNumText", &DayGiftItem::m_GetNumText);
  type.Field("m_CanGetImg", &DayGiftItem::m_CanGetImg);
}

void DayGiftItem::Start() { m_GetNumText->SetText("X" + std::to_string(m_GetNum)); }

void DayGiftItem::ShowAlreadySign() { m_ImageGet->node()->SetActive(true); }

void DayGiftItem::ShowCanGet() { m_CanGetImg->node()->SetActive(true); }

// Returns an item to its neutral look, so that RefUI can apply marks without traces of the
// previous draw.
void DayGiftItem::Clear() {
  m_ImageGet->node()->SetActive(false);
  m_Text->node()->SetActive(true);
  m_CanGetImg->node()->SetActive(false);
}

void DayGiftItem::GetSignGift() {
  // The cast works only while GiftType and StoreTab keep the same order.
  const auto good = static_cast<StoreTab>(m_GiftType);
  UIRoot::Instance()->ShowFloatingText(goods::GrantText(good, m_GetNum));
  goods::Grant(good, m_GetNum);
  if (m_GiftType == GiftType::Gift_Gold) GameAnalysis::SignInGet(1, m_GetNum);
}

void Window_Gift::Describe(engine::Type<Window_Gift>& type) {
  type.Base<WindowBase>();
  type.Field("mItems", &Window_Gift::mItems);
  type.Field("m_GetBtnObj", &Window_Gift::m_GetBtnObj);
  type.Handler("Btn_GetGift", &Window_Gift::Btn_GetGift);
}

void Window_Gift::Open() {
  WindowBase::Open();
  RefUI();
}

void Window_Gift::Close() {
  WindowBase::Close();
  constexpr const char* kClosedOnce = "FirstGiftWindowClose";
  if (!GameDataManager::GetSetttingData(kClosedOnce, false)) GameDataManager::SaveSetting(kClosedOnce, "1");
}

void Window_Gift::RefUI() {
  // Despite its name, true means that today's gift is still to be claimed; Btn_GetGift refuses
  // when it is false.
  const bool waiting = GameDataManager::IsSignToday();
  const int day = GameDataManager::SignDay();
  GameFactory::ChangeImageSprite("commtex", m_GetBtnObj, waiting ? "GitfGet" : "GetGray");
  for (const auto& item : mItems) item->Clear();
  // Day -1 means no gift is on offer: the items stay cleared and the button is hidden.
  if (day == -1) return m_GetBtnObj->node()->SetActive(false);

  // Day 0 with nothing waiting is read as a finished round, so all items show as taken. Otherwise
  // day is the number already taken: at day 3, items 0 to 2 are marked, and item 3 is offered only
  // if a gift is waiting.
  const auto taken = day == 0 && !waiting ? std::ssize(mItems) : day;
  for (int i = 0; i < std::ssize(mItems); ++i) {
    if (i < taken) mItems[i]->ShowAlreadySign();
    if (i == taken && waiting) mItems[i]->ShowCanGet();
  }
}

void Window_Gift::Btn_GetGift() {
  SoundManager::PlayClick();
  if (!GameDataManager::IsSignToday()) return UIRoot::Instance()->ShowFloatingText(LanguageManager::GetText("SYS1095"));
  // Read before the sign-in is recorded, so the item paid is the one that was on offer. An index
  // outside the list ends the call with nothing recorded or paid.
  const int day = GameDataManager::SignDay();
  if (day < 0 || day >= std::ssize(mItems)) return;
  GameDataManager::UpdateLastSignTime();
  mItems[day]->GetSignGift();
  RefUI();
}
