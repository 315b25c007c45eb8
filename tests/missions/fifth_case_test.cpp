/*
 * Plays the search of the ward in the fifth case and the turns that hang on counting clues, in the
 * story and in a review. SearchTheWard ends on the ninth clue without reading what it sets off, so
 * each test decides how to go on from there. The last test pages through the records of the camera
 * panel.
 */
#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "missions/m5/m5_camera_panel.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FifthCaseTest : public SceneFixture {
 protected:
  void SearchTheWard(bool review) {
    Boot();
    EnterCase(5, review);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("StartAnim/Tap"); }, 30));
    Tap("StartAnim/Tap");
    EXPECT_THAT(ReadAll(2), ElementsAre("S5101"));
    Tap("ToBed");
    ReadAll();
    // Eight of the nine clues must not set anything off; the ninth is added alone so that its
    // effect stands apart.
    GameDataManager::AddClues({"1501", "1502", "1503", "1504", "1505", "1506", "1507", "1508"});
    EXPECT_THAT(ReadAll(), IsEmpty());
    GameDataManager::AddClues({"1509"});
  }
};

TEST_F(FifthCaseTest, TheNinthClueEndsTheFirstHalfBeforeTheInspectorHasSpoken) {
  SearchTheWard(false);
  EXPECT_EQ(Saying(), "S6167");
  // S6167 is still on screen and unread, yet both marks are already made, so leaving during the
  // talk does not lose the first half.
  EXPECT_TRUE(script::Done("M5Role1DiePanelClueGetAll"));
  EXPECT_TRUE(GameDataManager::GetGuideData("M5Start"));
}

TEST_F(FifthCaseTest, AReviewGoesFromTheBedsideStraightToTheHallAndSumsUpTheDispensaryOnce) {
  SearchTheWard(true);
  EXPECT_THAT(ReadAll(6), ElementsAre("S6167", "S6169"));
  EXPECT_TRUE(CanTap("ToDispensary"));

  // The sixth of these clues completes the dispensary. A further clue must not bring the summing
  // up again.
  GameDataManager::AddClues({"1519", "1520", "1521", "1522", "1523", "1524"});
  EXPECT_THAT(ReadAll(), ElementsAre("S6176"));
  GameDataManager::AddClues({"1512"});
  EXPECT_THAT(ReadAll(), IsEmpty());
}

TEST_F(FifthCaseTest, TheRecordsWrapBothWaysAndReopenWhereTheyWereLeft) {
  SearchTheWard(true);
  ReadAll(6);
  auto* camera = SceneNode("M5CameraPanel")->Get<M5CameraPanel>();
  // Compares caption, bar and pictures with one number: record 2 fills the bar to 2/6, and just
  // Record2 of the six is active.
  const auto expectRecord = [&](int number) {
    EXPECT_EQ(TextAt("M5CameraPanel/Caption"), "[RECORD " + std::to_string(number) + "]");
    EXPECT_FLOAT_EQ(camera->m_ProgressBar->Value(), static_cast<float>(number) / 6);
    for (int record = 1; record <= 6; ++record)
      EXPECT_EQ(SceneNode("Record" + std::to_string(record))->ActiveSelf(), record == number);
  };
  camera->Btn_Open();
  ReadAll();
  expectRecord(1);
  // Back from 1 wraps to 6, then forward wraps to 1 and goes on to 2, which is where the panel
  // must open again.
  Tap("M5CameraPanel/Prev");
  expectRecord(6);
  Tap("M5CameraPanel/Next");
  Tap("M5CameraPanel/Next");
  camera->Btn_Close();
  camera->Btn_Open();
  Wait(1);
  expectRecord(2);
}

}  // namespace
