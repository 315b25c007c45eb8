/*
 * Drives the clue list and the report on the selected clue. Open drops the old selection, fetches
 * the mission's clues and refills a pool of cells; a click on a cell comes back through
 * SelectClue, and RefState redraws the report from that cell's clue. Drawing changes the game as
 * well: a finished analysis goes through UnLockGuess to ResultViewed, which marks the clue viewed,
 * adds its reason and informs the mission. The selection is a cell, not a clue, so it must be
 * dropped before the cells are refilled.
 */
#include "investigation/analysis/analyze_panel.h"

#include <algorithm>

#include "core/log.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language.h"
#include "investigation/analysis/analyze_item.h"
#include "investigation/analysis/ask_item.h"
#include "investigation/analysis/clue_item.h"
#include "investigation/analysis/clue_rules.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/inquiry_support.h"
#include "investigation/window_unlock_tip.h"
#include "missions/mission_manager.h"
#include "missions/room_names.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

using namespace inquiry;

namespace {

constexpr float kViewportHeight = 509;
constexpr float kCellPitch = 78;
// Marks row 0. Each further row lies kCellPitch lower, so row 2 is at y = 150 - 2 * 78 = -6.
constexpr engine::Vec2 kFirstCellMarker{-180, 150};
constexpr engine::Vec2 kRowButtonMarker{310.7918F, -258.2082F};
constexpr engine::Vec2 kStampRaised{350, 350};
constexpr engine::Vec2 kStampSize{98, 98};
constexpr engine::Seconds kStampLands{0.3F};

bool CanAsk(const Clue& clue) { return GameDataManager::GetMissionRoleByID(clue.RoleID) != nullptr; }

// After its analysis, an unasked kAsk clue needs work only if its role is present: with
// StateAnalyze 1 and StateAsk 0 the result is that of CanAsk. Kinds other than kAnalyze and kAsk
// always count as needing action.
bool NeedsAction(const Clue& clue) {
  if (clue.AnalyzeOrAsk == Clue::kAnalyze) return clue.StateAnalyze <= 0;
  if (clue.AnalyzeOrAsk == Clue::kAsk) return clue.StateAsk <= 0 && (clue.StateAnalyze <= 0 || CanAsk(clue));
  return true;
}

// The results that move a case's story on.
void AdvanceStory(const std::string& clue_id) {
  // ResultViewed comes here on repeat views too, so a step added here must bear running again for
  // the same clue.
  if (GameDataManager::IsNowMission(MissionName::Mission1)) {
    Window_Analyze* window = Window_Analyze::GetWindow();
    script::SayOnce(window, "S6114", [window] { window->OpenGuide(); });
  } else if (GameDataManager::IsNowMission(MissionName::Mission2)) {
    if (clue_id == "1216") GameAnalysis::SetUserLevel(9);
  } else if (GameDataManager::IsNowMission(MissionName::Mission3)) {
    MissionManager& missions = MissionManager::Instance();
    if (clue_id == "1307") missions.m_MissionNow->AnalyzeOk("13071");
    if (clue_id == "1325") {
      missions.m_MissionNow->AnalyzeOk("1325");
      missions.OpenPanelByNameNoAnim(rooms::kCorridor);
    }
  }
}

}  // namespace

void AnalyzePanel::Describe(engine::Type<AnalyzePanel>& type) {
  type.Field("m_ClueItemContent", &AnalyzePanel::m_ClueItemContent);
  type.Field("m_viewPointTransform", &AnalyzePanel::m_viewPointTransform);
  type.Field("m_TitleText", &AnalyzePanel::m_TitleText);
  type.Field("m_DesText", &AnalyzePanel::m_DesText);
  type.Field("m_DesText2", &AnalyzePanel::m_DesText2);
  type.Field("m_ClueImage", &AnalyzePanel::m_ClueImage);
  type.Field("m_ConfirmImage", &AnalyzePanel::m_ConfirmImage);
  type.Field("m_ReasonNameText", &AnalyzePanel::m_ReasonNameText);
  type.Field("m_AnalyzeObj", &AnalyzePanel::m_AnalyzeObj);
  type.Field("m_AskObj", &AnalyzePanel::m_AskObj);
  type.Field("m_ClueItemPrefab", &AnalyzePanel::m_ClueItemPrefab);
  type.Handler("Btn_Help", &AnalyzePanel::Btn_Help);
}

