#include <gmock/gmock.h>

#include <functional>

#include "game/game_data_manager.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/detective_room_panel.h"
#include "investigation/window_common.h"
#include "investigation/window_unlock_tip.h"
#include "missions/m1/m1_room_panels.h"
#include "missions/mission_manager.h"
#include "support/scene_fixture.h"
#include "ui/guide.h"
#include "ui/init_panel.h"
#include "ui/ui_root.h"
#include "ui/window_manager.h"
#include "ui/windows/window_setting.h"

namespace {

using testing::ElementsAre;

class InCaseTest : public SceneFixture {
 public:
  // The once-a-second step, now, and a frame for anything that it starts.
  void TickNow() {
    GameDataManager::Instance().attackTimer = 0;
    Wait(0.05);
  }
};
using Data = GameDataManager;

void RunLow() {
  Data::SaveSetting("ShowGuideHP", "0");
  Data::SetHP(10);
}

// The spotlight stands at fixed places and has no other way out, so a layout that drifts would lock the game.
TEST_F(InCaseTest, EveryStepOfTheLowEnergyTutorialHasItsButtonUnderTheHole) {
  Boot();
  EnterScene("'MainPanel': {'PanelBase': {}}");
  Data::SetGold(0);
  for (const char* otherStep : {"BtnToggle3_1", "BtnToggle3_2", "ClueItem"}) Data::SaveGuideData(otherStep);
  for (const bool analysing : {false, true}) {
    SCOPED_TRACE(analysing);
    if (analysing) Window_Analyze::OpenWindow()->OpenType(1);
    ReadAll();
    Data::SaveSetting("ShowGuideHP", "0");
    Data::Instance().guideing = false;
    Data::SetHP(10);
    for (const char* step : {"S5001", "S5002", "S5003"}) {
      ReadAll();
      const Guide& guide = *Guide::Instance();
      ASSERT_TRUE(guide.node()->ActiveSelf()) << step;
      ASSERT_EQ(guide.m_GuideName, step);
      Game().Tap(guide.m_TargetPos);
    }
    ReadAll();
    EXPECT_EQ(Data::HP(), 40);
    EXPECT_FALSE(Guide::Instance()->node()->ActiveSelf());
    Tap("Window_Store/Frame/Btn_Close");
  }
}

// Its talk would replace the tutorial's first paragraph, and the tutorial would not come back in that run.
TEST_F(InCaseTest, TheLowEnergyTutorialWaitsForTheTalkOfARoomThatIsFadingIn) {
  for (const bool later_room : {false, true}) {
    SCOPED_TRACE(later_room);
    Boot();
    WriteAll({"S1", "S2"});
    if (!later_room) RunLow();  // The tick's first step comes as the street starts to fade in.
    EnterScene(
        "'MainPanel': {'PanelOpenChatBase': {'m_ParagraphId': 'S1', 'm_IsSave': false}},"
        "'Room': {'active': false, 'PanelOpenChatBase': {'m_IsDrakOpenClose': [true, true], 'm_ParagraphId': 'S2'}}");
    if (later_room) {
      ASSERT_THAT(ReadAll(), ElementsAre("S1"));
      RunLow();
      MissionManager::Instance().OpenPanel(MissionManager::Instance().GetPanelByName("Room"));
      Data::Instance().attackTimer = 0;  // The once-a-second step comes in the fade's first frame.
      Wait(0.1);
      ASSERT_FALSE(MissionManager::Instance().GetPanelByName("Room")->IsOpen);
    }
    EXPECT_THAT(ReadAll(), ElementsAre(later_room ? "S2" : "S1", "S5001"));
    EXPECT_EQ(Guide::Instance()->m_GuideName, "S5001");
  }
}

// The street's first talk ends in a notice of who was met, then a pause, then the spotlight on the case file. Played
// over the notice, the tutorial would leave the shop open under that spotlight.
TEST_F(InCaseTest, TheLowEnergyTutorialWaitsForAllThatTheFirstTalkOfTheCaseLeadsTo) {
  Boot();
  Data::SaveSetting("GuideStep", "1");
  RunLow();
  EnterCase(1);
  ReadParagraph();
  ASSERT_TRUE(Window_UnLockTip::IsShowing());
  while (Window_UnLockTip::IsShowing()) {
    TickNow();
    ASSERT_EQ(Saying(), "");
    Tap("Ok");
  }
  const Guide& guide = *Guide::Instance();
  for (int frame = 0; frame < 40 && !guide.node()->ActiveSelf(); ++frame) {
    TickNow();
    ASSERT_EQ(Saying(), "") << frame;
  }
  ASSERT_EQ(guide.m_GuideName, "guide13");
  TickNow();
  EXPECT_EQ(Saying(), "");
  EXPECT_FALSE(Data::Instance().guideing);
}

// A talk that starts a moment after a tap, or a tutorial step that keeps every tap, would be played over.
TEST_F(InCaseTest, TheLowEnergyTutorialWaitsForATalkThatIsOnItsWayAndForTheBarsTour) {
  struct Case {
    const char* name;
    std::function<void(InCaseTest&)> begin;
    std::function<void(InCaseTest&)> end;
    std::vector<std::string> said;
  };
  const std::vector<Case> cases = {
      {"the close-up of a found note",
       [](InCaseTest& test) {
         Data::AddClue("1127", true);
         MissionManager::Instance().OpenPanelByNameNoAnim("Note");
         MissionManager::Instance().GetPanelByName<M1_1127Panel>("Note")->Btn_Back();
         test.TickNow();  // Within the moment before the close-up's talk.
       },
       {},
       {"S6022", "S5001"}},
      {"the bar's tour",
       [](InCaseTest& test) {
         Window_Common::OpenWindow()->ShowGuide();
         test.TickNow();
       },
       [](InCaseTest&) {
         Window_Common* headsUp = Window_Common::GetWindow();
         for (int step = 1; headsUp->IsGuideShowing(); ++step) headsUp->ShowNextStep(step);
         WindowManager::Instance()->CloseAllWindow();
       },
       {"S5001"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Boot();
    WriteAll({"S1", "S6022"});
    EnterScene(
        "'MainPanel': {'PanelOpenChatBase': {'m_ParagraphId': 'S1', 'm_IsSave': false}}, 'Note': {'active': false, "
        "'M1_1127Panel': {}}");
    ASSERT_THAT(ReadAll(), ElementsAre("S1"));
    RunLow();
    test.begin(*this);
    EXPECT_EQ(Saying(), "");
    if (test.end) test.end(*this);
    EXPECT_EQ(ReadAll(), test.said);
    EXPECT_EQ(Guide::Instance()->m_GuideName, "S5001");
  }
}

TEST_F(InCaseTest, HomeEndsAReviewAndUnmasksAWideScreen) {
  options.game.screen_size = {2400, 1080};
  Boot();
  Data::SetIsNarrativeOk(true);
  EnterScene("'MainPanel': {'PanelBase': {}}", true);
  EXPECT_TRUE(UIRoot::Instance()->m_AllMaskImage->node()->ActiveSelf());
  Window_Setting::OpenWindow();
  Tap("Btn_Home");
  Wait(1);
  EXPECT_TRUE(InitPanel::Instance()->m_DetectivePanel->IsOpen);
  EXPECT_EQ(Data::Instance().m_MissionDataFileName, "Mission1");
  EXPECT_FALSE(UIRoot::Instance()->m_AllMaskImage->node()->ActiveSelf());
  EXPECT_FALSE(UIRoot::Instance()->m_UIRectMask2D->IsEnabled());
}

}  // namespace
