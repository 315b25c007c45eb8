/*
 * Resumes the second case with chosen paragraphs already watched and checks that its rooms repeat,
 * skip or complete their opening words accordingly. Resume enters once, fills the save and then
 * uses Reload, which closes the running mission and enters again, so that the rooms are judged
 * against that save. The last test adds the limits on movement, which depend on analysed clues.
 */
#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Mission2Test : public SceneFixture {
 protected:
  // Enters the case after its narrative, as if the game had stopped with these paragraphs watched.
  void Resume(const Strings& watched) {
    Boot();
    EnterCase(2);
    script::MarkDone("M2NarrativePanel");
    GameDataManager::SaveWatchChatData("S6051");
    for (const std::string& paragraph : watched) GameDataManager::SaveWatchChatData(paragraph);
    Reload();
  }

  static void GoTo(const std::string& room) { MissionManager::Instance().OpenPanelByName(room); }
  static bool IsOpen(const std::string& room) { return MissionBase::GetPanelByName(room)->IsOpen; }

  void Reload() {
    MissionManager::Instance().CloseMissionNow();
    EnterCase(2);
  }
};

TEST_F(Mission2Test, TheDoorIsStillKickedInAfterAStopBetweenItsParagraphs) {
  // With S6053 watched, just the rest of the chain is spoken, and its end still moves the player
  // into the study.
  Resume({"S6053"});
  GoTo("AislePanel");
  EXPECT_THAT(ReadAll(4), ElementsAre("S60531", "S6054"));
  EXPECT_TRUE(IsOpen("StudyPanel"));

  Reload();
  GoTo("AislePanel");
  EXPECT_THAT(ReadAll(), IsEmpty());
  EXPECT_TRUE(CanTap("ToStudy"));
}

TEST_F(Mission2Test, RoomsWhoseWordsWereHeardCompleteOnOpening) {
  Resume({"S6052", "S6054", "S6056"});
  for (const auto& [room, shown] :
       {std::pair{"LobbyPanel", "ToAisle"}, {"StudyPanel", "ToEarl"}, {"EarlPanel", "Key"}}) {
    GoTo(room);
    EXPECT_THAT(ReadAll(), IsEmpty()) << room;
    EXPECT_TRUE(CanTap(shown)) << room;
  }
}

TEST_F(Mission2Test, TheFirstLookAtTheEarlRepeatsUntilThePoliceHaveCome) {
  Resume({});
  GoTo("EarlPanel");
  ASSERT_TRUE(WaitUntil([] { return Saying() == "S6055"; }));
  ReadParagraph();
  ASSERT_TRUE(WaitUntil([] { return Saying() == "S6056"; }));

  // Stopped while S6056 is still on screen, so the pair is not over; S6055 is repeated too,
  // although it was read.
  Stop();
  Boot();
  EnterCase(2);
  GoTo("EarlPanel");
  EXPECT_THAT(ReadAll(), ElementsAre("S6055", "S6056"));
  EXPECT_FALSE(IsOpen("EarlPanel"));
}

TEST_F(Mission2Test, TheBedroomWaitsForTheKeyAndTheStudyForTheJar) {
  // Grants the clue and sets its analysis state directly, without going through the analysis
  // itself.
  const auto analyse = [](const std::string& clue) {
    GameDataManager::AddClue(clue, true);
    GameDataManager::GetMissionClue(clue)->StateAnalyze = 1;
  };
  Resume({"S6053", "S6054", "S6059"});
  GoTo("AislePanel");
  ReadAll(4);

  Tap("StudyPanel/Btn_Back");
  Wait(0.8);
  EXPECT_TRUE(Shows("can't leave"));
  EXPECT_TRUE(IsOpen("StudyPanel"));
  analyse("1216");
  Tap("StudyPanel/Btn_Back");

  Tap("ToBedroom");
  // The study now lets the player go, but the bedroom stays shut until 1212 is analysed as well.
  EXPECT_THAT(ReadAll(), ElementsAre("S6058"));
  EXPECT_FALSE(IsOpen("BedroomPanel"));
  analyse("1212");
  Tap("ToBedroom");
  EXPECT_TRUE(WaitUntil([] { return IsOpen("BedroomPanel"); }));
}

}  // namespace
