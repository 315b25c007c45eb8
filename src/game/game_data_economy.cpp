// The counters, the regeneration of HP, the daily gift and the tick.
#include <algorithm>

#include "core/date_time.h"
#include "core/text.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/store_support.h"
#include "investigation/analysis/analyze_tip.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/deduction/guess_reason_map.h"
#include "investigation/window_chat.h"
#include "investigation/window_common.h"
#include "missions/mission_base.h"
#include "platform/host.h"
#include "ui/guide.h"

namespace {

constexpr int kUsualQueueSize = 2;
constexpr int kSignInDays = 7;
constexpr int kLowHp = 20;
constexpr int kShortAdWindow = kSecondsPerHour - 1;
constexpr int kLongAdWindow = 6 * kSecondsPerHour;

std::int64_t TimeSetting(const std::string& key) {
  // A missing or unreadable time becomes 0, long past, so whatever waits for it counts as due.
  return text::ParseLong(GameDataManager::GetSetttingData(key, "0")).value_or(0);
}

void SaveNumber(const std::string& key, std::int64_t value) {
  GameDataManager::SaveSetting(key, std::to_string(value));
}

void SaveCounter(const std::string& key, int value, NotificationName changed) {
  // Saved before the notification, so that listeners who read the counter get the new value.
  // Spending below zero ends at 0.
  SaveNumber(key, std::max(value, 0));
  store::Post(changed);
}

std::int64_t TimePreference(std::string_view key) {
  return text::ParseLong(platform::CurrentHost().preferences.GetString(key, "0")).value_or(0);
}

void SaveTimePreference(std::string_view key, std::int64_t time) {
  platform::CurrentHost().preferences.SetString(key, std::to_string(time));
}

bool IsShowing(const WindowBase* window) { return window && window->IsOpen; }

// Another spotlight would drop the one showing, with what follows its tap, and the bar's tour keeps every tap.
bool IsTutorialStepShowing() {
  const Guide* spotlight = Guide::Instance();
  const Window_Common* headsUp = Window_Common::GetWindow();
  return (spotlight && spotlight->node()->ActiveSelf()) || (headsUp && headsUp->IsGuideShowing());
}

// Due below 20 HP in Mission1, if it has not been shown yet and no other tutorial, dialogue or
// case-closing window is in the way.
bool IsLowHpTutorialDue() {
  if (GameDataManager::HP() >= kLowHp || GameDataManager::GetSetttingData("ShowGuideHP", false)) return false;
  if (GameDataManager::Instance().guideing || !GameDataManager::IsNowMission(MissionName::Mission1)) return false;
  const GuessReasonMap* map = GuessReasonMap::Instance();
  const bool verifying = map && map->IsVerifyOver;
  return !verifying && !GameFactory::IsTalkAhead() && !IsTutorialStepShowing() &&
         !IsShowing(Window_Chat::GetWindow()) && !IsShowing(Window_CloseCase::GetWindow());
}

}  // namespace

int GameDataManager::HP() { return IntSetting("HP"); }

void GameDataManager::SetHP(int value) {
  GameDataManager& data = Instance();
  // There is no upper limit here: a value above maxHp is kept, and regeneration simply stops.
  value = std::max(value, 0);
  SaveNumber("HP", value);
  const std::int64_t missing = maxHp - value;
  if (missing <= 0) {
    data.mfOverTime = 0;
    SetHPOverTime(0);
  } else if (data.mfOverTime > 0) {
    // The next point is already scheduled and the others follow a period apart: 3 missing, the
    // next at 900 and a period of 300 give 900 + 600 = 1500 for being full.
    SetHPOverTime(data.mfOverTime + resumeHpTime * (missing - 1));
  } else {
    // InitTimeData reads both the stored HP and this time, so both must be written before it runs.
    SetHPOverTime(OutGameTime() + resumeHpTime * missing);
    InitTimeData();
  }
  store::Post(NotificationName::RefreshHP);
}

