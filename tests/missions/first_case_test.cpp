/*
 * Plays parts of the first case: the guided start, the end of the search in the second room, and
 * small asides that do not move the story. Follow does what a newcomer would, reading and tapping
 * the spotlight, and returns the steps as one list to compare. SearchTheSecondRoom and Visit jump
 * close to the moment under test by marking paragraphs as seen and opening a room by name. The
 * asides then check pictures, sounds and materials directly, with an optional screenshot.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/ui/image.h"
#include "game/game_data_manager.h"
#include "investigation/window_chat.h"
#include "missions/m1/m1_room_panels.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "platform/host.h"
#include "support/scene_fixture.h"
#include "ui/guide.h"
#include "ui/windows/window_setting.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FirstCaseTest : public SceneFixture {
 protected:
  // Reads what is said and taps each spotlight, until neither comes. Gives paragraph ids and guide keys in order.
  Strings Follow() {
    // Speech and spotlights go into the same list, so their order against each other is checked
    // too.
    Strings steps;
    while (true) {
      for (const std::string& said : ReadAll(2)) steps.push_back(said);
      // The limit of a hundred steps ends a guide that keeps coming back, which would otherwise
      // loop for ever.
      if (!CanTap("Overlays/Guide") || steps.size() > 100) return steps;
      // Noted before the tap, which may already move the guide on to its next target. The tap goes
      // to the guide's own position, so it also tests that the light points at the right place.
      steps.push_back(Guide::Instance()->m_GuideName);
      Game().Tap(Guide::Instance()->m_TargetPos);
    }
  }

  // In the second room, with all but the wallet found and the tin asked about.
  void SearchTheSecondRoom() {
    Boot();
    // Marked as seen before the case is entered, so that these talks do not come up during the
    // search.
    for (const char* seen : {"S6003", "S6010"}) GameDataManager::SaveWatchChatData(seen);
    EnterCase(1);
    MissionManager::Instance().OpenPanelByName("RoomPanel_2st");
    Wait(1.2);
    GameDataManager::AddClues(
        {"1123", "1124", "1109", "1111", "1120", "1121", "1122", "1110", "1126", "1114", "1113", "1118", "1112"});
    // The state is written by hand, so the mission is told of it and the guide is checked
    // explicitly. With 1119 still missing, neither may start a talk or a spotlight.
    GameDataManager::GetMissionClue("1114")->StateAsk = 1;
    MissionManager::Instance().m_MissionNow->AnalyzeOk("1114");
    M2Room2Panel::Check1114ClueGuide();
    EXPECT_THAT(Follow(), IsEmpty());
  }
};

TEST_F(FirstCaseTest, TheSpotlightLeadsFromTheTelephoneToTheFirstClue) {
  Start();
  Tap("Btn_Start");
  // The long limit leaves room for the whole opening before the first panel can be tapped.
  ASSERT_TRUE(WaitUntil([&] { return CanTap("StartM1Panel/Tap"); }, 90));
  Tap("StartM1Panel/Tap");
  ASSERT_TRUE(WaitUntil([] { return !Saying().empty(); }));
  EXPECT_THAT(Follow(), ElementsAre("S6000", "OpenPhoneBtn", "S6001", "guide1", "S6002", "guide2"));

  ASSERT_TRUE(WaitUntil([] { return !Saying().empty(); }));
  const Strings steps = Follow();
  // Steps beyond these six are allowed and their order is left open, unlike in the exact list
  // above. The full list is printed on failure.
  EXPECT_THAT(steps, testing::IsSupersetOf({"S6003", "guide13", "S6005", "GetClue1105", "GetClue1103", "S6112"}))
      << testing::PrintToString(steps);
  EXPECT_TRUE(script::Holds("1103") && GameDataManager::GetMissionReasonByID("R1102"));
}

TEST_F(FirstCaseTest, TheLastClueOfTheSecondRoomLeadsOutToTheNextDoorOnce) {
  SearchTheSecondRoom();
  GameDataManager::AddClues({"1119"});
  EXPECT_THAT(Follow(), ElementsAre("S6153", "M1Room2Panel_2st_Btn_Back", "Guide_1st", "S6020"));
  // The room is complete already; one more clue must not start the way out again.
  GameDataManager::AddClues({"1130"});
  EXPECT_THAT(Follow(), IsEmpty());
}

TEST_F(FirstCaseTest, FromTheStreetTheSameGuideSkipsTheWayOut) {
  SearchTheSecondRoom();
  // With the room closed beforehand, the spotlight on its back button drops out of the list and
  // the rest stays the same.
  MissionManager::Instance().ClosePanel();
  Wait(1.2);
  GameDataManager::AddClues({"1119"});
  EXPECT_THAT(Follow(), ElementsAre("S6153", "Guide_1st", "S6020"));
}

// Asides of the first case that bear on nothing: a wireless, a telephone, a tool bag, heat and rain.
class FirstCaseAsidesTest : public SceneFixture {
 protected:
  // The final ReadAll clears away what is said on entering, so a test's own talk stands alone.
  void Visit(const char* room) {
    Boot();
    for (const char* seen : {"S6003", "S6005", "S6010", "S6020"}) GameDataManager::SaveWatchChatData(seen);
    EnterCase(1);
    MissionManager::Instance().OpenPanelByName(room);
    Wait(1.2);
    ReadAll();
  }
  // Set CASEBOOK_SHOTS to a folder to get a picture of each of them.
  void Look(const std::string& name) {
    // Without the variable getenv gives null and no picture is taken, so the calls cost nothing in
    // an ordinary run.
    if (const char* folder = std::getenv("CASEBOOK_SHOTS")) Game().Shot(std::string(folder) + "/" + name + ".png");
  }
  // The bag must be open: at() throws when it is not in the dictionary. Searching below the bag
  // avoids a node of the same name elsewhere.
  static engine::Node* BagNode(const std::string& name) {
    return MissionManager::Instance().m_BagPopDic.at("C1ToolBag")->node()->FindDescendant(name);
  }
};

TEST_F(FirstCaseAsidesTest, TheWirelessIsSwitchedOnCloseToAndThenTunedFromTheBar) {
  Visit("RoomPanel_3st");
  Tap("WirelessOff");
  Wait(0.3);
  EXPECT_EQ(TextAt("WirelessView/Set/Plate"), "Radio Merrow");
  Look("wireless_close");
  Tap("WirelessView/Set/Knob");
  // Caught in the middle of the warming up: the lit picture is taller than 10 but short of 90, on
  // its way to the full 96 that is checked half a second later.
  Wait(0.25);
  const engine::Node* lit = SceneNode("WirelessLit");
  EXPECT_FALSE(SceneNode("WirelessView")->ActiveSelf());
  EXPECT_TRUE(lit->ActiveInHierarchy());
  EXPECT_GT(lit->size.y, 10);
  EXPECT_LT(lit->size.y, 90) << "the dial warms up, from the top down";
  Wait(0.5);
  EXPECT_EQ(lit->size, (engine::Vec2{205, 96}));
  Look("wireless_on");
  EXPECT_TRUE(script::Done("C1WirelessOn"));
  EXPECT_FALSE(CanTap("WirelessOff"));

  const platform::NullAudio& audio = platform::CurrentHost().null_audio;
  // Makes sure the tune is not playing already, or the check after the tap would prove nothing.
  ASSERT_NE(audio.music, "comedy");
  Tap("WirelessOn");
  EXPECT_NE(audio.music, "comedy") << "the set clicks first";
  Wait(0.3);
  EXPECT_EQ(audio.music, "comedy");
}

TEST_F(FirstCaseAsidesTest, SalsTelephoneRingsTheOfficeAsOftenAsItIsTapped) {
  Visit("RoomPanel_3st");
  // The second round shows that the call is not used up by the first.
  for (int call = 0; call < 2; ++call) {
    Tap("Phone");
    ASSERT_TRUE(WaitUntil([] { return !Saying().empty(); }));
    ReadParagraph();
    ASSERT_TRUE(WaitUntil([] { return Window_Chat::GetWindow()->m_PhoneImage->ActiveSelf(); }, 2));
    Look("call");
    EXPECT_THAT(ReadAll(), ElementsAre("S11280")) << "the call comes at the end of the first words";
  }
}

TEST_F(FirstCaseAsidesTest, SidsToolBagFollowsTheLanguageAndGoesWithHisCottage) {
  Visit("RoomPanel_1st");
  Tap("ToolBag");
  Wait(0.5);
  MissionManager& missions = MissionManager::Instance();
  ASSERT_TRUE(missions.m_BagPopDic.contains("C1ToolBag"));
  EXPECT_EQ(missions.m_BagPopDic["C1ToolBag"]->m_BagItemName, "C1ToolBag");
  // Kept through the language changes below, so a switch has to change the picture on this very
  // node and not rebuild the bag.
  const engine::Image* tag = BagNode("Tag")->Get<engine::Image>();
  EXPECT_EQ(tag->sprite->name, "C1Tag_en");
  EXPECT_EQ(TextAt("C1ToolBag/Caption"), "Sid's tool bag");

  // The settings' language button goes round 6, 7, 8, 1.
  Window_Setting::OpenWindow();
  struct Case {
    const char* caption;
    const char* tag;
  };
  // The third and fourth steps share a caption and differ in the tag alone, which is why both are
  // compared. Korean has no tag of its own here and shows the English one.
  for (const Case& expected : {Case{"シドの道具袋", "C1Tag_jp"}, Case{"시드의 공구 가방", "C1Tag_en"},
                               Case{"希德的工具包", "C1Tag_en"}, Case{"希德的工具包", "C1Tag_cn"}}) {
    Tap("Btn_Language");
    // The settings are closed for the picture, which is of the bag, and opened again for the next
    // tap on the language button.
    Window_Setting::CloseWindow();
    Look(std::string("bag_") + expected.tag + "_" + std::to_string(GameDataManager::Language()));
    Window_Setting::OpenWindow();
    EXPECT_EQ(TextAt("C1ToolBag/Caption"), expected.caption);
    EXPECT_EQ(tag->sprite->name, expected.tag);
  }
  Window_Setting::CloseWindow();

  Tap("C1ToolBag/Tools");
  EXPECT_THAT(ReadAll(), ElementsAre("S1129"));
  EXPECT_TRUE(script::Done("C1ToolBagLooked"));
  Tap("C1ToolBag/Btn_Close");
  Wait(0.5);
  Tap("RoomPanel_1st/Btn_Back");
  Wait(1.2);
  // Leaving the room takes its bag out of the dictionary, so the bag opened next is built anew.
  EXPECT_FALSE(missions.m_BagPopDic.contains("C1ToolBag"));

  MissionManager::Instance().OpenPanelByName("RoomPanel_1st");
  Wait(1.2);
  Tap("ToolBag");
  Wait(0.5);
  // The new copy has to take its state from the saved mark C1ToolBagLooked, not from the copy that
  // was tapped.
  EXPECT_FALSE(BagNode("Glint")->ActiveSelf()) << "a new copy shows what was done";
}

TEST_F(FirstCaseAsidesTest, TheCottageShimmersOverItsStoveAndRainsOnlyBeyondItsWindow) {
  Visit("RoomPanel_1st");
  Look("cottage");
  const engine::Material* haze = SceneNode("StoveHaze")->Get<engine::Material>();
  EXPECT_EQ(haze->GetFloat("_DistortionPower"), 7);
  const float scroll = haze->GetFloat("_DistortionScrollY");
  Wait(0.5);
  // The haze scrolls by itself, and its offset stays at 1 or below instead of growing without end.
  EXPECT_NE(haze->GetFloat("_DistortionScrollY"), scroll);
  EXPECT_LE(haze->GetFloat("_DistortionScrollY"), 1);

  const engine::Material* drops = SceneNode("Drops")->Get<engine::Material>();
  const engine::Rect glass = SceneNode("WindowRain")->WorldRect();
  // The material gets the window's bounds in world space, so the rain is cut off at the glass
  // though its own node reaches beyond it.
  EXPECT_EQ(drops->GetFloat("_MinX"), glass.min.x);
  EXPECT_EQ(drops->GetFloat("_MaxY"), glass.max.y);
  EXPECT_GT(SceneNode("Drops")->WorldRect().Size().x, glass.Size().x) << "the rain itself is wider";
}

}  // namespace
