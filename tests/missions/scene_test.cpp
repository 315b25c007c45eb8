/*
 * Tests the machinery shared by the missions on small scenes written as text: opening and closing
 * rooms, keeping or dropping a mission root, clue and talk operations, and the hints and openings
 * of single cases. Panel produces one room entry, and the tests join such entries with commas for
 * EnterScene. Entering the same text again is the usual way to check a save, since what then
 * differs from the text comes from stored progress.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "game/game_data_manager.h"
#include "game/language_manager.h"
#include "investigation/window_common.h"
#include "missions/mission_exit.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The entry starts inactive and carries no trailing comma, so callers put one between two rooms.
std::string Panel(const std::string& name, const std::string& type, const std::string& fields = "",
                  const std::string& children = "") {
  return "'" + name + "':{'active':false, '" + type + "':{" + fields + "}, 'children':{" + children + "}}";
}

class MissionSceneTest : public SceneFixture {
 protected:
  MissionSceneTest() {
    Boot();
    WriteAll({"A", "T1", "T2", "T3"});
  }

  static MissionManager& Missions() { return MissionManager::Instance(); }
  static bool Shown(const std::string& name) { return SceneNode(name)->ActiveSelf(); }

  const std::string street = Panel("MainPanel", "PanelBase");
};

TEST_F(MissionSceneTest, OpeningByNameClosesTheOtherRoomsBehindTheBlackButNeverTheMainOne) {
  EnterScene(street + "," + Panel("Hall", "PanelBase") + "," +
             Panel("Attic", "PanelBase", "'m_IsDrakOpenClose':[true,true], 'm_PanelID':'BeenUp'"));
  int actions = 0;
  // Hall is already open on the second pass, so its action is not run again.
  for (int i = 0; i < 2; ++i) Missions().OpenPanel(Missions().GetPanelByName("Hall"), [&] { ++actions; });
  EXPECT_EQ(actions, 1);

  Missions().OpenPanelByName("Attic");
  // The old room stays until the screen is black; the swap can be seen only after the wait.
  EXPECT_TRUE(Shown("Hall") && !Shown("Attic"));
  Wait(1.2);
  EXPECT_TRUE(Shown("MainPanel") && !Shown("Hall") && Shown("Attic") && script::Done("BeenUp"));

  Missions().OpenPanelByNameNoAnim("Attic");
  Missions().OpenPanelNoAnim(Missions().GetPanelByName("Attic"));
  // Two rooms are showing but the count is 3, as an open room can be counted more than once. A
  // single close brings it down to 1 at once, without waiting for the fade.
  EXPECT_EQ(Missions().GetOpenPanelNum(), 3);
  Missions().ClosePanel(Missions().GetPanelByName("Attic"), [&] { ++actions; });
  EXPECT_EQ(Missions().GetOpenPanelNum(), 1);
  Wait(1.2);
  EXPECT_TRUE(actions == 2 && !Shown("Attic"));

  Missions().OpenPanelByName("Cellar");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cellar")));
}

TEST_F(MissionSceneTest, AKeptRootServesOnlyTheSaveSlotItWasBuiltFor) {
  const std::string scene =
      Panel("MainPanel", "PanelBase", "",
            "'Lid':{'size':80, 'OperationItem':{'m_OperationName':'Lid', 'm_ObjActiveFalse':'.'}}");
  EnterScene(scene, false, "'m_CloseDestroy':false");
  Tap("Lid");
  // Ref does not keep its target alive: it turns false when the root is destroyed, which the check
  // after the change of slot uses.
  const engine::Ref<MissionBase> first = Missions().m_MissionNow;
  EnterCase(1);
  EXPECT_EQ(Missions().m_MissionNow.get(), first.get());
  EXPECT_FALSE(Shown("Lid"));

  EnterCase(1, true);
  EXPECT_FALSE(first);
  EXPECT_TRUE(CanTap("Lid"));
  // Back in the first slot, where the tap on Lid was saved.
  EnterCase(1);
  EXPECT_FALSE(Shown("Lid"));
}

TEST_F(MissionSceneTest, LeavingInTheMiddleOfAFadeAndADelayLeavesNothingBehind) {
  EnterScene(street + "," + Panel("Hall", "M8PanelBase", "'m_OpenChatID':['T1']") + "," +
             Panel("Attic", "PanelBase", "'m_IsDrakOpenClose':[true,false]") + "," + Panel("Note", "PopBase"));
  const engine::Ref<engine::Node> note = SceneNode("Note");
  note->Get<PopBase>()->Btn_Open();
  Missions().GetPanelByName("Hall")->Btn_Open();
  Missions().GetPanelByName("Attic")->Btn_Open();
  // Leaving now cuts off Hall's paragraph and Attic's fade, neither of which may act on the
  // destroyed scene.
  Missions().CloseMissionNow();
  EXPECT_THAT(ReadAll(), IsEmpty());
  EXPECT_FALSE(note);

  mission_exit::FinishChapter();
  EXPECT_TRUE(GameDataManager::GetSetttingData("Mission1Finish", false));
  GameDataManager::SaveGuideData("M2Start");
  mission_exit::ReturnToHub();
  EXPECT_TRUE(WaitUntil([&] { return CanTap("Radio"); }));
}

TEST_F(MissionSceneTest, DoneCluesSwitchTheSceneAgainOnEveryLoadButRunningOnesDoNot) {
  const std::string scene = Panel("MainPanel", "PanelBase", "", "'X':{'active':false}, 'Y':{'active':false}");
  const std::string items =
      "'m_AnalyzeOkItem':[{'m_ClueID':'1104', 'm_ObjActiveTrue':'X'}, {'m_ClueID':'1105', 'm_ObjActiveTrue':'Y'}]";
  EnterScene(scene, false, items);
  GameDataManager::AddClues({"1104", "1105"});
  // Both clues are held but just 1104 is analysed, so the next entry may switch X and not Y. The
  // state is set directly on the clue, so it is saved explicitly before the scene is entered
  // again.
  GameDataManager::GetMissionClue("1104")->StateAnalyze = 1;
  GameDataManager::SaveMissionClues();
  EnterScene(scene, false, items);
  EXPECT_TRUE(Shown("X") && !Shown("Y") && script::Done("AnalzeOk1104"));
}

TEST_F(MissionSceneTest, AClueChainThatWasCutShortPlaysAgainAndOnlyThenIsRefused) {
  // T2 itself brings clue 1105, so holding 1105 shows that the chain was read to its end.
  Write("T2", {{"Role1001", "And this."}}, "1105");
  const std::string scene = Panel("MainPanel", "PanelBase", "",
                                  "'Box':{'size':80, 'OperationGetClue':{'m_OperationName':'Box', "
                                  "'m_GetClueNames':['1104'], 'm_ChatIDs':['T1','T2']}}");
  EnterScene(scene);
  Tap("Box");
  Wait(0.2);
  ReadParagraph();
  // 1104 is held before the chain is over. Refusing the box because its clue is held would put
  // 1105 out of reach here.
  EXPECT_TRUE(script::Holds("1104") && !script::Holds("1105"));

  EnterScene(scene);
  Tap("Box");
  EXPECT_THAT(ReadAll(), ElementsAre("T1", "T2"));
  EXPECT_TRUE(script::Holds("1105"));
  Tap("Box");
  EXPECT_TRUE(Shows(LanguageManager::GetText("SYS1069")));
  EXPECT_THAT(ReadAll(), IsEmpty());
}

TEST_F(MissionSceneTest, ATalkGrantsAtItsEndAndRepeatsUntilThatHasHappened) {
  EnterScene(Panel("MainPanel", "PanelBase", "",
                   "'Man':{'size':80, 'OperationChat':{'m_OperationName':'Man', 'm_ChatId':'T1', 'm_EndChatID':'T2', "
                   "'m_GetClueNames':['1104'], 'ChatEndCall':'Hat.SetActive(false)'}}, 'Hat':{}"));
  // A watched T1 must not count as a finished talk: the operation is unmarked, so both parts are
  // spoken.
  GameDataManager::SaveWatchChatData("T1");
  Tap("Man");
  EXPECT_FALSE(script::Holds("1104"));
  EXPECT_THAT(ReadAll(), ElementsAre("T1", "T2"));
  EXPECT_TRUE(script::Holds("1104") && !Shown("Hat"));
  Tap("Man");
  EXPECT_THAT(ReadAll(), IsEmpty());
}

TEST_F(MissionSceneTest, ASwitchClosesItsPanelAndLeavesTheTelevisionOn) {
  const std::string scene =
      Panel("MainPanel", "PanelBase", "", "'Tv':{'active':false, 'color':'white'}") + "," +
      Panel(
          "Fuses", "PanelBase", "",
          "'Switch':{'size':80, 'OperationAction':{'m_OperationName':'On', 'm_ClosePanel':'Fuses', 'm_TvImage':'Tv'}}");
  EnterScene(scene);
  Missions().OpenPanelByName("Fuses");
  Tap("Switch");
  Wait(1);
  EXPECT_TRUE(!Shown("Fuses") && Shown("Tv"));
  EXPECT_EQ(SceneNode("Tv")->size, engine::Vec2(205, 96));

  EnterScene(scene);
  EXPECT_TRUE(Shown("Tv"));
  Missions().OpenPanelByName("Fuses");
  // The switch is already marked as done, so this tap no longer closes its panel.
  Tap("Switch");
  EXPECT_TRUE(Shown("Fuses"));
}

TEST_F(MissionSceneTest, TheSixthAndNinthCasesSpeakUpWhenFewCluesAreLeft) {
  WriteAll({"S7025", "S9022", "S9023"});
  EnterScene(street + "," + Panel("M9办公室Panel", "M9OfficePanel", "'m_VideoGo':'Snow'", "'Snow':{}") +
             ", 'Six':{'Mission6':{}}, 'Nine':{'Mission9':{}}");
  GameDataManager::AddClue("1104", true);
  auto& table = GameDataManager::Instance().clues.Clues;
  const auto saidWith = [&](const char* root, const std::string& prefix, int clues) {
    // The call to assign copies one shared pointer, so the entries are the same Clue and renaming
    // the first renames them all. Taking the front needs at least one entry.
    table.assign(clues, std::make_shared<Clue>());
    table.front()->ID = prefix + "01";
    SceneNode(root)->Get<MissionBase>()->CheckGetClue();
    return ReadAll();
  };
  EXPECT_THAT(saidWith("Six", "16", 3), IsEmpty());
  EXPECT_THAT(saidWith("Six", "16", 2), ElementsAre("S7025"));
  // Five is few enough, but nothing is said until the office has been opened; with it open, 6 is
  // still too many and 5 speaks.
  EXPECT_THAT(saidWith("Nine", "19", 5), IsEmpty());
  Missions().OpenPanelByName("M9办公室Panel");
  EXPECT_THAT(saidWith("Nine", "19", 6), IsEmpty());
  EXPECT_THAT(saidWith("Nine", "19", 5), ElementsAre("S9022", "S9023"));
  EXPECT_FALSE(SceneNode("Snow")->ActiveSelf());
}

TEST_F(MissionSceneTest, RoomsCompleteAfterTheirOpeningWordsOrAtOnceWhenThoseWereSeen) {
  // A chain counts as seen by its last paragraph: with R4 seen, R4 and R5 are both spoken, while a
  // seen R7 completes its room silently. An empty chat leaves the M3PanleBase room incomplete, but
  // an empty list completes the M10PanelBase one.
  const struct {
    std::string type, chat, seen;
    Strings said;
    bool completes;
  } rooms[] = {
      {"M3PanleBase", "'R0'", "", {"R0"}, true},      {"M3PanleBase", "'R1'", "R1", {}, true},
      {"M3PanleBase", "''", "", {}, false},           {"M4PanleBase", "'R2'", "", {"R2"}, true},
      {"M4PanleBase", "'R3'", "R3", {}, true},        {"M5PanelBase", "['R4','R5']", "R4", {"R4", "R5"}, true},
      {"M9PanelBase", "['R6','R7']", "R7", {}, true}, {"M10PanelBase", "[]", "", {}, true},
  };
  WriteAll({"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7"});
  std::string scene = street;
  for (std::size_t i = 0; i < std::size(rooms); ++i) {
    const std::string name = "Room" + std::to_string(i);
    scene += "," + Panel(name, rooms[i].type,
                         "'m_OperationName':'" + name + "', 'm_ObjActiveTrue':'Exit', 'm_OpenChatID':" + rooms[i].chat,
                         "'Exit':{'active':false}");
    GameDataManager::SaveWatchChatData(rooms[i].seen);
  }
  for (const bool reloaded : {false, true}) {
    EnterScene(scene);
    for (std::size_t i = 0; i < std::size(rooms); ++i) {
      const std::string name = "Room" + std::to_string(i);
      // After the reload the rooms are not opened, so an active Exit comes from the saved
      // operation alone.
      if (!reloaded) {
        Missions().OpenPanelByName(name);
        EXPECT_EQ(ReadAll(), rooms[i].said) << name;
      }
      EXPECT_EQ(SceneNode(name)->Find("Exit")->ActiveSelf(), rooms[i].completes) << name;
    }
  }
}

TEST_F(MissionSceneTest, AnOpeningAnimationHandsOverToTheMainPanel) {
  EnterScene(Panel("MainPanel", "M8PanelBase") +
             ", 'Opening':{'active':false, 'M6StartAnim':{'m_ClickObj':'Go', 'm_StartAnimPanel':'.', "
             "'m_EndOperation':'M8StartAnimPanel'}, 'Animation':{'autoplay':true, 'clips':{'run':{'events':[[1,"
             "'AnimEnd']]}}}, 'children':{'Go':{'size':300, 'active':false, 'click':'Btn_Click'}}}");
  // The main panel and its window are closed first, so the checks at the end prove that the
  // opening brought them up.
  Missions().CloseAllPanel();
  Window_Common::CloseWindow();
  SceneNode("Opening")->SetActive(true);
  Tap("Go");
  Wait(1.2);
  EXPECT_TRUE(script::Done("M8StartAnimPanel") && Shown("MainPanel") && !Shown("Opening"));
  EXPECT_TRUE(CanTap("BtnReason"));
}

}  // namespace