int GameDataManager::Gold() { return IntSetting("Gold"); }
void GameDataManager::SetGold(int value) { SaveCounter("Gold", value, NotificationName::RefreshGlod); }
int GameDataManager::TipNum() { return IntSetting("TipNum"); }
void GameDataManager::SetTipNum(int value) { SaveCounter("TipNum", value, NotificationName::RefreshTipNum); }
int GameDataManager::Tickets() { return IntSetting("TicketsNum"); }
void GameDataManager::SetTickets(int value) { SaveCounter("TicketsNum", value, NotificationName::RefreshTicketNum); }
int GameDataManager::MaxAnalyzeQueue() { return IntSetting("MaxAnalyzeQueue", kUsualQueueSize); }
void GameDataManager::SetMaxAnalyzeQueue(int value) { SaveNumber("MaxAnalyzeQueue", value); }

int GameDataManager::SignDay() { return IntSetting("SignDay"); }
void GameDataManager::SetSignDay(int value) { SaveNumber("SignDay", value); }
std::int64_t GameDataManager::LastSignTime() { return TimeSetting("LastSignTime"); }
// Tells whether a gift can be taken now, not whether one was: fewer than seven so far and more
// than a day since the last.
bool GameDataManager::IsSignToday() {
  return SignDay() < kSignInDays && store::Now() - LastSignTime() > kSecondsPerDay;
}

std::int64_t GameDataManager::RemainSignTime() {
  return std::max<std::int64_t>(LastSignTime() + kSecondsPerDay - store::Now(), 0);
}

void GameDataManager::UpdateLastSignTime() {
  SetSignDay(SignDay() + 1);
  SaveNumber("LastSignTime", store::Now());
}

int GameDataManager::AdCount() { return IntSetting("AdCount"); }

void GameDataManager::SetAdCount(int value) {
  SaveNumber("AdCount", value);
  // Reaching the limit starts a full window from now; FunUpdate resets the count when it has run
  // out.
  if (value >= AdMaxCount) SetAdRefenshTime(store::Now() + kShortAdWindow);
}

int GameDataManager::AdCount2() { return IntSetting("AdCount2"); }

void GameDataManager::SetAdCount2(int value) {
  SaveNumber("AdCount2", value);
  if (value >= AdMaxCount1) SetAdRefenshTime2(store::Now() + kLongAdWindow);
}

std::int64_t GameDataManager::AdRefenshTime() { return TimeSetting("AdRefenshTime"); }
void GameDataManager::SetAdRefenshTime(std::int64_t time) { SaveNumber("AdRefenshTime", time); }
std::int64_t GameDataManager::AdRefenshTime2() { return TimeSetting("AdRefenshTime2"); }
void GameDataManager::SetAdRefenshTime2(std::int64_t time) { SaveNumber("AdRefenshTime2", time); }

std::int64_t GameDataManager::HPOverTime() { return TimePreference("HPOverTime"); }
void GameDataManager::SetHPOverTime(std::int64_t time) { SaveTimePreference("HPOverTime", time); }
std::int64_t GameDataManager::OutGameTime() { return TimePreference("OutGameTime"); }
void GameDataManager::SetOutGameTime(std::int64_t time) { SaveTimePreference("OutGameTime", time); }
std::int64_t GameDataManager::FOverTime() { return TimePreference("FOverTime"); }
void GameDataManager::SetFOverTime(std::int64_t time) { SaveTimePreference("FOverTime", time); }

