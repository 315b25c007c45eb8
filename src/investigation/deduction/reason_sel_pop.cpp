/*
 * Runs the pop-up in which the player picks a reason for one map cell, along with the candidate
 * cells inside it. ShowSelPop stores the request, fills the cells and chooses the buttons; a click
 * on a cell comes back through its OnSelAction to ItemSelect, and the confirm button hands the
 * selected cell to the caller's PickAction before closing. Wrong answers and the reveal are
 * written into the record behind m_needReason, followed by a save of the guess data. isShow is
 * raised only when opening has finished, and closing is ignored until then.
 */
#include "investigation/deduction/reason_sel_pop.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/inquiry_support.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"

using namespace inquiry;

namespace {

constexpr float kRingTurnSeconds = 3;
constexpr engine::Vec2 kBackdropSpot{376.8552F, 0};
constexpr const char* kNotFoundYet = "SYS1004";

}  // namespace

void ReasonPopSelItem::Describe(engine::Type<ReasonPopSelItem>& type) {
  type.Field("m_IconImage", &ReasonPopSelItem::m_IconImage);
  type.Field("m_NameText", &ReasonPopSelItem::m_NameText);
  type.Field("m_SelImage", &ReasonPopSelItem::m_SelImage);
  type.Field("m_ErrImage", &ReasonPopSelItem::m_ErrImage);
  type.Field("m_DebugImage", &ReasonPopSelItem::m_DebugImage);
  type.Handler("Btn_ItemClick", &ReasonPopSelItem::Btn_ItemClick);
}

void ReasonPopSelItem::SetItemInfo(const std::string& reason_id) {
  m_ReasonID = reason_id;
  Show(this, true);
  SetReasonPicture(m_IconImage, reason_id);
  if (const ReasonPtr reason = GameDataManager::GetMissionReasonByID(reason_id)) m_NameText->SetTextId(reason->NameID);
  Show(m_SelImage, false);
}

// Returns the cell to its not-found look. The empty id left here is what Btn_SelAction tests to
// refuse a reason the player has not found. The owner has to set OnSelAction again afterwards, and
// has to unselect the cell itself, since the ring is not touched.
void ReasonPopSelItem::Clear() {
  OnSelAction = nullptr;
  m_ReasonID.clear();
  SetCommonPicture(m_IconImage, "1000");
  m_NameText->SetTextId("Inq_NotFound");
  HideErrIcon();
  Show(m_DebugImage, false);
  Show(this, false);
}

engine::Tween ReasonPopSelItem::GetTweener() {
  if (!m_Tweener) {
    // Built on first use and then kept. One turn takes three seconds, and the linear ease keeps
    // the speed even where one loop meets the next.
    m_Tweener =
        engine::tween::Rotate(m_SelImage, -360, kRingTurnSeconds, true).SetEase(engine::Ease::Linear).SetLoops(-1);
  }
  return m_Tweener;
}

void ReasonPopSelItem::Select() {
  Show(m_SelImage, true);
  GetTweener().Play();
}

void ReasonPopSelItem::UnSelect() {
  // Uses the field rather than GetTweener, so unselecting does not build a tween.
  m_Tweener.Pause();
  Show(m_SelImage, false);
}

void ReasonPopSelItem::ShowErrIcon() { Show(m_ErrImage, true); }

void ReasonPopSelItem::HideErrIcon() { Show(m_ErrImage, false); }

void ReasonPopSelItem::ShowDebugImage(bool show) {
  // FillCandidates calls this for the right answer alone, so the mark gives it away once revealed,
  // or at any time in debug mode.
  Show(m_DebugImage, show || GameDataManager::Instance().IsDebugTest);
}

void ReasonPopSelItem::Btn_ItemClick() {
  SoundManager::PlayClick();
  engine::Call(OnSelAction, this);
}

