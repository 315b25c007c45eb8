/*
 * Runs the deduction map of one guess: it restores saved picks, takes new ones, judges the whole
 * map and plays the dialogue that follows. Open gathers the widgets and matches the saved entries
 * to them. A tapped cell opens the selection pop-up, and the pick is placed, saved and counted
 * towards the verify button. Verify plays an animation, Check compares the cells and saves the
 * result, and a remark leads to AfterSuccess or back to the map. IsVerifyOver stays true along
 * that chain, and each way out of it must clear it.
 */
#include "investigation/deduction/guess_reason_map.h"

#include <algorithm>
#include <array>

#include "core/log.h"
#include "game/game_data_manager.h"
#include "game/language_manager.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/closecase/close_case_panel.h"
#include "investigation/deduction/guess_reason_panel.h"
#include "investigation/deduction/map_widgets.h"
#include "investigation/deduction/reason_sel_pop.h"
#include "investigation/deduction/verify_animation.h"
#include "investigation/inquiry_support.h"
#include "investigation/window_chat.h"
#include "investigation/window_unlock_tip.h"
#include "missions/mission_manager.h"
#include "missions/room_names.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"
#include "ui/guide.h"

using namespace inquiry;

namespace {

constexpr std::array kSuccessRemarks{"S6069", "S6070", "S6071", "S6072", "S6062", "S6063", "S6064"};
constexpr std::array kFailureRemarks{"SA1065", "SA1066", "SA1067"};
// Saved when the first success in Mission1 starts the guide to close the window, so that guide
// isn't started again by a later success.
constexpr const char* kFirstVerifiedKey = "分析窗口关闭2";
constexpr const char* kVerifyButtonKey = "猜想验证按钮";

// Holds a Ref, which turns null when its map is destroyed, so Instance doesn't return a dead map.
engine::Ref<GuessReasonMap>& LastMap() { return engine::Global<engine::Ref<GuessReasonMap>>(); }

bool AllVerified(std::initializer_list<const char*> guesses) {
  return std::ranges::all_of(guesses, GameDataManager::IsMissionGuessVerify);
}

// The dialogue that the maps verified so far have earned, or null.
const char* EarnedParagraph() {
  // The first match wins, and MissionVerify tests just that one for having been seen. A seen S6151
  // therefore doesn't fall through to the checks below.
  if (AllVerified({"G4005"})) return "S6151";
  if (GameDataManager::IsNowMission5() &&
      AllVerified({"G5001", "G5002", "G5003", "G5004", "G5005", "G5006", "G5007"})) {
    return "S6174";
  }
  if (GameDataManager::IsNowMission(MissionName::Mission9) && AllVerified({"G9004"})) return "S9024";
  return nullptr;
}

// Needs the analysis window and its case-closing tab to be loaded.
CloseCasePanel* Tab() { return Window_Analyze::GetWindow()->m_CloseCasePanel->Get<CloseCasePanel>(); }

}  // namespace

GuessReasonMap* GuessReasonMap::Instance() { return LastMap(); }

void GuessReasonMap::OnConstructed() { LastMap() = this; }

void GuessReasonMap::Open(GuessPtr guess, ReasonSelPop* pop) {
  m_GuessInfo = std::move(guess);
  m_Pop = pop;
  // Must come before the saved entries are read, as they are matched to the cells gathered here,
  // and before the root's Click, which needs its handler.
  GetReasonItem();
  m_GuessMapItemData = GameDataManager::GetMissionGuessMapDataByID(m_GuessInfo->GuessID);
  if (m_GuessMapItemData) {
    for (const GRMapInfo& entry : m_GuessMapItemData->GRMapInfoList) {
      // An entry is keyed by the cell's right answer and holds the player's pick. With ReasonID
      // "A" and RightReasonID "B", reason A goes into the cell whose answer is B.
      ReasonMapItem* cell = GetMapItemByIndex(entry.RightReasonID);
      if (!cell) continue;
      // The id goes in before the error mark: SetReasonId hides the mark when the id changes, and
      // ShowErrIcon records the current id as the wrong one.
      cell->SetReasonId(entry.ReasonID);
      if (entry.IsShowErrTip) cell->ShowErrIcon();
    }
    if (m_SelReasonNode) m_SelReasonNode->VerifyIconVisiable(false);
  }
  // Selects the root without a click sound. This reaches OnNodeClick, which uses
  // m_GuessReasonPanel, so the panel has to set that before it calls Open.
  if (m_SelReasonNode) m_SelReasonNode->Click();
  UpdateActionBtn();

  if (GameDataManager::IsNowMission(MissionName::Mission1) && !GuideDone("推论1")) {
    script::Say(this, "S6108", [this] { SpotlightCell(0, "推论1"); });
  }
  // The game may have been stopped between a verification and its dialogue.
  MissionVerify();
}

