/*
 * Checks what the save files keep across a restart, when one of them is damaged, when the tutorial
 * was left half way, and while a case is played again as a review. MakeProgress puts something
 * into the ten files, Relaunch starts the game anew from what is on disk, and Lost names the files
 * whose content did not come back. The later tests look at the slot of a review, at the records
 * that a loaded case keeps for itself, and at the exact text that is written. Calls about a case
 * need InitMissinData first.
 */
#include <map>

#include "core/storage/file_manager.h"
#include "game/state_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two helpers belong together: what MakeProgress writes is what Lost looks for, value by
// value. A file added to one has to be added to the other, or its loss goes unnoticed.
class SavesTest : public StateFixture {
 protected:
  // Leaves something in each of the second case's files and in each file of the whole game.
  static void MakeProgress() {
    Data::SetLastMission(1);
    Data::SetTickets(3);
    Data::SaveGuideData("M2Start");
    Data::SaveWatchChatData("Talk");
    // MakeProgress runs repeatedly over the same saves, so the tip is added only while it is still
    // locked.
    if (!Data::IsTipUnLock(2001)) Data::AddUnLockTip(2001);
    // Has to come before the operation data, clues, reasons, roles and guesses below, which go
    // into the loaded case. The argument 1 belongs to the files named Mission2.
    Data::InitMissinData(1);
    Data::SaveOperationData("Door", "1");
    Data::AddClue("C1", true);
    Data::AddReason("RC1", true);
    Data::AddRole("RoleA", true);
    Data::AddGuess("G_A", true);
    Verify("G_A");
  }

  // The files whose part of that progress is gone.
  static Strings Lost() {
    // Loads the case again, so that the answers below come from its files and not from what an
    // earlier step left in memory.
    Data::InitMissinData(1);
    // The map sorts by file name, so the result comes out in alphabetical order. The expected
    // lists in the tests rely on that.
    const std::map<std::string, bool> kept{
        {"Setting", Data::Tickets() == 3},
        {"Guide", Data::GetGuideData("M2Start")},
        {"SayChatData", Data::GetWatchChatData("Talk")},
        {"GameTips", Data::IsTipUnLock(2001)},
        {"Mission2", Data::GetOperationData("Door")},
        {"Mission2Clues", !Clues().empty()},
        {"Mission2Reasons", Data::GetMissionReasonByID("RC1") != nullptr},
        {"Mission2Role", !Roles().empty()},
        {"Mission2GuessData", !Guesses().empty()},
        {"Mission2GuessMapData", Data::IsMissionGuessVerify("G_A")},
    };
    Strings lost;
    for (const auto& [file, is_kept] : kept) {
      if (!is_kept) lost.push_back(file);
    }
    return lost;
  }
};

TEST_F(SavesTest, AnyOneDamagedFileCostsOnlyWhatWasInIt) {
  // Whether it does not decrypt or does not parse, the damage is named in the file's own words.
  const std::map<std::string, std::string> kComplaint = {{"Setting", "设置存档损坏！"},
                                                         {"Guide", "引导存档损坏！"},
                                                         {"SayChatData", "聊天存档损坏！"},
                                                         {"Mission2", "操作存档损坏！"},
                                                         {"Mission2GuessData", "GuessData-配置损坏！"},
                                                         {"Mission2GuessMapData", "GuessReasonMapData-配置损坏！"}};
  for (const std::string file : {"Setting", "Guide", "SayChatData", "GameTips", "Mission2", "Mission2Clues",
                                 "Mission2Reasons", "Mission2Role", "Mission2GuessData", "Mission2GuessMapData"}) {
    MakeProgress();
    const std::string whole = platform::ReadFile(SavePath(file)).value();
    // The first half of the real content, bytes that are no JSON at all, and JSON in plain text
    // that breaks off inside an array.
    for (const std::string& damage :
         {whole.substr(0, whole.size() / 2), std::string("\xFF\x01 rubbish"), std::string(R"({"keys":[1,)")}) {
      SCOPED_TRACE(file + " holding " + damage);
      // The game is stopped before the file is replaced, so that nothing it writes while running
      // or closing can land on top of the damage.
      Stop();
      platform::ReplaceFile(SavePath(file), damage);
      Relaunch();
      EXPECT_THAT(Lost(), ElementsAre(file));
      // Saving has to work again after the damage, and the next round needs the lost part back:
      // Lost must name one file, not two.
      MakeProgress();
      const Strings errors = TakeErrors();
      EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(file))) << "the damage is reported";
      // GameTips, Mission2Clues, Mission2Reasons and Mission2Role have no wording of their own in
      // the table. For them it is enough that an error contains the file's name.
      if (kComplaint.contains(file)) {
        EXPECT_THAT(errors, testing::Contains(testing::StartsWith(kComplaint.at(file))));
      }
    }
  }
}

TEST_F(SavesTest, AnUnfinishedTutorialStartsOver) {
  MakeProgress();
  Relaunch();
  // An ordinary restart loses nothing, so the losses further down come from the tutorial step
  // alone.
  EXPECT_THAT(Lost(), IsEmpty());

  Data::ClearGuide();
  Data::SaveGuideData("guide7");
  Relaunch();
  EXPECT_FALSE(Data::GetGuideData("guide7"));
  // Eight of the ten files start over. Setting and GameTips stay, so the tickets and the unlocked
  // tip outlive the tutorial.
  EXPECT_THAT(Lost(), ElementsAre("Guide", "Mission2", "Mission2Clues", "Mission2GuessData", "Mission2GuessMapData",
                                  "Mission2Reasons", "Mission2Role", "SayChatData"));
}

