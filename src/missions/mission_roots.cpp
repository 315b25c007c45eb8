/*
 * Gives mission roots their own steps: analytics when they open, a visit to the hub, and reactions
 * when a certain number of clues is left.
 */
#include "missions/mission_roots.h"

#include <algorithm>

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "missions/m9/m9_panels.h"
#include "missions/mission_exit.h"
#include "missions/mission_manager_ex.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"

namespace {

constexpr int kMission2UserLevel = 7;
constexpr int kMission3UserLevel = 12;
constexpr int kReportedIdBase = 1000;

// Counts the table's clues with this prefix and subtracts all held ones: 12 in the table and 11
// held leave 1. Held clues are not filtered, so they must belong to the same group.
std::ptrdiff_t CluesLeft(std::string_view idPrefix) {
  const auto inTable = std::ranges::count_if(GameDataManager::Instance().clues.Clues, [idPrefix](const CluePtr& clue) {
    return clue->ID.starts_with(idPrefix);
  });
  return inTable - std::ssize(GameDataManager::GetMissionClues());
}

}  // namespace

void Mission1::Awake() {
  if (script::Done("CloseCalse")) script::SayOnce(this, "S6045", [] { mission_exit::VisitHub(); });
}

void Mission2::Open() {
  MissionBase::Open();
  GameAnalysis::SetUserLevel(kMission2UserLevel);
}

void Mission3::Describe(engine::Type<Mission3>& type) {
  type.Base<MissionBase>();
  type.Field("m_Rain", &Mission3::m_Rain);
}

void Mission3::Open() {
  MissionBase::Open();
  GameAnalysis::SetUserLevel(kMission3UserLevel);
}

void ReportedMission::Open() {
  MissionBase::Open();
  // A mission number of 4 is reported as 1004.
  GameAnalysis::OnBegin(std::to_string(kReportedIdBase + MissionNumber(m_MissionName)));
}

void Mission6::CheckGetClue() {
  // Tests for exactly one left, so other counts stay silent.
  if (CluesLeft("16") == 1) script::Say("S7025");
}

void Mission9::CheckGetClue() {
  constexpr int kCluesOnTape = 4;
  auto* office = dynamic_cast<M9OfficePanel*>(MissionManagerEx::Instance().FindPanel("M9办公室Panel"));
  // The tape's clues are the last four, and the office must be open to react.
  if (office && office->IsOpen && CluesLeft("19") == kCluesOnTape) office->FinishRewinding();
}
