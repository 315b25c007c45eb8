/*
 * Plays the ninth case from chosen watched paragraphs and saved marks, and checks how its cellar
 * and office react to visits, taps and clues. Resume adds the paragraphs and the mark of the
 * opening to the test's own lists and reloads, so the rooms start from that save. Visit and
 * SaidOnTap act and then return what was said, which lets one expectation cover both the action
 * and its words.
 */
#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Mission9Test : public SceneFixture {
 protected:
  // Enters the case after its opening, as if the game had stopped with these paragraphs watched and keys saved.
  void Resume(Strings watched, Strings done = {}) {
    Boot();
    EnterCase(9);
    watched.insert(watched.end(), {"S9003", "S9004", "S9007"});
    done.emplace_back("M9StartAnimPanel");
    for (const std::string& paragraph : watched) GameDataManager::SaveWatchChatData(paragraph);
    for (const std::string& key : done) script::MarkDone(key);
    Reload();
  }

  void Reload() {
    MissionManager::Instance().CloseMissionNow();
    EnterCase(9);
  }

  Strings Visit(const std::string& room) {
    MissionManager::Instance().OpenPanelByName(room);
    return ReadAll();
  }

  Strings SaidOnTap(const std::string& target) {
    Tap(target);
    return ReadAll();
  }

  static bool IsOpen(const std::string& room) { return MissionBase::GetPanelByName(room)->IsOpen; }
  static bool LeadsToCellar() { return SceneNode("ToCellar")->Find("Way/Dot")->ActiveSelf(); }
};

TEST_F(Mission9Test, TheBellEndsTheFirstVisitAndTheSecondIsTheSearch) {
  Resume({});
  EXPECT_THAT(Visit("M9冰窖Panel"), ElementsAre("S9005", "S90051"));
  EXPECT_TRUE(IsOpen("M9厂房Panel"));
  EXPECT_FALSE(IsOpen("M9冰窖Panel"));
  // The marker to the cellar shows after the first visit and goes out once the second has spoken
  // S9008, also after a reload.
  EXPECT_TRUE(LeadsToCellar());

  EXPECT_THAT(Visit("M9冰窖外Panel"), ElementsAre("S9006"));
  EXPECT_THAT(Visit("M9冰窖Panel"), ElementsAre("S9008"));
  EXPECT_FALSE(LeadsToCellar());

  Reload();
  EXPECT_FALSE(LeadsToCellar());
  EXPECT_THAT(Visit("M9冰窖Panel"), IsEmpty());
}

TEST_F(Mission9Test, ABellMissedByAStopDoesNotCutTheSecondLookShort) {
  Resume({"S9005", "S9006"}, {"M9IceCellarPanelOpenCount"});
  // The open count says the cellar was entered before, so S90051 is merely caught up on: S9008
  // follows and the player is not sent out.
  EXPECT_THAT(Visit("M9冰窖Panel"), ElementsAre("S90051", "S9008"));
  EXPECT_TRUE(IsOpen("M9冰窖Panel"));
}

TEST_F(Mission9Test, TheBlockSlidesWhenPushedAndStaysAside) {
  Resume({"S9005", "S90051"});
  Visit("M9冰窖Panel");
  EXPECT_FALSE(CanTap("Scratches"));
  EXPECT_THAT(SaidOnTap("LooseBlock"), ElementsAre("S9013"));
  EXPECT_TRUE(CanTap("Scratches"));

  Reload();
  Visit("M9冰窖Panel");
  Wait(1);
  EXPECT_TRUE(CanTap("Scratches"));
}

TEST_F(Mission9Test, TheOfficeWaitsForTheForemanAndItsScreenClearsWithoutLeaving) {
  Resume({"S9005", "S90051", "S9020"}, {"M9冰窖Panel"});
  EXPECT_THAT(SaidOnTap("ToOffice"), ElementsAre("S9009"));
  GameDataManager::SaveWatchChatData("S9010");
  // Once S9010 has been heard, one more tap speaks S9019 without entering; the tap after it opens
  // the office silently.
  EXPECT_THAT(SaidOnTap("ToOffice"), ElementsAre("S9019"));
  EXPECT_FALSE(IsOpen("M9办公室Panel"));
  EXPECT_THAT(SaidOnTap("ToOffice"), IsEmpty());

  MissionManager::Instance().m_MissionNow->AnalyzeOk("1930");
  // Clearing the screen takes two taps, one paragraph each, and ToTape can be tapped after the
  // second but not after the first.
  EXPECT_THAT(SaidOnTap("Snow"), ElementsAre("S9022"));
  EXPECT_FALSE(CanTap("ToTape"));
  EXPECT_THAT(SaidOnTap("Snow"), ElementsAre("S9023"));
  EXPECT_TRUE(CanTap("ToTape"));
  EXPECT_THAT(SaidOnTap("M9办公室Panel/Btn_Back"), ElementsAre("S9012"));
}

TEST_F(Mission9Test, TheLastClueOfTheOfficeRewindsTheTapeWithYunaToSayWhereItIs) {
  Resume({"S9005", "S90051", "S9010", "S9019", "S9020"}, {"M9冰窖Panel"});
  Tap("ToOffice");
  ReadAll();
  MissionManager::Instance().m_MissionNow->AnalyzeOk("1930");
  // 1908 and 1910 are missing from this list, and no speech starts yet.
  GameDataManager::AddClues({"1901", "1902", "1903", "1904", "1905", "1906", "1907", "1909", "1911", "1912", "1913",
                             "1914", "1915", "1916", "1917", "1918", "1919", "1920", "1921", "1922", "1930"});
  EXPECT_THAT(ReadAll(), IsEmpty());

  Tap("Heap");
  // The two screen paragraphs follow S9051 without a tap on Snow.
  EXPECT_THAT(SaidOnTap("Controls"), ElementsAre("S9051", "S9022", "S9023"));
  EXPECT_TRUE(CanTap("ToTape"));
}

}  // namespace