// The next point is always scheduled before SetHP runs, which keeps the two from calling each other for ever.
void GameDataManager::InitTimeData() {
  std::int64_t& next_point = Instance().mfOverTime;
  const std::int64_t now = store::Now();
  std::int64_t earned = 0;
  if (HP() >= maxHp) {
    // Nothing to regenerate.
  } else if (now >= HPOverTime()) {
    earned = maxHp;
  } else if (next_point <= 0) {
    // Points fall due at whole periods before the time of being full.
    earned = (now - OutGameTime()) / resumeHpTime;
    // Say the period is 300, the last tick was at 0 and full is at 3000. At 700 two points are
    // earned and the wait is 2300 % 300 = 200, so the next falls at 900, the third period. A
    // remainder of 0 stands for a whole period, not for a point due now.
    const std::int64_t wait = (HPOverTime() - now) % resumeHpTime;
    next_point = now + (wait == 0 ? resumeHpTime : wait);
  } else if (const std::int64_t overdue = now - next_point; overdue > 0) {
    // 650 late with a period of 300 makes 1 + 2 points, and the next comes in 300 - 50 = 250.
    earned = 1 + overdue / resumeHpTime;
    next_point = now + resumeHpTime - overdue % resumeHpTime;
  }
  if (earned > 0) SetHP(static_cast<int>(std::min<std::int64_t>(HP() + earned, maxHp)));
  // Time up to now has been paid out, so the next count starts here and does not pay it twice.
  SetOutGameTime(now);
}

void GameDataManager::Update(float delta_seconds) {
  if (attackTimer > 0) attackTimer -= delta_seconds;
  // FunUpdate runs once per attackTime, while analyses are checked on each call.
  if (attackTimer <= 0) {
    attackTimer = attackTime;
    FunUpdate();
  }
  FinishDueAnalyses();
}

void GameDataManager::FinishDueAnalyses() {
  if (std::ranges::none_of(nowMissinClues.Clues, &Clue::IsAnalyze)) {
    // No clue is under analysis, so what is left in the queue list is stale.
    nowMissinClues.AnalyzeingClues.clear();
    return;
  }
  for (const CluePtr& clue : GetMissionClues()) {
    if (!clue->IsAnalyze) continue;
    if (clue->ReasoningFinishTime > store::Now()) {
      AddAnalyzeingClue(clue->ID);
      continue;
    }
    // Cleared first, so later ticks pass this clue by and it is reported once.
    clue->IsAnalyze = false;
    clue->ReasoningFinishTime = -1;
    clue->StateAnalyze = 1;
    // Before the save, or the finished clue would hold its place in the queue after a reload.
    RemoveAnalyzeingClue(clue->ID);
    SaveMissionClues();
    if (AnalyzeTip* notice = AnalyzeTip::Instance()) notice->ShowTip(clue);
    MissionBase* mission = store::OpenMission();
    // Clues of another kind than kAnalyze get the notice but do not reach the mission.
    if (mission && clue->AnalyzeOrAsk == Clue::kAnalyze) mission->AnalyzeOk(clue->ID);
    store::Post(NotificationName::RefreshClueItem);
  }
}

void GameDataManager::FunUpdate() {
  const std::int64_t now = store::Now();
  // Must come before SetHP below, which counts the time to full from OutGameTime once mfOverTime
  // is 0; an older value would shift it.
  SetOutGameTime(now);
  if (mfOverTime <= 0) {
    if (HP() < maxHp && IsGuideOk()) mfOverTime = now + resumeHpTime;
  } else {
    if (now >= mfOverTime) {
      mfOverTime = 0;
      SetHP(std::min(HP() + 1, maxHp));
    }
    // If the clock was set back, the next point could lie far ahead; this cuts the wait to one
    // period.
    mfOverTime = std::min(mfOverTime, now + resumeHpTime);
  }

  if (IsLowHpTutorialDue()) {
    // Set even when isCaseBackGame holds the guide back; while it stays set, IsLowHpTutorialDue is
    // false on later ticks.
    guideing = true;
    if (!isCaseBackGame) GameFactory::ShowGuideHP();
  }

  if (AdRefenshTime() < now) {
    // An unset time reads as 0, so the first tick starts a window with a count of 0.
    SetAdCount(0);
    SetAdRefenshTime(now + kShortAdWindow);
  }
  if (AdRefenshTime2() < now) {
    SetAdCount2(0);
    SetAdRefenshTime2(now + kLongAdWindow);
  }
}
