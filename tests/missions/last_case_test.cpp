/*
 * Walks through the tenth case in a scene fixture and checks its keypad, bookshelf, office
 * farewell and final confrontation. Arrive prepares a save past the opening; Visit then opens a
 * room and drains its words, and ReachTheFinale adds the closing mark and enters again, which
 * brings up M10EndPanel. Tests either tap as a player would or call the panel's handlers directly.
 */
#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "missions/m10/m10_end_panel.h"
#include "missions/m10/m10_puzzles.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LastCaseTest : public SceneFixture {
 protected:
  // At the front of the house, with the opening over.
  void Arrive() {
    Boot();
    GameDataManager::SetLastMission(9);
    EnterCase(10);
    script::MarkDone("M10StartAnimPanel");
    GameDataManager::SaveWatchChatData("S10008");
    EnterCase(10);
    ReadAll();
  }

  // Dereferences the lookup at once, so the name must belong to a panel of the scene and Panel
  // must fit its class.
  template <class Panel>
  Panel& Visit(const std::string& name) {
    MissionManager::Instance().OpenPanelByName(name);
    ReadAll();
    return *MissionManager::Instance().GetPanelByName<Panel>(name);
  }

  M10EndPanel& ReachTheFinale() {
    Arrive();
    script::MarkDone("Mission10CloseCaseOk");
    EnterCase(10);
    EXPECT_THAT(ReadAll(), ElementsAre("SA10025"));
    return *MissionManager::Instance().GetPanelByName<M10EndPanel>("M10EndPanel");
  }

  Strings Choose(int button) {
    Tap("Choice" + std::to_string(button));
    return ReadAll();
  }
};

TEST_F(LastCaseTest, TheKeypadDropsAWrongCodeAndStaysOpenAfterTheRightOne) {
  Arrive();
  auto& keypad = Visit<M10LanePassPanel>("M10LanePassPanel");
  for (const char* key : {"Key5", "Key4", "Key2"}) Tap(key);
  EXPECT_EQ(keypad.m_Text->GetText(), "542");
  // The fourth digit triggers the check: 5420 is wrong and wiped, while 5423 below closes the
  // panel.
  Tap("Key0");
  EXPECT_EQ(keypad.m_Text->GetText(), "");
  for (const char* key : {"Key5", "Key4", "Key2", "Key3"}) Tap(key);
  EXPECT_FALSE(keypad.IsOpen);
  EnterCase(10);
  EXPECT_TRUE(SceneNode("Packet")->ActiveSelf());
}

TEST_F(LastCaseTest, TheShelfOpensOnlyWithNoOtherBookOut) {
  Arrive();
  Visit<M10BasementPassPanel>("M10BasementPassPanel");
  for (const char* book : {"Book9", "Book1", "Book2", "Book7", "Book5"}) Tap(book);
  EXPECT_FALSE(script::Done("M10BasementPassOpen"));
  // A second tap puts Book1 back, leaving books 9, 2, 7 and 5 out.
  Tap("Book1");
  EXPECT_THAT(ReadAll(), ElementsAre("S10019"));
  EXPECT_TRUE(SceneNode("Swung")->ActiveSelf());
}

TEST_F(LastCaseTest, LeavingTheOfficeSpeaksOnceAndNeverOverAnotherParagraph) {
  Arrive();
  const auto leave = [this] { MissionManager::Instance().ClosePanelNoAnim(&Visit<PanelBase>("M10OfficePanel")); };
  leave();
  // Another paragraph is begun before the farewell can be. The farewell S10021 is then withheld
  // but not used up, so the next leaving speaks it.
  script::Say("SA10001");
  Wait(1);
  EXPECT_THAT(ReadAll(), ElementsAre("SA10001"));
  leave();
  EXPECT_THAT(ReadAll(), ElementsAre("S10021"));
  leave();
  EXPECT_THAT(ReadAll(), IsEmpty());
}

TEST_F(LastCaseTest, ShootingAtOnceFailsAndTheRetryStartsTheTalkAgain) {
  M10EndPanel& finale = ReachTheFinale();
  EXPECT_FALSE(CanTap("Choice2"));
  finale.Btn_OnTouch(0);
  finale.Btn_OnTouch(1);  // A second finger, on a button that is sliding out.
  EXPECT_THAT(ReadAll(), ElementsAre("SA10026"));
  EXPECT_LT(SceneNode("Choice1")->position.x, 0);
  Tap("Btn_Retry");
  EXPECT_THAT(ReadAll(), ElementsAre("SA10025"));
  EXPECT_TRUE(CanTap("Choice1"));
}

TEST_F(LastCaseTest, ThreeRoundsOfTalkAndAShotAtTheLampFinishTheGameOnce) {
  M10EndPanel& finale = ReachTheFinale();
  EXPECT_THAT(Choose(1), IsEmpty());
  EXPECT_THAT(Choose(2), ElementsAre("S10034"));
  EXPECT_THAT(Choose(0), ElementsAre("S10035"));
  EXPECT_THAT(Choose(1), ElementsAre("S10039"));
  ASSERT_TRUE(finale.startgame && finale.canTouch);

  const engine::Vec2 lamp = finale.m_Collider2->node()->position;
  // The bars are placed by hand instead of waiting for their sweep: the first touch fixes the
  // height, the second the x.
  finale.m_ImageH_Tran->position.y = lamp.y;
  finale.Btn_GameTouch();
  finale.m_ImageV_Tran->position.x = lamp.x;
  finale.Btn_GameTouch();
  ASSERT_TRUE(WaitUntil([] { return Saying() == "SA10027"; }));
  ReadParagraph();
  // An extra touch after the hit; the ending must still play once.
  finale.Btn_GameTouch();
  EXPECT_THAT(ReadAll(8), ElementsAre("S10041"));
  EXPECT_EQ(GameDataManager::LastMission(), 10);
}

}  // namespace
