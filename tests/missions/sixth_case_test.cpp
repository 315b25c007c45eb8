/*
 * Checks the sixth case from chosen points of its story. ResumeAfter stores a list of seen
 * paragraphs and reloads, GoTo opens a room, and the tests then compare what is said, what can be
 * tapped and which clues are held. The two lamp tests drive M6Flashlight directly, through its own
 * drag handler or a simulated finger.
 */
#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "missions/m6/m6_flashlight.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"
#include "ui/guide.h"
#include "ui/ui_root.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class SixthCaseTest : public SceneFixture {
 protected:
  // Loads the case as a game stopped after these paragraphs would.
  void ResumeAfter(const Strings& seen) {
    Boot();
    // The case is entered before the records are written, and only the Reload at the end makes the
    // scene start from them.
    EnterCase(6);
    script::MarkDone("M6StartAnimPanel");
    GameDataManager::SaveWatchChatData("S7002");
    for (const std::string& paragraph : seen) GameDataManager::SaveWatchChatData(paragraph);
    Reload();
  }

  void Reload() {
    MissionManager::Instance().CloseMissionNow();
    EnterCase(6);
  }

  void GoTo(const std::string& room) {
    MissionManager::Instance().OpenPanelByName(room);
    // Waits without reading, so that what the room says is left for the test to check.
    Wait(1.2);
  }

  M6Flashlight& SwitchOnInTheBoot() {
    GoTo("M6CarTrunkPanel");
    auto& lamp = *SceneNode("M6CarTrunkPanel")->GetInChildren<M6Flashlight>(true);
    lamp.Btn_ShowFlashLight();
    Wait(0.1);
    return lamp;
  }
};

TEST_F(SixthCaseTest, ANightCutShortIsPlayedAgainOnceAndTheBlackLifts) {
  ResumeAfter({"S7003", "S7026", "S7004", "S7005"});
  GoTo("M6CorridorPanel");
  // S7026, S7004 and S7005 were already seen, yet the night starts over from S7026 because it had
  // not reached S7007.
  EXPECT_THAT(ReadAll(4), ElementsAre("S7026", "S7004", "S7005", "S7006", "S7007"));
  EXPECT_FALSE(UIRoot::Instance()->m_LoadingImageEx->hit);
  EXPECT_TRUE(CanTap("ToBedroom"));
}

TEST_F(SixthCaseTest, TheWindowLeadsOutToAYardThatSurvivesAReload) {
  ResumeAfter({"S7009"});
  GoTo("M6卧室Panel");
  Game().Tap(Guide::Instance()->m_TargetPos);
  EXPECT_THAT(ReadAll(), ElementsAre("S7010"));
  Tap("FogPop/Btn_Close");
  EXPECT_THAT(ReadAll(), ElementsAre("S7028", "S7011"));
  Reload();
  EXPECT_THAT(ReadAll(), IsEmpty());
  EXPECT_TRUE(CanTap("YardPeople/Peg"));
  EXPECT_TRUE(CanTap("ToRoad"));
}

TEST_F(SixthCaseTest, LeavingTheCaseAtTheWindowStartsNoDialogue) {
  ResumeAfter({"S7009"});
  GoTo("M6卧室Panel");
  Game().Tap(Guide::Instance()->m_TargetPos);
  ReadAll();
  // FogPop is still open here. Closing it by its button would lead to S7028, as in the test above,
  // but closing the whole case must not.
  MissionManager::Instance().CloseMissionNow();
  EXPECT_THAT(ReadAll(), IsEmpty());
}

TEST_F(SixthCaseTest, TheLampFindsOnlyAMarkWhollyInsideItsBeamAndOnlyOnce) {
  ResumeAfter({});
  M6Flashlight& lamp = SwitchOnInTheBoot();
  // Slack is how far the beam's centre may be from the mark's before the mark sticks out: a lens
  // 100 wide and a mark 40 wide would give 30.
  const Vec2 mark = lamp.m_Blood->position, slack = (lamp.m_Lens->size - lamp.m_Blood->size) / 2;
  const auto shineAt = [&lamp](Vec2 beam) {
    engine::PointerEvent event;
    // Takes the offset off again, so that the beam and not the pointer lands on the wanted spot.
    event.position = beam - M6Flashlight::kBeamOffset;
    lamp.OnDrag(event);
  };
  // At exactly the slack the edges touch, which does not count as inside. One unit less on both
  // axes, further down, does.
  for (const Vec2 touching : {Vec2{slack.x, 0}, Vec2{-slack.x, 0}, Vec2{0, slack.y}, Vec2{0, -slack.y}}) {
    shineAt(mark + touching);
    EXPECT_FALSE(script::Holds("1616"));
  }
  const Vec2 before = lamp.node()->position;
  shineAt({430, 0});
  EXPECT_EQ(lamp.node()->position, before) << "the pointer is off the canvas";

  shineAt(mark + slack - Vec2{1, 1});
  EXPECT_TRUE(script::Holds("1616"));
  EXPECT_THAT(ReadAll(), ElementsAre("S6606"));

  Reload();
  const M6Flashlight& again = SwitchOnInTheBoot();
  EXPECT_TRUE(again.isGet);
  EXPECT_FALSE(again.m_Blood->ActiveSelf());
}

TEST_F(SixthCaseTest, TheLampKeepsItsDistanceFromTheFingerAndGoesOutWithTheRoom) {
  ResumeAfter({});
  const M6Flashlight& lamp = SwitchOnInTheBoot();
  Game().Drag({100, 0}, {0, 120});
  // The lamp is at neither of the points given to Drag, so it is not centred under the finger.
  EXPECT_EQ(lamp.node()->position, (Vec2{326, -115}));
  Tap("M6CarTrunkPanel/Btn_Back");
  EXPECT_FALSE(lamp.m_rootObj->ActiveSelf());
}

}  // namespace
