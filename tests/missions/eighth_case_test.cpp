/*
 * Plays the opening of the eighth case, from the first scene over the motorbike to the ice, and
 * checks what is kept when the player leaves at different points. FollowNils goes as far as S8024,
 * WaitForTheSaw covers the sawing after it, and the tests then reload or restart to see which
 * parts play again.
 */
#include <gmock/gmock.h>

#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EighthCaseTest : public SceneFixture {
 protected:
  // As far as the first sight of the body.
  void FollowNils() {
    Boot();
    EnterCase(8);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("M8StartAnimPanel/Tap"); }));
    Tap("M8StartAnimPanel/Tap");
    ASSERT_THAT(ReadAll(), ElementsAre("S8100"));
    Tap("ToBike");
    // S8021 comes by itself some time after the tap, so it is awaited and read alone before the
    // rest is compared.
    ASSERT_TRUE(WaitUntil([] { return Saying() == "S8021"; }));
    ReadParagraph();
    ASSERT_THAT(ReadAll(), ElementsAre("S8024"));
  }

  void WaitForTheSaw() {
    ASSERT_TRUE(WaitUntil([] { return Saying() == "S8032"; }));
    ReadAll();
  }

  // Leaves and enters again within one session, unlike the full restart in the last test.
  void Reload() {
    MissionManager::Instance().CloseMissionNow();
    EnterCase(8);
    Wait(1);
  }
};

TEST_F(EighthCaseTest, TheMotorbikeLeadsToTheIceOnceAndTheBodyStaysOut) {
  FollowNils();
  EXPECT_FALSE(SceneNode("AfterSawing")->ActiveInHierarchy());
  WaitForTheSaw();
  EXPECT_TRUE(script::Done("M8MainPanel_1"));

  Reload();
  EXPECT_TRUE(CanTap("Stroud"));
  // With the sawing done, both ways lead on in silence, and the sledge can be reached at once.
  Tap("ToBike");
  EXPECT_THAT(ReadAll(), IsEmpty());
  Tap("CampSearch/Btn_Back");
  Wait(2);
  Tap("ToIce");
  EXPECT_THAT(ReadAll(), IsEmpty());
  EXPECT_TRUE(CanTap("ToSledge"));
  EXPECT_FALSE(SceneNode("Unsawn")->ActiveInHierarchy());
}

TEST_F(EighthCaseTest, StoppingDuringTheSawingLeavesAWayBackAndPlaysItAgain) {
  FollowNils();
  // Stops after S8024 but before the sawing has finished, so the scene does not count as played:
  // the ice says S8024 again and the sawing follows.
  Stop();
  Boot();
  EnterCase(8);
  Wait(1);
  EXPECT_FALSE(CanTap("Stroud"));
  Tap("ToIce");
  EXPECT_THAT(ReadAll(), ElementsAre("S8024"));
  WaitForTheSaw();
  EXPECT_TRUE(CanTap("ToSledge"));
}

}  // namespace