void GuessReasonMap::GetReasonItem() {
  // The same map can be opened again, and without this its cells would be listed twice.
  m_ReasonItems.clear();
  for (engine::Node* child : node()->Children()) {
    if (auto* cell = child->Get<ReasonMapItem>()) {
      cell->OnClickAction = Guard([this](ReasonMapItem* item) { ReasonItemClick(item); });
      // Cells are kept in child order, and nodes between them take no index. SpotlightCell's
      // numbers count along this list.
      m_ReasonItems.emplace_back(cell);
    } else if (auto* root = child->Get<ReasonNode>()) {
      root->OnClickAction = Guard([this](ReasonNode* item) { OnNodeClick(item); });
      m_SelReasonNode = root;
    } else if (auto* note = child->Get<ReasonNodeLv2>()) {
      note->OnClickAction = Guard([this](ReasonNodeLv2* item) { OnNodeLv2Click(item); });
    }
  }
}

ReasonMapItem* GuessReasonMap::GetMapItemByIndex(const std::string& right_reason_id) const {
  const auto found =
      std::ranges::find(m_ReasonItems, right_reason_id, [](const auto& cell) { return cell->RightReason(); });
  return found == m_ReasonItems.end() ? nullptr : found->get();
}

void GuessReasonMap::OnNodeClick(ReasonNode* root) {
  if (m_SelReasonNodeLv2) m_SelReasonNodeLv2->UnSelect();
  m_SelReasonNode = root;
  m_GuessReasonPanel->ShowGuessInfo();
}

void GuessReasonMap::OnNodeLv2Click(ReasonNodeLv2* note) {
  // The tapped note has already lit itself, so unselecting it here would put out its highlight
  // when it is tapped twice.
  if (m_SelReasonNodeLv2 && m_SelReasonNodeLv2 != note) m_SelReasonNodeLv2->UnSelect();
  if (m_SelReasonNode) m_SelReasonNode->UnSelect();
  m_SelReasonNodeLv2 = note;
  m_GuessReasonPanel->ShowReasonInfo(note->ID);
}

void GuessReasonMap::UpdateActionBtn() {
  const GuessMapPtr& saved = m_GuessMapItemData;
  // Returns before SetActionBtnEnabled, which hides the stamp that a verified map must keep.
  if (saved && saved->IsVerify) return m_GuessReasonPanel->SetActionBtnActive(false, false);
  // By the cells, as a save older than a change to the case can hold entries for cells that are gone.
  const bool full = std::ranges::none_of(m_ReasonItems, [](const auto& cell) { return cell->m_ReasonId.empty(); });
  // One empty cell is enough to disable the button: two filled out of three isn't full.
  if (full) m_GuessReasonPanel->SetActionBtnActive(true, false);
  m_GuessReasonPanel->SetActionBtnEnabled(full);
}

NeedReasonPtr GuessReasonMap::NeedOf(const ReasonMapItem& item) const {
  const auto& needs = m_GuessInfo->GuessNeedReasons;
  const auto found = std::ranges::find(needs, item.RightReason(), &GuessNeedReasons::ReasonID);
  // The distance from the start is the need's index: a match on the second entry gives 1.
  if (found != needs.end()) return NeedReasonAt(m_GuessInfo, found - needs.begin());
  Log::e("猜想ID=" + m_GuessInfo->GuessID + ",猜想配置错误,没有对应的线索 线索ID=" + item.m_RightReasonID);
  // With no matching need, the cell's own index is used instead. That can still give null, so
  // ReasonItemClick tests the result.
  return NeedReasonAt(m_GuessInfo, item.m_Index);
}

