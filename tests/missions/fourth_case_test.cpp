/*
 * Plays the fourth case from prepared save states and checks which paragraphs are spoken, what can
 * be tapped and what progress is stored. Resume writes marks and paragraphs into the static game
 * data and enters the case again, and the tests then drive it by taps, added clues and reading.
 * ShootingTest adds a setup that starts at the port with the opening words read, and stops the two
 * moving bars through the solve helpers. Progress has to be in the save before the second entry,
 * because the first one ran without it.
 */
#include <gmock/gmock.h>

#include "drive/solve/moves.h"
#include "drive/solve/player.h"
#include "game/game_data_manager.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/window_common.h"
#include "missions/m4/m4_port_panel.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"
#include "ui/windows/window_cw.h"

namespace {

using Data = GameDataManager;
using testing::ElementsAre;
using testing::IsEmpty;

class FourthCaseTest : public SceneFixture {
 protected:
  // Enters the case with these operations done and these paragraphs seen.
  void Resume(const Strings& done, const Strings& seen, bool review = false) {
    Boot();
    Data::SetLastMission(3);
    EnterCase(4, review);
    for (const std::string& key : done) script::MarkDone(key);
    for (const std::string& paragraph : seen) Data::SaveWatchChatData(paragraph);
    Data::SaveGuideData("GuideOK");
    EnterCase(4, review);
  }

  void ResumeInTheStreet(bool review = false) { Resume({"M4StartAnimPanel", "M4StagePanel"}, {"S6142"}, review); }

  // Eight of the nine clues. 1409 is left out so that a test can add it last and see what
  // completing the set starts.
  void HoldAllButThePaper() { Data::AddClues({"1401", "1402", "1403", "1406", "1407", "1408", "1410", "1411"}); }
};

TEST_F(FourthCaseTest, APerformanceCutShortStartsAgainAndLeadsToTheStreet) {
  Resume({"M4StartAnimPanel"}, {"S6136", "S6137"});
  EXPECT_FALSE(Window_Common::IsShowing());
  // S6136 and S6137 are heard again although they were saved as seen: without the M4StagePanel
  // mark the performance restarts from its first paragraph.
  EXPECT_THAT(ReadAll(8), ElementsAre("S6136", "S6137", "S6138", "S6139", "S6140", "S6141"));
  EXPECT_FALSE(script::Done("M4StagePanel"));

  Tap("Leave");
  EXPECT_THAT(ReadAll(), ElementsAre("S6142"));
  EXPECT_TRUE(Data::GetGuideData("M4Start"));
  EXPECT_TRUE(Window_Common::IsShowing());
}

TEST_F(FourthCaseTest, TheNinthClueSendsTheDetectiveHome) {
  ResumeInTheStreet();
  EXPECT_TRUE(script::Done("MainPanel")) << "its paragraph was seen, so the street completes on opening";
  HoldAllButThePaper();
  EXPECT_THAT(ReadAll(), IsEmpty());

  Data::AddClues({"1409"});
  EXPECT_THAT(ReadAll(6), ElementsAre("S6144", "S6145"));
  EXPECT_FALSE(MissionManager::Instance().m_MissionNow);
}

TEST_F(FourthCaseTest, AReviewGoesStraightOnToTheAlley) {
  ResumeInTheStreet(true);
  HoldAllButThePaper();
  Data::AddClues({"1409"});
  EXPECT_THAT(ReadAll(6), ElementsAre("S6144", "S6147"));
  EXPECT_TRUE(CanTap("Crate"));
}

TEST_F(FourthCaseTest, ADoorUnlockedButNotYetEnteredStillLeadsIn) {
  Resume({"M4StartAnimPanel", "M4StagePanel", "AlleyPanel", "m4_打开门2"}, {"S6142", "S6143", "S6145", "S6147"});
  Tap("ToStreet");
  Tap("ToShop");
  Tap("Unlatched");
  EXPECT_THAT(ReadAll(3), ElementsAre("S6150"));
  Tap("Btn_Back");
  Tap("ToWorkshop");
}

TEST_F(FourthCaseTest, AClosingThatWasLeftCanBeStartedAgainFromThePort) {
  Resume({"M4StartAnimPanel", "M4StagePanel", "AlleyPanel"}, {"S6142", "S6145", "S6147"});
  Data::SaveSetting("ShowGuideHP", "1");
  Data::SetIsCloseCaseOK_1(true);
  Data::SetHP(100);
  for (const CloseCaseFlows& flow : Data::GetCloseCaseData()->Flows) {
    if (flow.AsksForCulprit()) {
      Data::AddRole(flow.GuessID, true);
    } else {
      Data::AddGuess(flow.GuessID, true);
      Data::NewGuessMap(flow.GuessID);
      Data::GetMissionGuessMapDataByID(flow.GuessID)->IsVerify = true;
    }
  }
  // Returns the result of the wait instead of asserting, because GoogleTest's ASSERT macros need a
  // function that returns void.
  const auto startClosing = [&] {
    Window_Common::GetWindow()->ShowTop();
    Tap("BtnConclusion");
    Tap("CloseCaseBtn");
    EXPECT_THAT(ReadAll(), testing::Contains("S6152"));
    return WaitUntil([] { return Window_CloseCase::IsShowing(); });
  };

  ASSERT_TRUE(startClosing());
  Tap("ExitBtn");
  Wait(1);
  Tap("Leave");
  ASSERT_FALSE(Window_CloseCase::IsShowing());

  ASSERT_TRUE(startClosing());
  solve::Album album;
  EXPECT_TRUE(solve::Player(Game(), album).Solve(4));
}

class ShootingTest : public FourthCaseTest {
 protected:
  // A fatal failure here keeps GoogleTest from running the test body, so no test works with port
  // or head unset.
  void SetUp() override {
    Resume({"M4StartAnimPanel", "M4StagePanel", "Mission4CloseCaseOk"}, {"S6145"});
    ASSERT_THAT(ReadAll(0.1), ElementsAre("S6154", "S61541"));
    port = MissionManager::Instance().GetPanelByName<M4PortPanel>("M4PortPanel");
    head = port->m_Collider->node()->WorldPosition();
  }