void ReasonSelPop::Describe(engine::Type<ReasonSelPop>& type) {
  type.Field("m_PopTran", &ReasonSelPop::m_PopTran);
  type.Field("m_QuestionText", &ReasonSelPop::m_QuestionText);
  type.Field("m_TitleName", &ReasonSelPop::m_TitleName);
  type.Field("m_DesText", &ReasonSelPop::m_DesText);
  type.Field("m_PopSelItems", &ReasonSelPop::m_PopSelItems);
  type.Field("m_BtnTran", &ReasonSelPop::m_BtnTran);
  type.Field("m_GetOkEvidenceBtn", &ReasonSelPop::m_GetOkEvidenceBtn);
  type.Field("m_ErrText", &ReasonSelPop::m_ErrText);
  type.Field("m_InfoObj", &ReasonSelPop::m_InfoObj);
  type.Field("m_ErrInfoObj", &ReasonSelPop::m_ErrInfoObj);
  type.Field("m_TipText", &ReasonSelPop::m_TipText);
  type.Handler("Btn_SelAction", &ReasonSelPop::Btn_SelAction);
  type.Handler("Btn_ClosePop", &ReasonSelPop::Btn_ClosePop);
  type.Handler("Btn_LookAd", &ReasonSelPop::Btn_LookAd);
  type.Handler("Btn_OpenAnalyzePanel", &ReasonSelPop::Btn_OpenAnalyzePanel);
  type.Handler("Btn_GoScene", &ReasonSelPop::Btn_GoScene);
}

void ReasonSelPop::SetQuestion(const std::string& question) { m_QuestionText->SetText(question); }

void ReasonSelPop::ShowSelPop(NeedReasonPtr need, std::string held_id, std::string wrong_id, GuessMapPtr map,
                              PickAction pick, bool showAnim) {
  m_needReason = std::move(need);
  m_ReasonID = std::move(held_id);
  m_ErrReasonID = std::move(wrong_id);
  m_mapData = std::move(map);
  m_IsVerify = m_mapData && m_mapData->IsVerify;
  m_IsAlreadyVerify = m_mapData && m_mapData->IsAlreadyVerify;
  m_TitleName->SetText({});
  m_DesText->SetTextId("SYS1102");
  // Has to come before the cells are refilled, because Clear does not stop a selected cell's ring.
  ForgetSelection();
  const bool any_found = FillCandidates();
  OnSelAction = std::move(pick);
  // FillCandidates may already have run ItemSelect for the held reason, which can show this text;
  // it starts hidden on opening all the same.
  Show(m_ErrText, false);

  // The tip is for a map that was verified before, is not being verified now and holds a reason
  // other than the answer. If the cell holds "5" and the answer is "7", the else branch runs; if
  // it holds "7", the ordinary info is shown.
  if (m_IsVerify || !m_IsAlreadyVerify || m_ReasonID == m_needReason->ReasonID) {
    ShowButtons(!m_IsVerify, !m_IsVerify);
    ShowInfo();
  } else {
    ShowTip("SYS1103");
    SetActiveEvidenceBtn(true);
  }
  // Comes last so that it replaces whichever text the branches above chose.
  if (!any_found) ShowTip(kNotFoundYet);

  Show(this, true);
  // Reveal takes this path because the pop-up is already open; no guide step runs then.
  if (!showAnim) {
    isShow = true;
    return;
  }
  PopIn(m_PopTran).OnComplete(GameFactory::Ahead([this] {
    isShow = true;
    Guide();
  }));
}