void GuessReasonMap::ReasonItemClick(ReasonMapItem* item) {
  const NeedReasonPtr need = NeedOf(*item);
  if (!need) return;
  // Runs later, when a candidate is picked. The cell is filled and the map saved before
  // UpdateActionBtn, which reads both the cells and the saved record.
  const auto place = Guard([this, item, need](ReasonPopSelItem* candidate) {
    item->SetReasonIdAin(candidate->m_ReasonID);
    SaveMap(candidate->m_ReasonID, need->ReasonID);
    UpdateActionBtn();
    GuideAfterPick();
  });
  m_Pop->SetQuestion(item->m_QuestionText->GetText());
  // Passes the current pick and the last one found wrong, along with the saved map, so the pop-up
  // has them when it lists the candidates.
  m_Pop->ShowSelPop(need, item->m_ReasonId, item->m_ErrReasonID, m_GuessMapItemData, place, true);
}

void GuessReasonMap::SaveMap(const std::string& reason_id, const std::string& right_reason_id) {
  const std::string& guess_id = m_GuessInfo->GuessID;
  GuessMapPtr map = GameDataManager::GetMissionGuessMapDataByID(guess_id);
  if (!map) {
    map = std::make_shared<GuessReasonMapItem>();
    map->GusesID = guess_id;
  }
  // Each cell has one entry. Picking A and then C for the cell whose answer is B leaves a single
  // entry with ReasonID C.
  if (GRMapInfo* entry = map->GetGRMapInfoByRightID(right_reason_id)) {
    entry->ReasonID = reason_id;
    // The mark belonged to the earlier pick, and would otherwise come back on the new one at the
    // next Open.
    entry->IsShowErrTip = false;
  } else {
    map->GRMapInfoList.push_back({.ReasonID = reason_id, .RightReasonID = right_reason_id});
  }
  GameDataManager::AddGuessMap(map);
  // A new map was stored as a copy.
  m_GuessMapItemData = GameDataManager::GetMissionGuessMapDataByID(guess_id);
}

// Each pick advances the tutorial by at most one step, the first that isn't done. Open has already
// pointed at cell 0, so these steps go on with cells 1 and 2.
void GuessReasonMap::GuideAfterPick() {
  if (!GuideDone("guide7")) {
    SpotlightCell(1, "guide7");
  } else if (!GuideDone("guide8")) {
    SpotlightCell(2, "guide8");
  } else if (!GuideDone(Window_Analyze::kCloseGuideKey)) {
    Window_Analyze::GetWindow()->GuideCloseWindow({});
  } else if (!GuideDone(kVerifyButtonKey)) {
    Spotlight(m_GuessReasonPanel->m_ActionBtnObj->node(), kVerifyButtonKey);
  }
}

void GuessReasonMap::UpdateMap() {
  // The extra key lets this replay the spotlight on the third cell once, whether or not "guide8"
  // itself is done.
  if (GuideDone("guide8_5")) return;
  GameDataManager::SaveGuideData("guide8_5");
  SpotlightCell(2, "guide8");
}

void GuessReasonMap::SpotlightCell(std::size_t index, const std::string& key) {
  // A map with two cells ignores index 2.
  if (index < m_ReasonItems.size()) Spotlight(m_ReasonItems[index]->node(), key);
}

void GuessReasonMap::Verify() {
  // Set before the animation, as Check doesn't run until that ends.
  IsVerifyOver = true;
  PlayEffect(SoundName::validationimg_e);
  VerifyAnimation::Instance()->ShowAinmation(Guard([this] { Check(); }));
}

