/*
 * Lets the player pay HP to put a clue to a person, and shows the answer. AnalyzePanel hands over
 * the clue through SetClueItem, and Btn_Click charges the cost, records the answer and adds the
 * reason. If the clue has a dialogue, Answered waits for its callback; otherwise it runs at once.
 * The clue's StateAsk decides between button and answer, so it has to be set before UpdateInfo
 * runs.
 */
#include "investigation/analysis/ask_item.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "investigation/analysis/analyze_panel.h"
#include "investigation/analysis/clue_item.h"
#include "investigation/inquiry_support.h"
#include "missions/m1/m1_room_panels.h"
#include "missions/mission_manager.h"
#include "ui/sound_manager.h"

using namespace inquiry;

namespace {

// Its answer leads out of the first case's second room.
constexpr std::string_view kWayOutClue = "1114";

// Keeps the low-HP tutorial from breaking into an answer.
void HoldHpTutorial(bool hold) {
  // Does nothing once the ShowGuideHP setting is true.
  if (!GameDataManager::GetSetttingData("ShowGuideHP", false)) GameDataManager::Instance().guideing = hold;
}

}  // namespace

void AskItem::Describe(engine::Type<AskItem>& type) {
  type.Field("m_RoleImage", &AskItem::m_RoleImage);
  type.Field("m_InfoBg", &AskItem::m_InfoBg);
  type.Field("m_NameText", &AskItem::m_NameText);
  type.Field("m_DesText", &AskItem::m_DesText);
  type.Field("m_HpText", &AskItem::m_HpText);
  type.Field("m_ActionBtn", &AskItem::m_ActionBtn);
  type.Handler("Btn_Click", &AskItem::Btn_Click);
}

void AskItem::SetClueItem(ClueItem* item) {
  m_ClueItem = item;
  m_ClueInfo = item->m_Info;
  m_HpText->SetText(CostText(m_ClueInfo->AskHp));
  if (m_ClueInfo->RoleID.empty()) return;

  const RolePtr role = GameDataManager::GetMissionRoleByID(m_ClueInfo->RoleID);
  SetCommonPicture(m_RoleImage, role ? role->ID + "Head" : "NoRole");
  Show(m_RoleImage, role != nullptr);
  Show(m_InfoBg, role != nullptr);
  if (role) {
    m_NameText->SetTextId(role->NameID);
    UpdateInfo();
  } else {
    // With the role missing, portrait, details, button and answer are all hidden, so there is
    // nothing to click.
    Show(m_ActionBtn, false);
    Show(m_DesText, false);
  }
}

void AskItem::UpdateInfo() {
  const bool asked = m_ClueInfo->StateAsk == 1;
  Show(m_ActionBtn, !asked);
  Show(m_DesText, asked);
  if (asked) ShowAnswer();
}

void AskItem::ShowAnswer() { m_DesText->SetText(ReasonDescription(m_ClueInfo->ReasonID)); }

void AskItem::Btn_Click() {
  SoundManager::PlayClick();
  // Kept apart from m_ClueInfo, which SetClueItem can replace while the dialogue is running.
  const CluePtr clue = m_ClueInfo;
  // Parses the same text that SetClueItem put on the label, so the charge matches the price shown.
  // If the text gives no cost or the payment is refused, the clue is left unchanged.
  const std::optional<int> cost = ParseCost(CostText(clue->AskHp), clue->ID);
  if (!cost || !PayHp(*cost)) return;
  askHp = *cost;
  HoldHpTutorial(true);
  if (!GameDataManager::GetMissionRoleByID(clue->RoleID)) return;

  clue->StateAsk = 1;
  GameDataManager::AddReason(clue->ReasonID, true);
  if (clue->ChatID.empty()) {
    Answered(*clue);
  } else {
    GameFactory::UnLockGuess(clue->ChatID, clue->GuessID, Guard([this, clue] {
                               Answered(*clue);
                               PlayEffect(SoundName::stamp_e);
                               // For kWayOutClue the hold stays on after the dialogue.
                               if (clue->ID != kWayOutClue) HoldHpTutorial(false);
                             }));
  }
  // With a dialogue pending, this fills the text while it is still hidden; UpdateInfo reveals it
  // from Answered.
  ShowAnswer();
  GameFactory::UnLockPanelByReasonID(clue->ReasonID);
  MissionManager::Instance().m_MissionNow->AnalyzeOk(clue->ID);
  // Makes the clue cells redraw, now that StateAsk turns this one to Done.
  Post(NotificationName::RefreshClueItem);
  GameDataManager::SaveMissionClues();
}

// ShowConfirmImage stamps whichever clue the panel has selected, hence the check that this row
// still shows the answered one. The guide check at the end runs either way.
void AskItem::Answered(const Clue& clue) {
  // The dialogue's pop-ups can have led to another clue.
  if (m_ClueInfo.get() == &clue && node()->ActiveSelf()) {
    UpdateInfo();
    m_AnalyzePanel->ShowConfirmImage(true);
  }
  if (clue.ID == kWayOutClue) M2Room2Panel::Check1114ClueGuide();
}