void AnalyzePanel::Open(int GuideType) {
  // SelectClue ignores the cell that is already selected, so without this reset a click on that
  // cell after a refill would not draw its new clue.
  if (m_NowSelectClue) {
    m_NowSelectClue->UnSelect();
    m_NowSelectClue = nullptr;
    Show(m_AskObj, false);
    Show(m_AnalyzeObj, false);
  }
  SetCommonPicture(m_ConfirmImage,
                   GameDataManager::Language() == language::kSimplifiedChinese ? "confirm_cn" : "confirm_en");
  HideConfirmImage();
  m_ClueList = GetShortClues();
  ResetAnalyzeClues();
  RefState();
  if (!m_ClueItems.empty()) m_AnalyzeItemOne = m_ClueItems.front()->node();

  if (GuideType <= 0) return;
  // ResetAnalyzeClues puts clue i in cell i, so the position found in m_ClueList is also the row
  // to point at. If no clue needs work, no marker is shown.
  const auto open = std::ranges::find_if(m_ClueList, [](const CluePtr& clue) { return NeedsAction(*clue); });
  if (open == m_ClueList.end()) return;
  const auto row = static_cast<float>(open - m_ClueList.begin());
  UIRoot::Instance()->ShowWeakGuide(kFirstCellMarker - engine::Vec2{0, kCellPitch * row});
  m_GuideType = GuideType;
}

RecordList<Clue> AnalyzePanel::GetShortClues() { return InDisplayOrder(GameDataManager::GetMissionClues()); }

void AnalyzePanel::ResetAnalyzeClues() {
  // Cells are added but not removed. When five clues are followed by a list of three, cells 3 and
  // 4 get a null clue below, which clears and hides them until they are needed again.
  while (m_ClueItems.size() < m_ClueList.size()) {
    auto* cell = engine::Instantiate(m_ClueItemPrefab, m_ClueItemContent)->Get<ClueItem>();
    cell->OnSelCallBack = Guard([this](ClueItem* item) { SelectClue(item); });
    m_ClueItems.emplace_back(cell);
  }
  m_Reasoning = false;
  m_NowReasoningItem = nullptr;
  for (std::size_t i = 0; i < m_ClueItems.size(); ++i) {
    const CluePtr clue = i < m_ClueList.size() ? m_ClueList[i] : nullptr;
    m_ClueItems[i]->Refresh(clue);
    if (clue && clue->IsAnalyze) {
      m_Reasoning = true;
      m_NowReasoningItem = m_ClueItems[i];
    }
  }
  if (m_ClueItemContent->size.y > kViewportHeight) m_ClueItemContent->position.y = 0;
}

void AnalyzePanel::SelectClue(ClueItem* item) {
  if (!item || !item->m_Info || item == m_NowSelectClue) return;
  if (m_NowSelectClue) m_NowSelectClue->UnSelect();
  m_NowSelectClue = item;
  item->Select();
  RefState();

  // The first selection uses up the guide, whichever clue it is. A clue with nobody to ask gets no
  // second marker, even when NeedsAction is true because it has not been analysed yet.
  if (std::exchange(m_GuideType, 0) <= 0) return;
  const Clue& clue = *item->m_Info;
  const bool nobody_to_ask = clue.AnalyzeOrAsk == Clue::kAsk && !CanAsk(clue);
  if (NeedsAction(clue) && !nobody_to_ask) UIRoot::Instance()->ShowWeakGuide(kRowButtonMarker);
}

void AnalyzePanel::SetSelAnalyzeItem(int index) {
  if (index >= 0 && index < std::ssize(m_ClueItems)) SelectClue(m_ClueItems[index]);
}

void AnalyzePanel::ShowCompeteAnalyze(const CluePtr& clue) {
  ClueItem* cell = clue ? CellOf(clue->ID) : nullptr;
  if (!cell) return;
  cell->UpdateItem();
  SelectClue(cell);
}

ClueItem* AnalyzePanel::CellOf(const std::string& clue_id) const {
  const auto found =
      std::ranges::find_if(m_ClueItems, [&](const auto& cell) { return cell->m_Info && cell->m_Info->ID == clue_id; });
  return found == m_ClueItems.end() ? nullptr : found->get();
}

void AnalyzePanel::RefState() {
  const CluePtr clue = m_NowSelectClue ? m_NowSelectClue->m_Info : nullptr;
  Show(m_ClueImage->node()->Parent(), clue != nullptr);
  if (clue) {
    ShowSelectedClue(clue);
    // Cleared before UpdateItem so that the cell redraws without its new mark. The list is not
    // sorted again here; the clue moves to its new group at the next Open.
    clue->isNew = false;
    if (m_NowSelectClue) m_NowSelectClue->UpdateItem();
    Post(NotificationName::RefreshRedIcon);
  } else {
    m_TitleText->SetTextId("SYS1046");
    m_DesText->SetText({});
    m_DesText2->SetText({});
  }
  GameDataManager::SaveMissionClues();
}

