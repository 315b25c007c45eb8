/*
 * Plays the hint shop and the heads-up bar through taps on a booted game. The fixture swaps the
 * game's hint table for four rows of its own and enters an empty room; a test then sets points or
 * goals, opens the hints and pages with Next and Previous. What was bought lives in
 * GameDataManager, so the tests compare the open window with that shared record. The tests under
 * HeadsUpTest run on the same fixture and cover the folding bar, its red dots, the guided tour and
 * the notices.
 */
#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "investigation/window_already_buy_tip.h"
#include "investigation/window_common.h"
#include "investigation/window_unlock_tip.h"
#include "missions/script.h"
#include "support/scene_fixture.h"
#include "ui/windows/window_cw.h"
#include "ui/windows/window_gift.h"

namespace {

using testing::ElementsAre;

// The main panel is inactive, so what the tests tap comes from the bar and the windows, not from a
// room.
constexpr const char* kEmptyRoom = "'MainPanel':{'active':false, 'PanelBase':{}}";

class HintsTest : public SceneFixture {
 protected:
  HintsTest() {
    Boot();
    // Row 2001 stands first on purpose: its goal is "Elsewhere", and the first purchase is still
    // expected to be 1001. The goal of 1002 has two parts joined by a comma. The rows must be in
    // place before the scene is entered.
    auto& table = GameDataManager::Instance().tipData.TipConsume;
    table.clear();
    for (const auto& [id, price, goal] :
         {std::tuple{2001, 1, "Elsewhere"}, {1001, 1, "Door"}, {1002, 2, "Lid,IsClueOK_1104"}, {1003, 3, "Safe"}}) {
      table.push_back(std::make_shared<TipsInfo>(TipsInfo{id, "Hint1001", price, false, goal, ""}));
    }
    EnterScene(kEmptyRoom);
  }

