/*
 * Checks the third case at the points where one event opens the way to the next: the fall, the
 * quarrel, the ward's clues, the roof key and the ending. Arrive stores the paragraphs already
 * seen and skips the tram ride, and EnterCorridor builds on it to start in 过道. Each test then
 * compares the spoken paragraphs and the open rooms, often entering the case or room again to
 * prove that an event does not repeat.
 */
#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "investigation/closecase/case_endings.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ThirdCaseTest : public SceneFixture {
 protected:
  // Past the tram ride, with these paragraphs seen.
  void Arrive(const Strings& seen) {
    Boot();
    for (const std::string& paragraph : seen) GameDataManager::SaveWatchChatData(paragraph);
    EnterCase(3);
    // The ride is marked done while case 3 is running, and the second entry then starts beyond it.
    script::MarkDone("M3NarrativePanel");
    EnterCase(3);
  }

  void EnterCorridor() {
    // S3100 is the line of the fall, so listing it as seen, with the others, keeps that scene from
    // being the start.
    Arrive({"S3100", "S3110", "S3130", "S3170"});
    Go("过道");
  }

  void Go(const std::string& room) {
    MissionManager::Instance().OpenPanel(MissionBase::GetPanelByName(room));
    Wait(1.2);
  }

  static bool IsOpen(const std::string& room) { return MissionBase::GetPanelByName(room)->IsOpen; }

  static void SaveMap(const std::string& guess, bool verified) {
    auto map = std::make_shared<GuessReasonMapItem>();
    map->GusesID = guess;
    map->IsVerify = verified;
    GameDataManager::AddGuessMap(map);
  }
};

TEST_F(ThirdCaseTest, TheFallIsPlayedAgainUntilItHasOpenedTheWayToTheBody) {
  // As after a game stopped on the last line of the scene.
  Arrive({"S6103"});
  EXPECT_THAT(ReadAll(), ElementsAre("S3100"));
  // S3100 has been said, but the scene is not marked done yet, so this entry plays it again. Only
  // after the longer read below is it done, and the third entry is silent.
  EnterCase(3);
  EXPECT_THAT(ReadAll(8), ElementsAre("S3100"));
  EXPECT_TRUE(script::Done("M3ShowGoDieGirl"));

  EnterCase(3);
  EXPECT_THAT(ReadAll(), IsEmpty());
  EXPECT_TRUE(CanTap("ToLily"));
}

TEST_F(ThirdCaseTest, TheCorridorCannotBeLeftBeforeTheQuarrel) {
  EnterCorridor();
  Tap("过道/Btn_Back");
  EXPECT_THAT(ReadAll(), ElementsAre("S6122"));
  EXPECT_TRUE(IsOpen("过道"));

  Tap("Quarrel/Voyle");
  EXPECT_THAT(ReadAll(), ElementsAre("S6123"));
  Tap("过道/Btn_Back");
  Wait(1.2);
  EXPECT_FALSE(IsOpen("过道"));
}

TEST_F(ThirdCaseTest, TheSixthClueOfTheWardOpensTheWaysOutOnce) {
  EnterCorridor();
  Go("M3SuperWard");
  Go("LockerPanel");
  GameDataManager::AddClues({"1301", "1302", "1305", "1306", "1321"});
  EXPECT_THAT(ReadAll(), IsEmpty());
  // Five clues say nothing and the sixth brings S6125. A seventh, added later, neither repeats it
  // nor shuts the locker.
  GameDataManager::AddClues({"1324"});
  EXPECT_THAT(ReadAll(), ElementsAre("S6125"));
  EXPECT_TRUE(CanTap("M3SuperWard/Btn_Back"));

  Go("LockerPanel");
  GameDataManager::AddClues({"1313"});
  EXPECT_THAT(ReadAll(), IsEmpty());
  EXPECT_TRUE(IsOpen("LockerPanel"));

  EnterCase(3);
  Go("过道");
  EXPECT_TRUE(CanTap("ToWardA"));
}

TEST_F(ThirdCaseTest, TheRoofKeyWaitsForTheFirstTheoryOnceThatHasAMap) {
  EnterCorridor();
  const auto comeBack = [this] {
    MissionManager::Instance().OpenPanelByNameNoAnim("过道");
    return ReadAll();
  };
  // G3005 is verified but is not the theory waited for, and G3001 is not verified yet, so coming
  // back yields nothing. Verifying G3001 brings SS2014 and clue 1307, once.
  SaveMap("G3005", true);
  SaveMap("G3001", false);
  EXPECT_THAT(comeBack(), IsEmpty());
  GameDataManager::GetMissionGuessMapDataByID("G3001")->IsVerify = true;
  EXPECT_THAT(comeBack(), ElementsAre("SS2014"));
  EXPECT_TRUE(script::Holds("1307"));
  EXPECT_THAT(comeBack(), IsEmpty());
}

TEST_F(ThirdCaseTest, TheEndingShowsTheCorridorEvenFromARoomBeyondIt) {
  EnterCorridor();
  Go("M3Infirmary");
  WriteAll({"S6135"});  // What the office says next.
  inquiry::PlayCaseEnding();
  ReadParagraph();
  ReadParagraph();
  // Stops on an exact paragraph, because the room and Dawn are compared at that moment: Dawn is
  // off at S6127 and on at S6129.
  ASSERT_TRUE(WaitUntil([] { return Saying() == "S6127"; }));
  EXPECT_TRUE(IsOpen("过道") && !IsOpen("M3Infirmary"));
  EXPECT_FALSE(SceneNode("Dawn")->ActiveSelf());
  ReadParagraph();
  ReadParagraph();
  ASSERT_TRUE(WaitUntil([] { return Saying() == "S6129"; }));
  EXPECT_TRUE(SceneNode("Dawn")->ActiveSelf());
  EXPECT_THAT(ReadAll(8), testing::Contains("S6133"));
  EXPECT_FALSE(MissionManager::Instance().m_MissionNow);
}

}  // namespace