// True when the player has found any of them.
bool ReasonSelPop::FillCandidates() {
  for (ReasonPopSelItem* cell : m_PopSelItems) {
    // Clear also hides the cell, so cells beyond the number of candidates stay hidden. With four
    // choices and six cells, the last two are not shown.
    cell->Clear();
    cell->OnSelAction = Guard([this](ReasonPopSelItem* item) { ItemSelect(item); });
  }
  GuessNeedReasons& need = *m_needReason;
  m_IsReasonSelectOk = false;
  bool any_found = false;
  for (std::size_t i = 0; i < std::min(need.ChoiceReasonIDS.size(), m_PopSelItems.size()); ++i) {
    const std::string& id = need.ChoiceReasonIDS[i];
    ReasonPopSelItem* cell = m_PopSelItems[i];
    const bool right = id == need.ReasonID;
    // Shown before the lookup below, so a candidate not found yet still takes up a place, with the
    // empty look from Clear.
    Show(cell, true);
    if (right) {
      cell->ShowDebugImage(need.isLookAd);
      m_ReasonOkID = id;
    }
    if (!GameDataManager::GetMissionReasonByID(id)) continue;

    any_found = true;
    cell->SetItemInfo(id);
    // Recorded before the IsInErrIds test below, and saved so that the mark does not depend on the
    // caller passing the same wrong id next time.
    if (id == m_ErrReasonID) {
      need.AddErrIDs(id);
      GameDataManager::SaveMissionGuessData();
    }
    // After a reveal every found candidate except the answer is marked wrong, tried or not.
    if (need.IsInErrIds(id) || (need.isLookAd && !right)) cell->ShowErrIcon();
    if (id == m_ReasonID) {
      m_IsReasonSelectOk = true;
      ItemSelect(cell);
    }
  }
  return any_found;
}

void ReasonSelPop::ForgetSelection() {
  if (m_SelectItem) m_SelectItem->UnSelect();
  m_SelectItem = nullptr;
}

// Serves clicks, the reason already held when the pop-up opens, and the answer after a reveal.
void ReasonSelPop::ItemSelect(ReasonPopSelItem* item) {
  ForgetSelection();
  m_SelectItem = item;
  item->Select();
  const std::string& id = item->m_ReasonID;
  const ReasonPtr reason = GameDataManager::GetMissionReasonByID(id);
  // A cell not found yet has an empty id and ends here. The confirm button is shown, but
  // Btn_SelAction turns such a cell down with a message.
  if (!reason) {
    Show(m_ErrText, false);
    ShowTip(kNotFoundYet);
    return ShowButtons(true, true);
  }
  m_TitleName->SetTextId(reason->NameID);
  m_DesText->SetTextId(reason->DescribeID);

  const bool ruled_out = GameManager::Instance().m_GameChannel == GameChannel::TapTap_Free && m_needReason->isLookAd &&
                         id != m_needReason->ReasonID;
  const bool known_wrong = ruled_out || id == m_ErrReasonID || m_needReason->IsInErrIds(id);
  Show(m_ErrText, known_wrong);
  // A known wrong reason gives (false, true): no confirm, but the video is offered. Any other
  // gives (true, true) normally and (false, false) while the map is being verified.
  ShowButtons(!known_wrong && !m_IsVerify, known_wrong || !m_IsVerify);
  ShowInfo();
}

void ReasonSelPop::SetActiveConfirmBtn(bool active) { Show(m_BtnTran, active); }

void ReasonSelPop::SetActiveEvidenceBtn(bool active) { Show(m_GetOkEvidenceBtn, active && !m_needReason->isLookAd); }

void ReasonSelPop::ShowButtons(bool confirm, bool video) {
  SetActiveConfirmBtn(confirm);
  SetActiveEvidenceBtn(video);
}

// ShowTip and ShowInfo switch the same two nodes in opposite directions, so one replaces the
// other.
void ReasonSelPop::ShowTip(const std::string& text_id) {
  m_TipText->SetTextId(text_id);
  Show(m_ErrInfoObj, true);
  Show(m_InfoObj, false);
}

void ReasonSelPop::ShowInfo() {
  Show(m_ErrInfoObj, false);
  Show(m_InfoObj, true);
}

