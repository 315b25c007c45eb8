/*
 * Builds small scenes around one lock class at a time and checks that the right taps open it and
 * that a solved lock still looks solved after a reload. Enter assembles the scene text from the
 * class name and its fields, keeps it in scene_ and opens the lock through the Door; Reload enters
 * the same text again, so what differs afterwards comes from the save. IsOpened demands both the
 * saved mark and the visible prize. One test skips the scene and calls the gap search of the
 * sliding blocks directly.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "missions/mission_manager.h"
#include "missions/puzzles/lock_chess_move_base.h"
#include "missions/puzzles/lock_rotate_sprite.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class LockTest : public SceneFixture {
 protected:
  LockTest() { Boot(); }

  // A room with a lock of that class, four triggers T0... holding a text and a strip each, and a prize.
  void Enter(const std::string& lock, const std::string& fields, const std::string& pieces = "") {
    std::string triggers;
    for (int i = 0; i < 4; ++i) {
      triggers += "'T" + std::to_string(i) + "':{'at':[" + std::to_string(i * 100) + ",0], 'size':80, 'color':'red', " +
                  "'children':{'Digit':{'Text':{}}, 'Strip':{}}},";
    }
    // The pieces text is pasted in right before Display, so when not empty it has to end with a
    // comma.
    scene_ =
        "'MainPanel':{'active':false, 'PanelBase':{}, 'children':{'Door':{'size':80, 'click':'Lock.Btn_Open'},"
        " 'Prize':{'active':false}}}, 'Lock':{'active':false, '" +
        lock + "':{'m_OpreationName':'Opened', 'm_ObjActiveTrue':'Prize', " + fields + "}, 'children':{" + triggers +
        pieces + "'Display':{'Text':{}}}}";
    Reload();
  }
  void Reload() {
    EnterScene(scene_);
    Tap("Door");
    Wait(1);
  }
  void TapAll(const Strings& targets) {
    for (const std::string& target : targets) Tap(target);
  }
  static bool IsOpened() { return script::Done("Opened") && SceneNode("Prize")->ActiveSelf(); }
  static std::string TextOf(engine::Node* node) { return node->GetInChildren<engine::Text>(true)->GetText(); }

 private:
  std::string scene_;
};

TEST_F(LockTest, CountersWrapOpenCloseAndShowTheirKeyAfterAReload) {
  Enter("LockTextBase",
        "'m_Triggers':['T0','T1'], 'm_Texts':['T0/Digit','T1/Digit'], 'm_Key':[1,2], 'm_MaxKey':3, "
        "'m_CompleteClose':true");
  // T0 counts 1, 2 and wraps to 0 at m_MaxKey 3; T1 reaches 2. One more tap on T0 gives the key 1,
  // 2.
  TapAll({"T0", "T0", "T0", "T1", "T1"});
  EXPECT_EQ(TextOf(SceneNode("T0")), "0");
  EXPECT_FALSE(IsOpened());
  Tap("T0");
  EXPECT_TRUE(IsOpened());
  Wait(0.1);
  EXPECT_THAT(MissionManager::Instance().m_OpenedPops, IsEmpty());

  Reload();
  EXPECT_TRUE(IsOpened());
  EXPECT_EQ(TextOf(SceneNode("T1")), "2");
  EXPECT_FALSE(CanTap("T0"));
}

TEST_F(LockTest, WheelsOpenAsTheyComeToRestAndCannotBeTurnedOnMeanwhile) {
  WriteAll({"SS2032"});
  Enter("LockSliderText", "'m_Triggers':['T0'], 'm_ContentTrans':['T0/Strip'], 'm_Key':[2], 'm_ItemSpace':72");
  TapAll({"T0", "T0"});
  // T0 lies here and is still turning. Were this third tap counted, the strip would not rest at 2
  // * 72 = 144.
  Game().Tap({0, 0});
  EXPECT_THAT(ReadAll(), ElementsAre("SS2032"));
  EXPECT_TRUE(IsOpened());
  EXPECT_EQ(SceneNode("T0")->Find("Strip")->position.y, 144);
  Reload();
  EXPECT_EQ(SceneNode("T0")->Find("Strip")->position.y, 144);
}

TEST_F(LockTest, AClueWheelGrantsItsClueAndSaysNothing) {
  Enter("LockSliderTextGetClube",
        "'m_Triggers':['T0'], 'm_ContentTrans':['T0/Strip'], 'm_Key':[1], 'm_UnLockGetClue':'1104'");
  Tap("T0");
  EXPECT_THAT(ReadAll(), IsEmpty());
  EXPECT_TRUE(IsOpened() && script::Holds("1104") && script::Done("GetClue1104"));
}

TEST_F(LockTest, AKeypadWipesAWrongCodeAndGrantsOnTheRightOne) {
  Enter("LockTextSprClick", "'m_Triggers':'T*', 'm_Text':'Display', 'm_Key':'031', 'm_GetClueNames':['1104']",
        "'Delete':{'at':[0,100], 'size':60, 'click':'Btn_Delete'},");
  // The third digit completes 032, which is not the key 031 and is wiped; Delete on the empty
  // display does nothing. Below, 02 loses its 2, then 3 and 1 complete 031.
  TapAll({"T0", "T3", "T2", "Delete"});
  EXPECT_EQ(TextOf(SceneNode("Display")), "");
  TapAll({"T0", "T2", "Delete", "T3"});
  EXPECT_EQ(TextOf(SceneNode("Display")), "03");
  EXPECT_FALSE(script::Holds("1104"));
  Tap("T1");
  EXPECT_TRUE(IsOpened() && script::Holds("1104"));
}

TEST_F(LockTest, DialsAreSavedEvenWhenTheSolvingTapHidesThem) {
  Enter("LockRotateSprite", "'m_Triggers':['T0','T1'], 'm_Key':[0,90], 'm_OnceRotate':90");
  // Closing the pop from the callback hides the dials during the solving tap itself. With 90
  // degrees a tap, T0 goes to 270 and then round to 0, and T1 must be restored at 90.
  SceneNode("Lock")->Get<LockRotateSprite>()->OnCompleteCall = [] { MissionManager::Instance().ClosePop(); };
  TapAll({"T0", "T1", "T0", "T0"});
  Wait(1);
  EXPECT_FALSE(IsOpened());
  Tap("T0");
  EXPECT_FALSE(SceneNode("Lock")->ActiveSelf());
  Wait(1);
  EXPECT_TRUE(IsOpened());
  Reload();
  EXPECT_EQ(SceneNode("T1")->rotation, 90);
}

TEST_F(LockTest, BlocksSlideIntoTheGapAndIgnoreEmptyAndBlockedCells) {
  Enter("LockChessMoveBase",
        "'m_Triggers':'T*', 'm_MoveTrans':['A','B'], 'm_ColCount':2, 'm_RegionPos':[10,20], 'm_Distance':[100,50],"
        "'m_MyKey':[1,2,-1,0], 'm_Key':[2,0,-1,1]",
        "'A':{}, 'B':{},");
  // T2 holds -1 and T3 is the gap, so neither moves. T0 slides block 1 diagonally into cell 3,
  // giving 0, 2, -1, 1; T1 then slides block 2 into the freed cell 0, which matches m_Key.
  TapAll({"T2", "T3", "T0"});
  EXPECT_FALSE(IsOpened());
  Tap("T1");
  EXPECT_TRUE(IsOpened());
  for (int visit = 0; visit < 2; ++visit) {
    Wait(1);
    EXPECT_EQ(SceneNode("A")->position, Vec2(110, -30));
    EXPECT_EQ(SceneNode("B")->position, Vec2(10, 20));
    Reload();
  }
}

TEST(SlidingBlocks, ChooseTheirGapInAFixedOrderAndNeverAcrossAnEdge) {
  // With three columns, right is tried before left, above before below, and the upper right
  // diagonal before below. From cell 3, the gap in cell 2 is one index away but at the end of the
  // row above, so it is no neighbour.
  const struct {
    std::vector<int> grid;
    int cell;
    std::optional<int> gap;
  } cases[] = {
      {{1, 1, 1, 0, 1, 0, 1, 1, 1}, 4, 5},  {{0, 0, 1, 1, 1, 1, 1, 0, 1}, 4, 1},  {{1, 1, 0, 1, 1, 1, 1, 0, 1}, 4, 2},
      {{1, 0, 1, 1, 1, 1, 1, 1, 1}, 3, 1},  {{1, 1, 0, 1, 1, 0, 1, 1, 0}, 3, {}}, {{0, 1, 1, 0, 1, 1, 0, 1, 1}, 2, {}},
      {{1, 1, 1, 1, 1, 1, 1, 0, -1}, 5, 7},
  };
  for (const auto& [grid, cell, gap] : cases) {
    LockChessMoveBase lock;
    lock.m_ColCount = 3;
    lock.m_MyKey = grid;
    EXPECT_EQ(lock.EmptyNeighbour(cell), gap) << testing::PrintToString(grid) << " from " << cell;
  }
}

TEST_F(LockTest, PiecesSwapInPairsUntilThePictureIsWhole) {
  WriteAll({"S8014"});
  const auto piece = [](const std::string& name, int slot, int right) {
    return "'" + name + "':{'at':[" + std::to_string(slot * 100) + ",100], 'size':80, 'click':'Btn_ClickImage', " +
           "'SwapItem':{'m_PosIndex':" + std::to_string(slot) + ", 'm_RightPosIndex':" + std::to_string(right) + "}},";
  };
  Enter("SwapOperationPop", "'m_SwapImages':['A','B','C'], 'm_Poss':[[0,100],[100,100],[200,100]]",
        piece("A", 0, 1) + piece("B", 1, 2) + piece("C", 2, 0));
  // Tapping B twice drops the selection. A and B then trade slots, giving B, A, C; trading B with
  // C gives C, A, B, where each slot equals m_RightPosIndex.
  TapAll({"B", "B", "A", "B"});
  EXPECT_FALSE(IsOpened());
  TapAll({"B", "C"});
  EXPECT_THAT(ReadAll(), ElementsAre("S8014"));
  EXPECT_TRUE(IsOpened());
  TapAll({"A", "B"});
  EXPECT_EQ(SceneNode("B")->position, Vec2(200, 100));
  Reload();
  EXPECT_EQ(SceneNode("B")->position, Vec2(200, 100));
}

}  // namespace
