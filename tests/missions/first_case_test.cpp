#include <gmock/gmock.h>

#include "game/game_data_manager.h"
#include "missions/m1/m1_room_panels.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"
#include "ui/guide.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FirstCaseTest : public SceneFixture {
 protected:
  // Reads what is said and taps each spotlight, until neither comes. Gives paragraph ids and guide keys in order.
  Strings Follow() {
    Strings steps;
    while (true) {
      for (const std::string& said : ReadAll(2)) steps.push_back(said);
      if (!CanTap("Overlays/Guide") || steps.size() > 100) return steps;
      steps.push_back(Guide::Instance()->m_GuideName);
      Game().Tap(Guide::Instance()->m_TargetPos);
    }
  }

  // In the second room, with all but the wallet found and the tin asked about.
  void SearchTheSecondRoom() {
    Boot();
    for (const char* seen : {"S6003", "S6010"}) GameDataManager::SaveWatchChatData(seen);
    EnterCase(1);
    MissionManager::Instance().OpenPanelByName("RoomPanel_2st");
    Wait(1.2);
    GameDataManager::AddClues(
        {"1123", "1124", "1109", "1111", "1120", "1121", "1122", "1110", "1126", "1114", "1113", "1118", "1112"});
    GameDataManager::GetMissionClue("1114")->StateAsk = 1;
    MissionManager::Instance().m_MissionNow->AnalyzeOk("1114");
    M2Room2Panel::Check1114ClueGuide();
    EXPECT_THAT(Follow(), IsEmpty());
  }
};

TEST_F(FirstCaseTest, TheSpotlightLeadsFromTheTelephoneToTheFirstClue) {
  Start();
  Tap("Btn_Start");
  ASSERT_TRUE(WaitUntil([&] { return CanTap("StartM1Panel/Tap"); }, 90));
  Tap("StartM1Panel/Tap");
  ASSERT_TRUE(WaitUntil([] { return !Saying().empty(); }));
  EXPECT_THAT(Follow(), ElementsAre("S6000", "OpenPhoneBtn", "S6001", "guide1", "S6002", "guide2"));

  ASSERT_TRUE(WaitUntil([] { return !Saying().empty(); }));
  const Strings steps = Follow();
  EXPECT_THAT(steps, testing::IsSupersetOf({"S6003", "guide13", "S6005", "GetClue1105", "GetClue1103", "S6112"}))
      << testing::PrintToString(steps);
  EXPECT_TRUE(script::Holds("1103") && GameDataManager::GetMissionReasonByID("R1102"));
}

TEST_F(FirstCaseTest, TheLastClueOfTheSecondRoomLeadsOutToTheNextDoorOnce) {
  SearchTheSecondRoom();
  GameDataManager::AddClues({"1119"});
  EXPECT_THAT(Follow(), ElementsAre("S6153", "M1Room2Panel_2st_Btn_Back", "Guide_1st", "S6020"));
  GameDataManager::AddClues({"1130"});
  EXPECT_THAT(Follow(), IsEmpty());
}

TEST_F(FirstCaseTest, FromTheStreetTheSameGuideSkipsTheWayOut) {
  SearchTheSecondRoom();
  MissionManager::Instance().ClosePanel();
  Wait(1.2);
  GameDataManager::AddClues({"1119"});
  EXPECT_THAT(Follow(), ElementsAre("S6153", "Guide_1st", "S6020"));
}

}  // namespace
