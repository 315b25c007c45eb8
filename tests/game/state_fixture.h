#pragma once

#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "game/game_manager.h"
#include "platform/files.h"
#include "sdk/game_tools.h"
#include "support/scene_fixture.h"

// The game with a few records of the tests' own beside its content: the clues C1, C2 (to analyse) and C3 (to ask RoleA
// about), their reasons RC1 to RC3, the guesses G_A and G_B, and the people RoleA and RoleB.
class StateFixture : public SceneFixture {
 protected:
  using Data = GameDataManager;

  StateFixture() {
    Boot();
    Stock();
  }

  void Relaunch(double seconds_closed = 0) {
    Restart(seconds_closed);
    ASSERT_TRUE(WaitUntil([] { return GameManager::Exists() && GameManager::Instance().IsGetServerTime; }));
    Stock();
  }

  // A case with one empty room, in which the tick runs.
  void EnterEmptyCase(bool review = false) { EnterScene("'MainPanel':{'PanelBase':{}}", review); }

  static std::int64_t Now() { return Quorvia::SDK::Tools::Timestamp(); }
  std::string SavePath(const std::string& name) const { return options.game.folders.saves + "/" + name; }

  template <class Record>
  static Strings Ids(const RecordList<Record>& records, std::string Record::*id) {
    Strings ids;
    for (const auto& record : records) ids.push_back(*record.*id);
    return ids;
  }
  static Strings Clues() { return Ids(Data::GetMissionClues(), &Clue::ID); }
  static Strings Roles() { return Ids(Data::GetMissionRole(), &RoleInfo::ID); }
  static Strings Guesses() { return Ids(Data::GetMissionGuess(), &GuessDataInfo::GuessID); }

  static void Verify(const std::string& guess) {
    Data::AddGuessMap(std::make_shared<GuessReasonMapItem>(GuessReasonMapItem{guess, true, true, {}}));
  }

  static void StartAnalysis(const std::string& id, int seconds) {
    Data::AddClue(id, true);
    const CluePtr clue = Data::GetMissionClue(id);
    clue->IsAnalyze = true;
    clue->ReasoningFinishTime = Now() + seconds;
    Data::AddAnalyzeingClue(id);
  }

 private:
  static void Stock() {
    const std::string any_text = "100";
    Data& data = Data::Instance();
    for (const std::string id : {"C1", "C2", "C3"}) {
      const CluePtr clue = data.clues.m_CluesDataDic[id] = std::make_shared<Clue>();
      clue->ID = id;
      clue->NameID = any_text;
      clue->AnalyzeOrAsk = id == "C3" ? Clue::kAsk : Clue::kAnalyze;
      clue->RoleID = id == "C3" ? "RoleA" : "";
      Reason reason;
      reason.ID = "R" + id;
      data.reasons.AddReason(reason);
    }
    for (const std::string id : {"G_A", "G_B"}) {
      data.mGuessDataDic[id] = std::make_shared<GuessDataInfo>(GuessDataInfo{id, any_text, any_text, "1", true, {{}}});
    }
    for (const std::string id : {"RoleA", "RoleB"}) data.roleData.AddRole({id, any_text, any_text, "", any_text});
  }
};