  // Makes one call per bar. Both get the same point because one bar settles x and the other y.
  // Waiting for canTouch comes first, as earlier taps are not counted.
  void ShootAt(engine::Vec2 point) {
    ASSERT_TRUE(WaitUntil([&] { return port->canTouch; }));
    solve::StopBarOn(Game(), *port, point);
    solve::StopBarOn(Game(), *port, point);
  }

  engine::Ref<M4PortPanel> port;
  engine::Vec2 head;
};

TEST_F(ShootingTest, OneBarOnTheTargetIsAMissAndARetryStartsAfresh) {
  // One coordinate is right and the other wrong in each pair, so a hit must need both.
  for (const engine::Vec2 wide : {engine::Vec2{head.x, -200}, engine::Vec2{-400, head.y}}) {
    ShootAt(wide);
    EXPECT_THAT(ReadAll(), ElementsAre("S6175"));
    Tap("Btn_Retry");
    EXPECT_EQ(port->m_ImageV_Tran->position, port->VVector2);
    Game().Tap({});
    EXPECT_EQ(port->touchCount, 0) << "too soon to count";
  }
  EXPECT_EQ(Data::LastMission(), 3);
}

TEST_F(ShootingTest, AHitFinishesTheChapterOnceHoweverFastThePlayerTaps) {
  ShootAt(head);
  ASSERT_TRUE(WaitUntil([] { return Saying() == "S6155"; }));
  WriteAll({"S6157", "S6130", "S6134", "S6131"});
  // The Ref turns false once the panel is destroyed, which ends the loop. Taps throughout the
  // ending must raise the last mission by one in total, from 3 to 4.
  for (int taps = 0; port && taps < 2000; ++taps) Game().Tap({});
  EXPECT_EQ(Data::LastMission(), 4);
  EXPECT_TRUE(Data::GetSetttingData("Mission4Finish", false));
}

TEST_F(ShootingTest, StartingOverInMidSweepKeepsTheBarsStartingPlaces) {
  const engine::Vec2 startH = port->HVector2, startV = port->VVector2;
  ASSERT_TRUE(WaitUntil([&] { return port->canTouch; }));
  // One bar is stopped, so StartGame below interrupts the other in mid-sweep. Taking its current
  // position as the new start would shift HVector2 or VVector2.
  solve::StopBarOn(Game(), *port, head);

  port->StartGame();
  EXPECT_THAT(ReadAll(0.1), ElementsAre("S6154", "S61541"));
  EXPECT_EQ(port->HVector2, startH);
  EXPECT_EQ(port->VVector2, startV);
  ShootAt(head);
  EXPECT_TRUE(WaitUntil([] { return Saying() == "S6155"; }));
}

TEST_F(ShootingTest, SkippingCostsFourGold) {
  ShootAt({-400, -200});
  ReadAll();
  Data::SetGold(3);
  Tap("Btn_Skip");
  EXPECT_TRUE(Window_CW::IsShowing());
  EXPECT_EQ(Data::Gold(), 3);
  Window_CW::CloseWindow();

  Data::SetGold(4);
  Tap("Btn_Skip");
  EXPECT_THAT(ReadAll(0.5), ElementsAre("S6155"));
  // The price of 4 is taken in full, 4 - 4 = 0, while 3 gold opened Window_CW and was left
  // untouched.
  EXPECT_EQ(Data::Gold(), 0);
  EXPECT_EQ(Data::LastMission(), 4);
}

}  // namespace