TEST_F(SavesTest, AReviewHasItsOwnSlotAndLeavesTheRealOneAlone) {
  MakeProgress();
  Data::SetLastMission(5);
  // The flag has to be set before the case is loaded, because loading is what picks the review's
  // slot.
  Data::Instance().isCaseBackGame = true;
  Data::InitMissinData(1);
  EXPECT_THAT(Clues(), IsEmpty());
  EXPECT_FALSE(Data::GetWatchChatData("Talk"));
  // Within the review of case 1 the last mission reads as 1, although 5 has just been stored. The
  // 2 set below must not replace that 5 either.
  EXPECT_EQ(Data::LastMission(), 1);
  Data::AddClue("C2", true);
  Data::SaveWatchChatData("Replayed");
  Data::SaveGuideData("Step");
  Data::SetLastMission(2);
  // During a review a setting goes into the review's operation data, which is where the last line
  // of this test finds it.
  Data::SaveSetting("Mission2Finish", "1");

  Relaunch();
  EXPECT_THAT(Lost(), IsEmpty());
  EXPECT_THAT(Clues(), ElementsAre("C1"));
  EXPECT_EQ(Data::LastMission(), 5);
  EXPECT_FALSE(Data::GetWatchChatData("Replayed") || Data::GetGuideData("Step") ||
               Data::GetOperationData("Mission2Finish"));

  // The restart ended the review. Setting the flag again brings back its slot, with C2 in place of
  // the real game's C1.
  Data::Instance().isCaseBackGame = true;
  Data::InitMissinData(1);
  EXPECT_THAT(Clues(), ElementsAre("C2"));
  EXPECT_TRUE(Data::GetWatchChatData("Replayed") && Data::GetOperationData("Mission2Finish"));
}

TEST_F(SavesTest, ACaseChangesItsOwnCopiesAndSavesThemUnderTheirFieldNames) {
  EXPECT_EQ(Data::AddGuess("G_A", true), nullptr) << "no case is loaded";
  MakeProgress();
  const NeedReasonPtr cell = NeedReasonAt(Data::GetMissionGuessInfoByID("G_A"), 0);
  cell->AddErrIDs("RC2");
  Data::GetMissionClue("C1")->StateAnalyze = 1;
  // Adding a guess that the case already holds must not put a fresh copy in its place: the wrong
  // id RC2 is still expected after the reload below.
  Data::AddGuess("G_A", true);
  // AddClue returns the record of the game's content, still at 0, while the case's own copy of C1
  // stands at 1.
  EXPECT_EQ(Data::AddClue("C1", true)->StateAnalyze, 0);
  EXPECT_FALSE(Data::GetGuessDataInfo("G_A")->GuessNeedReasons[0].IsInErrIds("RC2"));

  const GuessMapPtr held = Data::GetMissionGuessMapDataByID("G_A");
  held->GRMapInfoList.push_back({0, "RC1", "RC2", true});
  Data::AddGuessMap(held);
  // The text is compared to the letter because these names are the save format, including the
  // spelling GusesID. Renaming a field would leave existing saves unreadable. The map for G_A is
  // there once, so saving it again replaced the first entry.
  EXPECT_EQ(FileManager::ReadFile("Mission2GuessMapData"),
            R"({"GRMapInfoList":[{"GusesID":"G_A","IsVerify":true,"IsAlreadyVerify":true,"GRMapInfoList":)"
            R"([{"index":0,"ReasonID":"RC1","RightReasonID":"RC2","IsShowErrTip":true}]}]})");
  EXPECT_EQ(FileManager::ReadFile("Mission2"), R"({"keys":["Door"],"values":["1"]})");

  Data::InitMissinData(1);
  EXPECT_THAT(Data::GetMissionGuessInfoByID("G_A")->GuessNeedReasons[0].ChoiceErrIDs, ElementsAre("RC2"));
  EXPECT_THAT(Clues(), ElementsAre("C1"));
  EXPECT_TRUE(Data::IsCluesAnalyzeOk("C1"));
  EXPECT_FALSE(Data::IsMissionClueAnalyzeAll()) << "its result has not been viewed";
}

// The list is one string joined by semicolons, here "111;2;3" after two saves. The removals work
// on it one after the other: "11" matches no whole entry and changes nothing, "2" leaves "111;3",
// and the last pair empties it.
TEST_F(SavesTest, ListsInOperationDataLoseWholeEntriesOnly) {
  Data::InitMissinData(1);
  const std::pair<Strings, std::string> removals[] = {{{"11"}, "111;2;3"}, {{"2"}, "111;3"}, {{"3", "111"}, ""}};
  Data::SaveArrayData("Clues", {"111", "2"});
  Data::SaveArrayData("Clues", {"3"});
  for (const auto& [removed, left] : removals) {
    Data::DeleteArrayData("Clues", removed);
    Data::InitMissinData(1);
    // An emptied list is still stored as an empty string. If its key were gone, the fallback
    // "absent" would come back.
    EXPECT_EQ(Data::GetData("Clues", "absent"), left);
  }
}

}  // namespace