// Runs at most one lesson per animated opening: the first in this order whose key is not done yet.
void ReasonSelPop::Guide() {
  if (!GuideDone("guide6_1")) {
    GuidePick("guide6_1", "S6109", "guide6_2");
  } else if (!GuideDone("guide7_1")) {
    GuidePick("guide7_1", "S6110", "guide7_2");
  } else if (!GuideDone("guide8_1")) {
    // Saved before the paragraph is spoken, so this lesson is not repeated if it is cut short.
    GameDataManager::SaveGuideData("guide8_1");
    script::SayUnsaved(this, "S6111", [] { Spotlight(kBackdropSpot, "ReasonSelPopMask"); });
  } else if (!GuideDone("guide8_2")) {
    GuidePick("guide8_2", {}, "guide8_3");
  }
}

// Leads from the first cell to the confirm button, with a paragraph between them unless its id is
// empty. m_PopSelItems must not be empty.
void ReasonSelPop::GuidePick(const std::string& pick_key, const std::string& paragraph_id,
                             const std::string& confirm_key) {
  const engine::Action confirm = [this, confirm_key] { Spotlight(m_BtnTran, confirm_key); };
  Spotlight(m_PopSelItems.front()->node(), pick_key, Guard([this, paragraph_id, confirm] {
              if (paragraph_id.empty()) return confirm();
              script::SayUnsaved(this, paragraph_id, confirm);
            }));
}

void ReasonSelPop::Btn_SelAction() {
  if (!OnSelAction || !m_SelectItem) return FloatText("Inq_PickFirst");
  if (m_SelectItem->m_ReasonID.empty()) return FloatText("Inq_PickFound");
  // Has to precede Btn_ClosePop, which drops both the action and the selection.
  engine::Call(OnSelAction, m_SelectItem.get());
  Btn_ClosePop();
}

void ReasonSelPop::Btn_ClosePop() {
  if (!isShow) return;
  SoundManager::PlayClick();
  isShow = false;
  OnSelAction = nullptr;
  // Closing without a selection moves the analysis window's own guide on. The test must come
  // before ForgetSelection, which would make it true every time.
  if (!m_SelectItem && !GuideDone(Window_Analyze::kCloseGuideKey)) Window_Analyze::GetWindow()->GuideCloseWindow({});
  ForgetSelection();
  Show(this, false);
  m_DesText->SetText({});
}

void ReasonSelPop::Btn_LookAd() {
  SoundManager::PlayClick();
  if (GameDataManager::Instance().IsDebugTest) {
    FloatText("Inq_DebugMode");
    return Reveal();
  }
  GameFactory::ShowRewardAd(Guard([this](bool /*rewarded*/) { Reveal(); }));
}

void ReasonSelPop::Reveal() {
  // Set before ShowSelPop refills the cells, because the error marks, the debug mark and the video
  // button all read it. The loop below then selects the answer; if the player has not found it,
  // its cell has an empty id and nothing is selected.
  m_needReason->isLookAd = true;
  GameDataManager::SaveMissionGuessData();
  ShowSelPop(m_needReason, m_ReasonID, m_ErrReasonID, m_mapData, OnSelAction, false);
  for (ReasonPopSelItem* cell : m_PopSelItems) {
    if (cell->m_ReasonID == m_needReason->ReasonID) ItemSelect(cell);
  }
  GameAnalysis::VideoGuessReason();
}

void ReasonSelPop::Btn_OpenAnalyzePanel() {
  if (!isShow) return;
  if (!GameDataManager::IsMissionClueAnalyzeAll()) Window_Analyze::GetWindow()->OpenFirstClue();
  Btn_ClosePop();
}

void ReasonSelPop::Btn_GoScene() {
  // Tested here as well as in Btn_ClosePop; otherwise a click during the opening animation would
  // close the analysis window and leave the pop-up up.
  if (!isShow) return;
  Window_Analyze::CloseWindow_Analyze();
  Btn_ClosePop();
}