void AnalyzePanel::ShowSelectedClue(const CluePtr& clue) {
  m_TitleText->SetTextId(clue->NameID);
  m_DesText->SetTextId(TextIdsOf(*clue).description);
  SetPicture(m_ClueImage, clue->ID);
  HideConfirmImage();
  Show(m_AskObj, false);
  const bool analysed = clue->StateAnalyze >= 1;
  Show(m_AnalyzeObj, !analysed);

  if (!analysed) {
    m_AnalyzeObj->m_AnalyzePanel = this;
    m_AnalyzeObj->SetClueItem(m_NowSelectClue);
    m_DesText2->SetTextId(clue->IsAnalyze ? "SYS1040" : "SYS1045");
  } else if (clue->AnalyzeOrAsk == Clue::kAsk) {
    ShowAskResult(clue);
  } else if (clue->AnalyzeOrAsk == Clue::kAnalyze) {
    // The text stays blank until the callback fills it. The lambda holds the clue itself, since
    // the selection may differ by the time it runs.
    m_DesText2->SetText({});
    GameFactory::UnLockGuess(clue->ChatID, clue->GuessID, Guard([this, clue] { ResultViewed(clue); }));
  } else {
    m_DesText->SetText(ReasonDescription(clue->ReasonID));
  }
}

void AnalyzePanel::ShowAskResult(const CluePtr& clue) {
  Show(m_AskObj, true);
  m_AskObj->m_AnalyzePanel = this;
  m_AskObj->SetClueItem(m_NowSelectClue);
  // Drawing this row counts as viewing the analysis. For a clue not yet asked about, that takes
  // the cell from ResultReady to AskNeeded, or to None if the role is missing.
  clue->IsView = true;

  ClueTexts ids = TextIdsOf(*clue);
  if (ids.result.empty()) {
    Log::e("线索分析描述配置错误-----------ID: " + clue->ID);
    ids.result = ids.description;
  }
  const bool asked = clue->StateAsk == 1;
  m_DesText2->SetTextId(asked ? ids.result : "B5224");
  if (asked) ShowConfirmImage(false);
}

// May come after a dialogue and its pop-ups, which can have selected another clue by then.
void AnalyzePanel::ResultViewed(const CluePtr& clue) {
  // Read before IsView is set below, because it decides whether the stamp is animated and heard.
  const bool first_view = !clue->IsView;
  if (first_view) Invoke(kStampLands, [] { PlayEffect(SoundName::stamp_e); });
  AdvanceStory(clue->ID);

  clue->IsView = true;
  if (ClueItem* cell = CellOf(clue->ID)) cell->UpdateItem();
  GameDataManager::AddReason(clue->ReasonID, true);
  // The reason is granted whatever is selected, but the stamp and the text belong to the report on
  // screen and must not land on another clue's.
  if (m_NowSelectClue && m_NowSelectClue->m_Info == clue) {
    ShowConfirmImage(first_view);
    m_DesText2->SetText(ReasonDescription(clue->ReasonID));
  }
  // RefState may have saved before this callback ran, so the view flag needs a save of its own.
  GameDataManager::SaveMissionClues();
  MissionManager::Instance().m_MissionNow->AnalyzeOk(clue->ID);
}

void AnalyzePanel::ShowConfirmImage(bool anim) {
  Stamp(m_ConfirmImage->node(), kStampRaised, kStampSize, anim);
  // The reason is that of the selected clue, not of a clue passed in, so a caller that runs late
  // has to check the selection first.
  const ReasonPtr reason =
      m_NowSelectClue ? GameDataManager::GetMissionReasonByID(m_NowSelectClue->m_Info->ReasonID) : nullptr;
  Show(m_ReasonNameText->node()->Parent(), reason != nullptr);
  if (reason) m_ReasonNameText->SetTextId(reason->NameID);
}

void AnalyzePanel::HideConfirmImage() {
  Show(m_ConfirmImage, false);
  Show(m_ReasonNameText->node()->Parent(), false);
}

void AnalyzePanel::Btn_Help() {
  SoundManager::PlayClick();
  Window_UnLockTip::OpenWindow()->OpenAnalyzeHelpTip();
}
