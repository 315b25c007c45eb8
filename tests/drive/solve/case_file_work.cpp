/*
 * Works through the case file window one step at a time. Move looks at what is open and picks the
 * step: pop-ups and the reasoning map first, then clues, new roles, provable guesses and at last
 * the closing of the case. The two maps carry memory between calls: attempts_ counts tries so that
 * a stuck item is given up, and intended_ holds the reason planned for a cell, shared by WorkOnMap
 * and PickReason.
 */
#include <fmt/format.h>

#include <algorithm>

#include "drive/solve/moves.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "investigation/analysis/analyze_item.h"
#include "investigation/analysis/analyze_panel.h"
#include "investigation/analysis/ask_item.h"
#include "investigation/analysis/clue_item.h"
#include "investigation/analysis/quick_analy_pop.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/closecase/close_case_panel.h"
#include "investigation/deduction/guess_pops.h"
#include "investigation/deduction/guess_reason_map.h"
#include "investigation/deduction/guess_reason_panel.h"
#include "investigation/deduction/map_widgets.h"
#include "investigation/deduction/reason_sel_pop.h"

namespace solve {
namespace {

using Data = GameDataManager;

constexpr int kMostAttempts = 3;
constexpr double kWrongReasonChance = 0.08;
constexpr double kWaitOutChance = 0.15;
constexpr char kClosing[] = "closing";

// A clue is done once it is analysed and viewed. One that also calls for asking stays open until
// that is done, but not while its role is absent from the mission.
bool NeedsWork(const Clue& clue) {
  if (clue.StateAnalyze < 1 || !clue.IsView) return true;
  return clue.AnalyzeOrAsk == Clue::kAsk && clue.StateAsk < 1 && Data::GetMissionRoleByID(clue.RoleID);
}

// A guess can be proved while it is unverified and every reason it needs is held.
bool CanProve(const GuessDataInfo& guess) {
  return !Data::IsMissionGuessVerify(guess.GuessID) &&
         std::ranges::all_of(guess.GuessNeedReasons,
                             [](const auto& cell) { return Data::GetMissionReasonByID(cell.ReasonID) != nullptr; });
}

bool ShowTab(Screen& screen, int tab) { return screen.Tap(fmt::format("Btn_Toggle_Sel({})", tab)); }

}  // namespace

bool CaseFileWork::Tried(const std::string& what) const {
  // Looked up with find, so that asking adds no entry. After three tries the item is passed over
  // from then on.
  const auto found = attempts_.find(what);
  return found != attempts_.end() && found->second >= kMostAttempts;
}

std::string CaseFileWork::NextClue() const {
  // The first open clue in list order wins, and an empty ID means that there is none.
  for (const CluePtr& clue : Data::GetMissionClues()) {
    if (NeedsWork(*clue) && !Tried(clue->ID)) return clue->ID;
  }
  return {};
}

std::string CaseFileWork::NextGuess() const {
  for (const GuessPtr& guess : Data::GetMissionGuess()) {
    if (CanProve(*guess) && !Tried(guess->GuessID)) return guess->GuessID;
  }
  return {};
}

bool CaseFileWork::HasWork(bool readyToClose) const {
  return !NextClue().empty() || !NextGuess().empty() ||
         (readyToClose && GameFactory::CanCloseCase() && !Tried(kClosing));
}

bool CaseFileWork::Move(Screen& screen, bool readyToClose) {
  const auto* file = screen.Inside<Window_Analyze>();
  if (!file) return false;
  if (screen.Inside<QuickAnalyPop>()) return screen.Tap("Btn_QuickcComplete") || screen.Wait(1);
  // The picker is asked for before the map, because tapping a cell of the map leads to it.
  if (screen.Inside<ReasonSelPop>()) return PickReason(screen);
  if (screen.Inside<GuessItemPop>()) return screen.Tap("Btn_ActionClick") || screen.Wait(1);
  if (screen.Inside<GuessReasonPanel>()) return WorkOnMap(screen);

  if (const std::string clue = NextClue(); !clue.empty()) {
    if (file->toggleIndex != Window_Analyze::kCluesTab) return ShowTab(screen, Window_Analyze::kCluesTab);
    return WorkOnClue(screen, clue);
  }
  const RecordList<RoleInfo> roles = Data::GetMissionRole();
  const auto stranger = std::ranges::find_if(roles, [](const RolePtr& role) { return role->isNew; });
  if (stranger != roles.end() && !Tried("roles")) {
    if (file->toggleIndex != Window_Analyze::kRolesTab) return ShowTab(screen, Window_Analyze::kRolesTab);
    ++attempts_["roles"];
    // The distance from the start is the index in the button's name: the third role gives
    // Btn_Click(2). All new roles share one count of tries.
    return screen.Tap(fmt::format("Btn_Click({})", stranger - roles.begin()), file);
  }
  if (!HasWork(readyToClose)) return screen.Leave(file);
  if (file->toggleIndex != Window_Analyze::kCloseCaseTab) return ShowTab(screen, Window_Analyze::kCloseCaseTab);

  const std::string guess = NextGuess();
  // No clue is left here and HasWork was true, so an empty guess means that the case can be
  // closed. The try is counted before the tap, whether or not the tap succeeds.
  ++attempts_[guess.empty() ? kClosing : guess];
  for (const CloseCaseItem* card : file->node()->GetAllInChildren<CloseCaseItem>()) {
    if (card->m_GuessInfo && card->m_GuessInfo->GuessID == guess) return screen.Reach(card->node());
  }
  // A guess granted while the tab was open has no card yet.
  return guess.empty() ? screen.Tap("Btn_StartCloseCase") : ShowTab(screen, Window_Analyze::kCluesTab);
}

bool CaseFileWork::WorkOnClue(Screen& screen, const std::string& id) {
  const engine::Node* file = Window_Analyze::GetWindow()->node();
  const auto* panel = file->GetInChildren<AnalyzePanel>();
  const CluePtr clue = Data::GetMissionClue(id);
  const ClueItem* selected = panel->m_NowSelectClue;
  // The clue has to be selected before it can be worked on, and selecting it does not count as a
  // try. If it has no cell, the roles tab is shown, and the next Move finds the wrong tab open and
  // returns to the clues.
  if (!selected || !selected->m_Info || selected->m_Info->ID != id) {
    for (const ClueItem* cell : panel->m_ClueItems) {
      if (cell->m_Info && cell->m_Info->ID == id) return screen.Reach(cell->node());
    }
    return ShowTab(screen, Window_Analyze::kRolesTab);
  }
  ++attempts_[id];
  // With the analysis done, what is left is asking or viewing.
  if (clue->StateAnalyze >= 1) return screen.Tap("Btn_Click", panel->m_AskObj) || screen.Wait(1);
  if (!clue->IsAnalyze) return screen.Tap("Btn_BtnClick");
  if (!screen.Chance(kWaitOutChance)) return screen.Tap("Btn_SpeedClick");
  // Now and then the analysis is waited out instead of sped up, with one second to spare beyond
  // its time.
  screen.driver.Away(clue->AnalyzeTime + 1);
  return true;
}

bool CaseFileWork::WorkOnMap(Screen& screen) {
  const auto* page = screen.Inside<GuessReasonPanel>();
  const GuessReasonMap* map = page->m_GuessReasonMap;
  // This also closes the map after a successful proof, as a verified guess can no longer be
  // proved.
  if (!map || !CanProve(*map->m_GuessInfo)) return screen.Tap("Btn_Close", page);

  for (const ReasonMapItem* cell : map->m_ReasonItems) {
    const std::string right = cell->RightReason();
    // An existing plan is kept, so the chance of a deliberate mistake is drawn once, when the
    // reason is first met.
    const auto [plan, isNew] = intended_.try_emplace(right, right);
    if (isNew && cell->m_ReasonId.empty() && screen.Chance(kWrongReasonChance)) {
      const auto& cells = map->m_GuessInfo->GuessNeedReasons;
      for (const std::string& other : std::ranges::find(cells, right, &GuessNeedReasons::ReasonID)->ChoiceReasonIDS) {
        // The loop runs on, so the last wrong choice that the player holds is taken. With none
        // held the plan stays right.
        if (other != right && Data::GetMissionReasonByID(other)) plan->second = other;
      }
    }
    // One cell is dealt with per call; the picker it opens is handled by the next Move.
    if (cell->m_ReasonId != plan->second) return screen.Tap(cell->node());
  }
  // All cells match the plan now. Setting the plans right before verifying makes a mistake last
  // for one attempt: with B planned for A, B is verified, and the next call finds B where A is
  // wanted and taps that cell.
  for (auto& [right, intended] : intended_) intended = right;
  return screen.Tap("Btn_Verify");
}

bool CaseFileWork::PickReason(Screen& screen) {
  const auto* picker = screen.Inside<ReasonSelPop>();
  const std::string& right = picker->m_needReason->ReasonID;
  // If the map has made no plan for this cell, the right reason is planned here.
  const std::string& wanted = intended_.try_emplace(right, right).first->second;
  if (picker->m_SelectItem && picker->m_SelectItem->m_ReasonID == wanted) {
    if (screen.Tap("Btn_SelAction")) return true;
    // The planned reason could not be confirmed, so the plan goes back to the right one and the
    // picker is closed.
    intended_[right] = right;
  } else {
    for (const ReasonPopSelItem* candidate : picker->m_PopSelItems) {
      if (candidate->m_ReasonID == wanted) return screen.Tap(candidate->node());
    }
  }
  return screen.Tap("Btn_ClosePop", picker);
}

}  // namespace solve
