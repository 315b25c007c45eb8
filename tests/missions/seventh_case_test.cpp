/*
 * Plays the seventh case by tapping nodes and comparing the ids of the paragraphs that are said,
 * then looks at what is still true after the case has been entered again. Arrive has to come first
 * in a test: it boots, enters case 7 and plays the opening up to S8003. Go then jumps straight to
 * a room and drops whatever is said there. Progress lives in GameDataManager and script, which the
 * tests both fill in and query.
 */
#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "investigation/window_common.h"
#include "missions/m7/m7_ending.h"
#include "missions/m7/m7_panels.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SeventhCaseTest : public SceneFixture {
 protected:
  static constexpr const char* kMap = "M7地图Panel";

  // Past the opening, with its first words said.
  void Arrive(bool review = false) {
    Boot();
    EnterCase(7, review);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("M7StartAnimPanel/Tap"); }));
    Tap("M7StartAnimPanel/Tap");
    ASSERT_THAT(ReadAll(), ElementsAre("S8003"));
  }

  void Go(const std::string& room) {
    MissionManager::Instance().OpenPanelByName(room);
    ReadAll();
  }
};

TEST_F(SeventhCaseTest, CarryingTheBodyOutOpensTheCellAndTheCampForGood) {
  Arrive();
  Tap("LeftTentLater");
  EXPECT_THAT(ReadAll(), ElementsAre("S6012"));
  Go("PrayerRoom");
  Tap("ToCorpse");
  ReadAll();
  for (const char* thing : {"Hood", "Tattoo", "Heather", "Hand"}) {
    // Checked before each tap, so the way out is proved shut with none, one, two and three of the
    // four things examined.
    EXPECT_FALSE(CanTap("Btn_CarryOut")) << "the view cannot be entered again, and still has " << thing;
    Tap(thing);
    ReadAll();
  }
  Tap("Btn_CarryOut");
  EXPECT_THAT(ReadAll(), ElementsAre("S8007"));
  Tap("PrayerRoom/Btn_Back");
  EXPECT_THAT(ReadAll(), ElementsAre("S8008"));

  // Entering the case again rebuilds it from what was saved: S8003 and S8008 stay silent.
  EnterCase(7);
  EXPECT_THAT(ReadAll(), IsEmpty());
  EXPECT_TRUE(CanTap("ToLeftTent"));
  Go("PrayerRoom");
  Tap("ToBedRoom");
  ReadAll();
  Tap("Note");
  Tap("Btn_Read");
  EXPECT_THAT(ReadAll(), ElementsAre("S8012", "S8013"));
  // S8012 belongs to the first reading alone, while S8013 is said on the second as well.
  Tap("Btn_Read");
  EXPECT_THAT(ReadAll(), ElementsAre("S8013"));
}

TEST_F(SeventhCaseTest, TheGraveNeedsTheShovelAndStaysOpenWhenTheDiggingIsCutShort) {
  Arrive();
  Go("Grave");
  EXPECT_FALSE(CanTap("Coffin"));
  Tap("Mound");
  EXPECT_THAT(ReadAll(), ElementsAre("S8017"));

  GameDataManager::AddClues({"1714"});
  Tap("Mound");
  ReadParagraph();
  // One second in, the digging is still running, so neither node may be tapped. Entering the case
  // at this moment cuts it short.
  Wait(1);
  EXPECT_TRUE(SceneNode("DiggingShovel")->ActiveSelf());
  EXPECT_FALSE(CanTap("Coffin") || CanTap("Mound"));

  EnterCase(7);
  Go("Grave");
  EXPECT_FALSE(SceneNode("DiggingShovel")->ActiveSelf() || CanTap("Mound"));
  Tap("Coffin");
  ReadAll();
  EXPECT_TRUE(script::Holds("1728"));
}

TEST_F(SeventhCaseTest, TheMapSellsTheNextCaseAndIsGoneWhenThatOpens) {
  Arrive();
  GameDataManager::SetTickets(1);
  Go(kMap);
  EXPECT_FALSE(Window_Common::IsShowing());
  // The reference turns false once the panel is destroyed, which is how the last lines can tell
  // that the map went away with its case.
  const engine::Ref<M7EndPanel> map = MissionManager::Instance().GetPanelByName<M7EndPanel>(kMap);
  Tap("Btn_Next");
  Tap("Btn_Unlock");
  ASSERT_TRUE(WaitUntil([] { return MissionManager::Instance().GetNowMissionName() == MissionName::Mission8; }));
  Wait(2);
  EXPECT_FALSE(map);
  EXPECT_EQ(GameDataManager::Tickets(), 0);
}

TEST_F(SeventhCaseTest, InAReviewTheMapLeadsHome) {
  Arrive(true);
  // With case 8 already unlocked, Btn_Next still ends with no case running, because this is a
  // review.
  GameDataManager::SaveSetting("Mission8Unlock", "1");
  Go(kMap);
  Tap("Btn_Next");
  Wait(6);
  EXPECT_FALSE(MissionManager::Instance().m_MissionNow);
}

TEST_F(SeventhCaseTest, StoppingForNowShowsTheEndCardAndThenTheOffice) {
  Arrive();
  Go(kMap);
  Tap("Btn_Home");
  EXPECT_FALSE(CanTap("Btn_Next"));
  Tap("Btn_Office");
  Wait(6);
  EXPECT_FALSE(MissionManager::Instance().m_MissionNow);
}

}  // namespace
