/*
 * Plays the closing confrontation one move per call, dealing with whatever pops up over it before
 * choosing an answer. The choice stays in answer_ across calls, since stepping through roles or
 * scrolling to a card can take several moves, and an empty answer_ means that none is chosen yet.
 * fumbled_ keeps the flows that have had their one chance of a deliberate mistake.
 */
#include "drive/solve/moves.h"
#include "game/game_data_manager.h"
#include "investigation/closecase/choose_role.h"
#include "investigation/closecase/close_case_pops.h"
#include "investigation/closecase/flow_banners.h"
#include "investigation/closecase/flow_cards.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/deduction/guess_pops.h"

namespace solve {
namespace {

constexpr double kWrongAnswerChance = 0.15;
constexpr double kPayChance = 0.5;

std::vector<std::string> Offered(const Window_CloseCase& window) {
  std::vector<std::string> ids;
  if (window.m_NowFlow.AsksForCulprit()) {
    for (const RolePtr& role : window.m_chooseRole->m_RoleList) {
      // Leaving this role out keeps a random pick from landing on it, and can leave the list
      // empty.
      if (role->ID != "Role1006") ids.push_back(role->ID);
    }
  } else {
    for (const auto* card : window.node()->GetAllInChildren<WindowCloseCaseItem>()) ids.push_back(card->m_GueesID);
  }
  return ids;
}

}  // namespace

bool Closing::Move(Screen& screen) {
  const auto* window = screen.Inside<Window_CloseCase>();
  if (!window) return false;

  if (const auto* revival = screen.Inside<VideoGoPop>()) {
    // The next choice starts afresh; a flow already in fumbled_ then gets its right answer.
    answer_.clear();
    const bool pays = GameDataManager::Gold() >= revival->m_ResurgenceGold && screen.Chance(kPayChance);
    return screen.Tap("Btn_GoCloseCase") || (pays && screen.Tap("Btn_Glod")) || screen.Tap("Btn_WatchVideo") ||
           screen.Leave(revival);
  }
  if (screen.Inside<CloseCaseExitPop>()) return screen.Tap("ClosePop");
  const auto* chosen = screen.Inside<GuessInfoPop>();
  if (chosen || screen.Inside<ChooseRolePop>()) {
    answer_.clear();
    return chosen ? screen.Tap("Btn_Click", chosen) : screen.Tap("Btn_RoleSure");
  }

  const auto* lineUp = screen.Inside<ChooseRole>();
  if (!lineUp && !screen.Inside<WindowCloseCaseItem>()) {
    // Neither roles nor cards can be reached, so this moves the scene along. Wait returns true, so
    // even a pause counts as a move.
    return screen.Tap(window->m_CloseCaseSucAnim->node()) || screen.Tap("Btn_ContentClick", window) || screen.Wait(0.5);
  }
  if (answer_.empty()) {
    answer_ = window->m_NowFlow.GuessID;
    const std::vector<std::string> offered = Offered(*window);
    // The flow is recorded even if no mistake follows, so a retry is never wrong on purpose.
    const bool firstTry = fumbled_.insert(window->m_NowFlow.FlowID).second;
    // The pick may still hit the right answer: with it among four cards, mistakes come at 0.15 *
    // 3/4, about 11 percent.
    if (firstTry && !offered.empty() && screen.Chance(kWrongAnswerChance))
      answer_ = offered[screen.Pick(offered.size())];
  }
  if (lineUp) {
    // Roles are stepped through one tap per call until the current one matches.
    return screen.Tap(lineUp->m_RoleList.at(lineUp->m_NowRoleIndex)->ID == answer_ ? "Btn_SureRole" : "Btn_NextRole");
  }
  for (const auto* card : window->node()->GetAllInChildren<WindowCloseCaseItem>()) {
    if (card->m_GueesID == answer_) return screen.Reach(card->node());
  }
  // No card carries this answer, so it is dropped and the next call reads the flow again.
  answer_.clear();
  return false;
}

}  // namespace solve
