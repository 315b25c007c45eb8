/*
 * Plays whole cases in a loop: Settle waits for a steady screen, the album records it, the goal is
 * tested, NoteProgress checks for a standstill, and Move makes one move. Move picks a handler by
 * what is on screen and passes rooms on to MoveInOffice or MoveInCase. idleMoves_ ties these
 * together: it counts rounds since Progress last changed, decides when the case file is looked at
 * and when a case may be closed, and ends a hopeless run with an exception.
 */
#include "drive/solve/player.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/fields.h"
#include "game/game_data_manager.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/detective_room_panel.h"
#include "investigation/window_case_back.h"
#include "investigation/window_chat.h"
#include "investigation/window_common.h"
#include "investigation/window_unlock_tip.h"
#include "missions/mission_base.h"
#include "missions/mission_manager.h"
#include "ui/guide.h"
#include "ui/windows/window_end.h"
#include "ui/windows/window_gift.h"
#include "ui/windows/window_start.h"

namespace solve {
namespace {

using Data = GameDataManager;

constexpr int kLastCase = 10;
constexpr int kMostIdleMoves = 600;
// A person waits for a screen to hold still, and scripts rely on it: many start their next step after up to a second.
constexpr double kGlance = 0.2;
// The first look only sets the comparison, so a steady screen takes seven looks 0.2 seconds apart,
// 1.4 seconds in all.
constexpr int kGlancesToSettle = 6;
constexpr int kMostGlances = 40;
constexpr double kCaseFileChance = 0.25;

// Changes whenever the game has moved on.
std::string Progress() {
  // Until the data is loaded the print stays empty, so loading itself counts as progress.
  if (!Data::Instance().IsGameDataInit) return {};
  const Data& data = Data::Instance();
  const auto* closing = engine::FindComponent<Window_CloseCase>();
  std::string print =
      fmt::format("{} {} {} {} {} {} {} {} {} {}", FinishedCases(), data.m_MissionDataFileName,
                  data.m_MissionDataDic.size(), data.m_GuideDic.size(), data.m_GuideDic2.size(),
                  data.m_ChatDataDic ? data.m_ChatDataDic->size() : 0, Data::GetMissionGuess().size(),
                  Data::GetMissionVerifyMapData().size(), Data::Tickets(), closing ? closing->m_FlowIndex : -1);
  // The counts above would miss a clue that changes state without any being added.
  for (const CluePtr& clue : Data::GetMissionClues())
    print += fmt::format(" {}{}{}", clue->StateAnalyze, clue->StateAsk, clue->IsView);
  return print;
}

// The room, and the close-up over it, that a player is in: what an author looks for first when a case gets stuck.
std::string Whereabouts() {
  const MissionManager& missions = MissionManager::Instance();
  std::string place;
  // The last live entry wins.
  for (const auto& room : missions.m_PanelCloseStacks) {
    if (room) place = room->node()->Path();
  }
  if (place.empty() && missions.m_MissionNow) place = missions.m_MissionNow->node()->Path();
  for (const auto& pop : missions.m_OpenedPops) {
    if (pop) place += " under " + pop->node()->name;
  }
  return place.empty() ? "" : " in " + place;
}

}  // namespace

int FinishedCases() {
  // The setting itself, since during a review LastMission is the reviewed chapter.
  return static_cast<int>(engine::ParseInteger(Data::GetSetttingData("LastMission", "0")).value_or(0));
}

void SkipCases(Driver& driver, int cases) {
  constexpr double kStartUpSeconds = 2;
  driver.Wait(kStartUpSeconds);
  // The start-up wait above happens even when nothing is to be skipped.
  if (cases <= 0) return;
  Data::SetIsNarrativeOk(true);
  Data::SetIsCloseCaseOK_1(true);
  Data::SaveGuideData("GuideOK");
  Data::SaveSetting("ShowGuideHP", "1");
  // For three cases this sets Mission1Finish to Mission3Finish, and the last mission to 3.
  for (int number = 1; number <= cases; ++number) Data::SaveSetting(fmt::format("Mission{}Finish", number), "1");
  Data::SetLastMission(cases);
}

// One seed in four closes a case as soon as it can.
Player::Player(Driver& driver, Album& album)
    : screen_(driver), album_(album), patience_(driver.Seed() % 4 == 0 ? 0 : 60) {}

bool Player::Solve(int cases, int taps, std::string_view until) {
  return PlayUntil(
      [&] {
        // Tested before the case count, so the target can end the run in the middle of a case.
        if (!until.empty() && screen_.FindPath(until)) return true;
        if (FinishedCases() < cases) return false;
        // After the last case no higher-numbered mission can show that it is over, so its final
        // chat and the screen that follows are awaited instead.
        if (cases >= kLastCase)
          return Data::GetWatchChatData("SA10024") &&
                 (screen_.Inside<Window_End>() || screen_.Inside<DetectiveRoomPanel>());
        const MissionBase* open = MissionManager::Instance().m_MissionNow;
        // A finished case may still be playing its last scene. With three cases wanted, this holds
        // once no mission is open or the open one is number 4 or later.
        return !open || MissionNumber(open->m_MissionName) > cases;
      },
      taps);
}

void Player::Review(int caseNumber) {
  // While this is set, the office leads to the review window and Move picks the case there.
  reviewing_ = caseNumber;
  PlayUntil([] { return Data::Instance().isCaseBackGame && MissionManager::Instance().m_MissionNow; }, kNoLimit);
  // Cleared once the case is open, so that it is played like any other and not chosen again on the
  // way out.
  reviewing_ = 0;
  PlayUntil([&] { return !Data::Instance().isCaseBackGame || screen_.Inside<DetectiveRoomPanel>(); }, kNoLimit);
}

bool Player::PlayUntil(const std::function<bool()>& done, int taps) {
  const int tapsBefore = screen_.driver.Taps();
  idleMoves_ = 0;
  // Rounds that add no taps are not limited here but by the idle count in NoteProgress.
  while (screen_.driver.Taps() - tapsBefore < taps) {
    const bool canAct = Settle();
    album_.Record(screen_.driver);
    // The goal is tested only when something can be tapped, so a fade or a loading screen cannot
    // end the run.
    if (canAct && done()) return true;
    NoteProgress();
    if (!canAct || !Move()) screen_.Wait(kGlance);
  }
  return false;
}

void Player::NoteProgress() {
  if (std::string now = Progress(); now != progress_) {
    // New progress clears what the case file and the explorer have tried, because refused attempts
    // may now succeed.
    progress_ = std::move(now);
    idleMoves_ = 0;
    caseFile_.ForgetAttempts();
    explorer_.ForgetAttempts();
  }
  // Counts every round, waits included, and runs after the reset, so Move sees 1 in the round that
  // brought progress.
  if (++idleMoves_ > kMostIdleMoves)
    throw std::runtime_error("no progress on this screen" + Whereabouts() + ": " + screen_.Describe());
}

bool Player::Settle() {
  std::string seen;
  // A screen that never holds still is given up on after 40 glances, about 8 seconds, and played
  // as it is.
  for (int glances = 0, still = 0; glances < kMostGlances && still < kGlancesToSettle; ++glances) {
    screen_.Look();
    const bool talking = screen_.Inside<Window_Chat>() || screen_.Find("Btn_ContentClick");
    // Dialogue need not hold still; one glance's wait is enough for it.
    if (talking && glances > 0) break;
    std::string now = screen_.Describe();
    still = now == seen ? still + 1 : 0;
    seen = std::move(now);
    screen_.Wait(kGlance);
  }
  // The last wait may have changed the screen, so the targets are read again for the move.
  screen_.Look();
  return !screen_.Targets().empty();
}

// The order of the checks decides: Inside finds a window wherever its targets lie in the stack, so
// the first that fits wins, even if another is in front.
bool Player::Move() {
  if (const auto* chat = screen_.Inside<Window_Chat>()) return screen_.Tap(chat->node());
  if (const auto* spotlight = screen_.Inside<Guide>()) return screen_.Tap(spotlight->node());
  if (PayOrDismiss(screen_)) return true;
  if (const auto* notice = screen_.Inside<Window_UnLockTip>())
    return screen_.Tap("Btn_CloseTip") || screen_.Leave(notice);
  if (screen_.Inside<Window_CloseCase>()) return closing_.Move(screen_);
  if (screen_.Inside<Window_Analyze>()) return caseFile_.Move(screen_, idleMoves_ >= patience_);
  if (screen_.Inside<Window_Start>()) return screen_.Tap("Btn_Start");

  if (const auto* review = screen_.Inside<Window_CaseBack>(); review && reviewing_ > 0) {
    // Cases count from 1 and cells from 0, so case 3 is cell 2.
    const auto* cell = review->m_Btuttons.at(reviewing_ - 1)->node();
    const bool selected = cell->Find("Selected")->ActiveSelf();
    // Choosing a case takes several moves: reach its cell, start it once selected, then tap
    // Btn_ReGoMission when that appears.
    return screen_.Tap("Btn_ReGoMission") || (selected ? screen_.Tap("Btn_GoMission") : screen_.Reach(cell));
  }
  if (Data::IsSignToday() && screen_.Inside<Window_Gift>()) return screen_.Tap("Btn_GetGift");
  const auto* window = screen_.Inside<WindowBase>();
  // A window not handled above is closed. Window_Common is spared because MoveInCase works through
  // its buttons.
  if (window && !dynamic_cast<const Window_Common*>(window)) return screen_.Leave(window);
  if (screen_.Inside<DetectiveRoomPanel>()) return MoveInOffice();
  if (MissionManager::Instance().m_MissionNow) return MoveInCase();
  // Targets cannot be empty here, as PlayUntil calls Move only when Settle found some; the last is
  // the frontmost.
  return screen_.Tap(&screen_.Targets().back());
}

bool Player::MoveInOffice() {
  // Not null, because Move has just made the same check.
  const auto* office = screen_.Inside<DetectiveRoomPanel>();
  if (screen_.Tap("Btn_CloseNewsPaper")) return true;
  // A ringing phone or the radio step allows nothing else, so these return even when the tap finds
  // no button.
  if (office->IsRingBell) return screen_.Tap("Btn_PhoneClick");
  if (office->IsOnlyClickRadio) return screen_.Tap("Btn_NextBGM");
  if (Data::IsSignToday() && screen_.Tap("Btn_GetGift")) return true;
  if (reviewing_ > 0) return screen_.Tap("Btn_Caseback");
  for (const engine::Image* spot : office->m_MissionStartBtns) {
    if (screen_.Tap(spot->node())) return true;
  }
  return screen_.Tap("Btn_OpenMap");
}

bool Player::MoveInCase() {
  if (PlayMiniGame(screen_) || WorkLock(screen_)) return true;
  if (const auto* hud = screen_.Inside<Window_Common>()) {
    if (hud->m_GuideObj->ActiveInHierarchy()) return screen_.Tap(hud->m_GuideObj);
    // Shutting the file is itself a cue for some dialogues.
    constexpr int kMovesBetweenLooks = 50;
    // The count is at least 1 here, so the file is opened on every 50th idle round even with no
    // work in it, and otherwise by chance when there is some.
    const bool wantsFile = idleMoves_ % kMovesBetweenLooks == 0 ||
                           (caseFile_.HasWork(idleMoves_ >= patience_) && screen_.Chance(kCaseFileChance));
    if (wantsFile && (screen_.Tap("Btn_OpenReason") || screen_.Tap("Btn_ShowButton"))) return true;
  }
  return explorer_.Move(screen_);
}

}  // namespace solve