void GuessReasonMap::Check() {
  // Relies on a saved map being there: a filled cell got its reason from one, or from a pick that
  // SaveMap stored.
  GuessReasonMapItem& saved = *m_GuessMapItemData;
  bool right = true;
  std::string wrong_names;
  for (ReasonMapItem* cell : m_ReasonItems) {
    if (cell->m_ReasonId == cell->RightReason()) {
      cell->HideErrIcon();
      continue;
    }
    right = false;
    cell->ShowErrIcon();
    // Each wrong pick that is found adds its name and a comma, so two give "X,Y,". The failure
    // remark receives this text.
    if (const ReasonPtr placed = GameDataManager::GetReasonById(cell->m_ReasonId)) {
      wrong_names += LanguageManager::GetText(placed->NameID) + ",";
    }
    // Saved with the entry, so that Open can show the mark again.
    if (GRMapInfo* entry = saved.GetGRMapInfoByRightID(cell->RightReason())) entry->IsShowErrTip = true;
  }
  // IsVerify needs every cell to be right, while IsAlreadyVerify records any attempt. Both are
  // saved before the dialogue, so stopping the game during it keeps the result.
  if (right) saved.IsVerify = true;
  saved.IsAlreadyVerify = true;
  GameDataManager::SaveMissionGuessMapData();

  if (right) {
    PlayEffect(SoundName::GuessSuc_e);
    Window_Chat::OpenWindow()->StartChat(std::string(), OneOf(kSuccessRemarks),
                                         Guard([this](const std::string&) { AfterSuccess(); }));
    GameAnalysis::SetPoint(saved.GusesID);
  } else {
    PlayEffect(SoundName::validatfail_e);
    Window_Chat::OpenWindow()->StartChat(wrong_names, OneOf(kFailureRemarks), Guard([this](const std::string&) {
                                           Window_UnLockTip::OpenWindow()->ShowVerifyErrTip({});
                                           IsVerifyOver = false;
                                         }));
    GameAnalysis::VerifyError(EventParameters{{"猜想ID:", saved.GusesID}});
  }
}

void GuessReasonMap::AfterSuccess() {
  m_GuessReasonPanel->SetActionBtnActive(false, true);
  // Without a follow-up the run ends here; with one, PlayFollowUp clears the flag after the
  // dialogue.
  if (!StartFollowUp()) IsVerifyOver = false;
}

// True when a dialogue has started.
bool GuessReasonMap::StartFollowUp() {
  if (GameDataManager::IsNowMission(MissionName::Mission1) && !GuideDone(kFirstVerifiedKey)) {
    GameDataManager::SaveGuideData(kFirstVerifiedKey);
    Window_Analyze::GetWindow()->GuideCloseWindow([] {
      Tab()->ShowCards(true);
      GameDataManager::SaveGuideData("GuideOK");
    });
    // False although a guide has started, because no dialogue is running that would clear
    // IsVerifyOver.
    return false;
  }
  const std::string& guess_id = m_GuessInfo->GuessID;
  if (guess_id == "G1002") {
    script::MarkDone("OKGuess_" + guess_id);
    PlayFollowUp("S6067", [this] {
      // Two steps in a row: the page's close button first, then the button that closes the case.
      Guide::Instance()->InitClick(m_GuessReasonPanel->node()->Find("Btn_close"), "guide9",
                                   [] { Guide::Instance()->InitClick(Tab()->m_CloseCaseBtn, "m_ActionBtnTran"); });
    });
    return true;
  }
  // Works in either order: whichever of the two is verified second finds both done, as Check has
  // already saved it.
  if ((guess_id == "G3001" || guess_id == "G3005") && AllVerified({"G3001", "G3005"}) && !script::Seen("SS2014")) {
    PlayFollowUp("SS2014", [] { MissionManager::Instance().OpenPanelByNameNoAnim(rooms::kCorridor); });
    return true;
  }
  return MissionVerify();
}

bool GuessReasonMap::MissionVerify() {
  const char* paragraph = EarnedParagraph();
  // Open and StartFollowUp both come here, so the seen test keeps a reopened map from repeating
  // the dialogue.
  if (!paragraph || script::Seen(paragraph)) return false;
  PlayFollowUp(paragraph);
  return true;
}

void GuessReasonMap::PlayFollowUp(const std::string& paragraph_id, engine::Action then) {
  script::Say(this, paragraph_id, [this, then = std::move(then)] {
    // Cleared before the next action, which then finds the map idle.
    IsVerifyOver = false;
    engine::Call(then);
  });
}