  // The hints window has to be open. at() throws for an index outside the list, so a wrong index
  // shows up as a failed test.
  static int Showing() {
    const Window_AlreadyBuyTip* window = Window_AlreadyBuyTip::GetWindow();
    return window->nowMisAreadyBuyTipIDs.at(window->nowIndex);
  }
  // Closing first makes the window choose its starting hint again. A test may call this with no
  // hints window open yet.
  void Reopen() {
    Window_AlreadyBuyTip::CloseWindow();
    Tap("BtnHints");
  }
};

TEST_F(HintsTest, AreBoughtInOrderUntilThePointsRunOut) {
  GameDataManager::SetTipNum(5);
  Tap("BtnHints");
  Wait(1);
  EXPECT_FALSE(CanTap("Previous"));
  Tap("Buy");
  EXPECT_EQ(Showing(), 1001);
  // The offer already names the price of the next hint, 1002, not of the one just bought.
  EXPECT_EQ(TextAt("Offer/Price"), "2");
  Tap("Next");
  EXPECT_EQ(Showing(), 1002);
  Tap("Previous");
  Tap("Next");
  // 5 - 1 - 2 = 2: paging back and forth over bought hints takes no further points.
  EXPECT_EQ(GameDataManager::TipNum(), 2);

  // Hint 1003 costs 3 and 2 points are left, so Next brings up Window_CW in place of the hints and
  // changes neither the balance nor the list.
  Tap("Next");
  EXPECT_TRUE(Window_CW::IsShowing() && !Window_AlreadyBuyTip::IsShowing());
  EXPECT_EQ(GameDataManager::TipNum(), 2);
  EXPECT_THAT(GameDataManager::Instance().gameTips.TipIDs, ElementsAre(1001, 1002));
}

TEST_F(HintsTest, OpenAtTheFirstGoalNotYetReachedAndSkipThoseThatLeftTheTable) {
  // 1005 has no row in the table and 2001 has a goal elsewhere; both must drop out of the window's
  // list though they are recorded as bought.
  for (const int id : {1005, 2001, 1001, 1002, 1003}) GameDataManager::AddUnLockTip(id);
  script::MarkDone("Door");
  script::MarkDone("Lid");
  Reopen();
  EXPECT_THAT(Window_AlreadyBuyTip::GetWindow()->nowMisAreadyBuyTipIDs, ElementsAre(1001, 1002, 1003));
  // Door is done, so 1001 is passed over. Lid alone is half of 1002's goal, so the window stops
  // there.
  EXPECT_EQ(Showing(), 1002);

  // Holding the clue with StateAnalyze at 1 meets IsClueOK_1104, the other half, and the start
  // moves on to 1003.
  GameDataManager::AddClue("1104", true);
  GameDataManager::GetMissionClue("1104")->StateAnalyze = 1;
  Reopen();
  EXPECT_EQ(Showing(), 1003);
  Tap("Next");
  EXPECT_TRUE(CanTap("GoClose"));
  Tap("Previous");
  EXPECT_FALSE(CanTap("GoClose"));

  // With the three goals reached the window opens on its closing page, and Previous still leads
  // back to a bought hint.
  script::MarkDone("Safe");
  Reopen();
  EXPECT_TRUE(CanTap("GoClose"));
  Tap("Previous");
  EXPECT_TRUE(Window_AlreadyBuyTip::GetWindow()->m_Describe->node()->ActiveInHierarchy()) << "bought for good";
  EXPECT_FALSE(CanTap("GoClose"));
}

// Door is done beforehand, so the first purchase is 1002. The two hints would cost 2 + 3 = 5, yet
// the single point is still there at the end.
TEST_F(HintsTest, CostNothingInAReviewAndAReachedOneIsNeverOffered) {
  EnterScene(kEmptyRoom, true);
  GameDataManager::SetTipNum(1);
  script::MarkDone("Door");
  Tap("BtnHints");
  Tap("Buy");
  Tap("Next");
  EXPECT_THAT(GameDataManager::Instance().gameTips.TipIDs, ElementsAre(1002, 1003));
  EXPECT_EQ(GameDataManager::TipNum(), 1);
}

using HeadsUpTest = HintsTest;

TEST_F(HeadsUpTest, TheBarFoldsAwayAndComesBackMoreThanOnce) {
  for (int round = 0; round < 2; ++round) {
    Tap("BtnTrans/Fold");
    // Called while the bar is still folding: it must not undo the fold, as the check a second
    // later shows.
    Window_Common::GetWindow()->Btn_ShowButton();
    Wait(1);
    EXPECT_FALSE(CanTap("BtnReason"));
    Tap("Zipper/Open");
    Wait(1);
    EXPECT_TRUE(CanTap("BtnReason") && !CanTap("Zipper/Open"));
  }
}

TEST_F(HeadsUpTest, TheDotsFollowTheCaseThatIsOpen) {
  Window_Common& headsUp = *Window_Common::GetWindow();
  // Reads the nodes' own flags, the clue dot first and the hint dot second. The reference to the
  // window is held across EnterScene, so the test counts on the same window staying in use.
  const auto dots = [&] { return std::pair(headsUp.m_RedIcon->ActiveSelf(), headsUp.m_TipRedIcon->ActiveSelf()); };
  GameDataManager::AddClue("1104", true);
  headsUp.ShowTipRedIcon();
  EnterScene(kEmptyRoom, true);
  EXPECT_EQ(dots(), std::pair(false, false));
  EnterScene(kEmptyRoom);
  EXPECT_EQ(dots(), std::pair(true, true));
  // Opening the hints clears the second dot for good; the clue is still unseen, so the first comes
  // back with the scene.
  Tap("BtnHints");
  EnterScene(kEmptyRoom);
  EXPECT_EQ(dots(), std::pair(true, false));
}

TEST_F(HeadsUpTest, TheTourEndsWithTheFirstGift) {
  GameDataManager::SaveSetting("GuideStep", "");
  Window_Common::GetWindow()->ShowGuide();
  for (const char* step : {"Step0", "Step1", "Step2", "Step3"}) {
    Wait(0);
    // While a step is up the bar's buttons are out of reach. They return once the gift window,
    // opened by the last step, is closed.
    EXPECT_FALSE(CanTap("BtnReason") || CanTap("BtnGift"));
    Tap(step);
  }
  EXPECT_TRUE(Window_Gift::IsShowing());
  Window_Gift::CloseWindow();
  Wait(1);
  EXPECT_TRUE(CanTap("BtnReason") && CanTap("BtnGift"));
}

TEST_F(HeadsUpTest, ANoticeCanOpenTheNextAndOnlyHelpClosesOnTheBackground) {
  int closed = 0;
  // The second notice is opened from inside the first one's closing callback, so the window must
  // be ready for reuse while that callback runs.
  Window_UnLockTip::OpenWindow()->ShowUnLockRole("Role1003", [&] {
    ++closed;
    Window_UnLockTip::OpenWindow()->ShowVerifyTip([&] { ++closed; });
  });
  Wait(1);
  Game().Tap({-540, 0});
  EXPECT_EQ(closed, 0);
  Tap("NewPerson/Ok");
  Wait(1);
  Game().Tap({-540, 0});
  // One count from each notice. The help page opened next has no callback, and closing it must not
  // run an old one again.
  EXPECT_EQ(closed, 2);
  Window_UnLockTip::OpenWindow()->OpenAnalyzeHelpTip();
  Tap("ClueHelp/Ok");
  EXPECT_EQ(closed, 2);
}

}  // namespace
