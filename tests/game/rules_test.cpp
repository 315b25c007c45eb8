/*
 * Checks how reading a paragraph hands out roles, guesses and clues, how lost grants are repaired,
 * and when a case may be closed. Granting writes a paragraph, Play starts and reads it, and the
 * pop-ups are then tapped away one by one. The finished list holds what the end callback was
 * given, so it shows both that a chain ended and with which paragraph. Calling InitMissinData
 * loads the case again, to see what was really saved.
 */
#include "game/fix_game_data_factory.h"
#include "game/game_factory.h"
#include "game/state_fixture.h"
#include "investigation/window_chat.h"
#include "investigation/window_unlock_tip.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RulesTest : public StateFixture {
 protected:
  RulesTest() { EnterEmptyCase(); }

  // The fields are set on the paragraph that Write has just put into the case data, so Write has
  // to come first.
  static void Granting(const std::string& id, const std::string& roles, const std::string& guess,
                       const std::string& clues, const std::string& call = "") {
    Write(id, {{"Role1001", "So."}}, clues);
    const auto paragraph = Data::GetChatParagraph(id);
    paragraph->RoleID = roles;
    paragraph->GuessID = guess;
    paragraph->Call = call;
  }

  // The callback gets the id of the last paragraph in the chain, which differs from the given id
  // when a call follows.
  void Play(const std::string& id) {
    GameFactory::StartChat(id, [this](const std::string& last) { finished.push_back(last); });
    ReadParagraph();
  }

  void CloseNotice() {
    Wait(0.6);  // Until it has grown to its size.
    Tap("Ok");
  }

  // What the case holds at each pop-up, and after the last.
  Strings TapThroughNotices() {
    const auto held = [] {
      std::string ids;
      for (const Strings& list : {Roles(), Guesses(), Clues()}) {
        for (const std::string& id : list) ids += ids.empty() ? id : " " + id;
      }
      return ids;
    };
    Strings steps;
    // Each pass notes what is held while a pop-up is open, so two pop-ups give three entries. The
    // end callback must not have come while one is still showing.
    while (Window_UnLockTip::IsShowing()) {
      EXPECT_THAT(finished, IsEmpty());
      steps.push_back(held());
      CloseNotice();
    }
    steps.push_back(held());
    return steps;
  }

  Strings finished;
};

TEST_F(RulesTest, AParagraphGrantsPeopleThenItsGuessThenCluesOnePopUpAtATime) {
  // Lists may be split by commas or semicolons, and the 0 grants nobody. An unknown clue is logged
  // and skipped without stopping C2 after it.
  Granting("Talk", "RoleA,0,RoleB", "G_A", "C1;Unknown;C2");
  Play("Talk");
  // Each entry shows that the thing announced is already held while its pop-up is open. The clues
  // come after the last of these pop-ups and have none of this kind.
  EXPECT_THAT(TapThroughNotices(), ElementsAre("RoleA", "RoleA RoleB", "RoleA RoleB G_A", "RoleA RoleB G_A C1 C2"));
  EXPECT_THAT(finished, ElementsAre("Talk"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unknown")));
  Wait(2);

  // All of this is held already, so the chain runs to its end without a pop-up.
  Granting("Again", "RoleA;RoleB", "G_A", "C1");
  Play("Again");
  EXPECT_FALSE(Window_UnLockTip::IsShowing());
  EXPECT_THAT(finished, ElementsAre("Talk", "Again"));
}

TEST_F(RulesTest, MeetingSomeonePointsOutTheClueThatWaitedForThem) {
  Data::AddClue("C3", true);
  Data::GetMissionClue("C3")->StateAnalyze = 1;
  Granting("Talk", "RoleA", "", "");
  Play("Talk");
  // Three entries mean two pop-ups, one more than the new role alone would need.
  EXPECT_EQ(TapThroughNotices().size(), 3U);
  Data::InitMissinData(0);
  EXPECT_TRUE(Data::GetMissionClue("C3")->isNewAsk);
}

TEST_F(RulesTest, ACallTakesThePlaceOfTheCluesAndEndsTheChain) {
  Granting("Talk", "", "", "C1", "Call");
  Granting("Call", "", "", "C2");
  Play("Talk");
  EXPECT_EQ(Saying(), "Call");
  EXPECT_TRUE(Window_Chat::GetWindow()->m_PhoneImage->ActiveSelf());
  ReadParagraph();
  // The clue of the first paragraph is not granted, because the call goes on in its stead. The
  // callback comes once, with the id of the call.
  EXPECT_THAT(Clues(), ElementsAre("C2"));
  EXPECT_THAT(finished, ElementsAre("Call"));
}

TEST_F(RulesTest, GrantsCutOffAtAPopUpAreRepairedAndDoNotSpoilTheNextChain) {
  Granting("Talk", "Role1006;RoleA", "G_A", "C1");
  Play("Talk");
  // Closing the windows breaks the chain before its clues are granted. What was still to come must
  // not turn up in the next chain.
  WindowManager::Instance()->CloseAllWindow();
  EXPECT_THAT(Clues(), IsEmpty());
  Granting("Other", "RoleB", "", "");
  Play("Other");
  CloseNotice();

  Data::InitMissinData(0);
  // The repair works from the saved case and adds the guess and the clue that the broken chain
  // never reached.
  FixGameDataFactory::FixGameData();
  EXPECT_THAT(Roles(), ElementsAre("RoleA", "RoleB"));
  EXPECT_THAT(Guesses(), ElementsAre("G_A"));
  EXPECT_THAT(Clues(), ElementsAre("C1"));
}

TEST_F(RulesTest, TheRepairFollowsItsTablesAndItsListOfParagraphs) {
  Data& data = Data::Instance();
  // Just the first row can grant something: the second is of kind 2 and the third has a part too
  // many. Neither may bring in G_B.
  data.m_FixGameData.FixData = {{"1", "C1,G_A", ""}, {"2", "C1,G_B", ""}, {"1", "C1,G_B,x", ""}};
  data.m_FixRoleData.FixRole = {{1, "Seen,RoleA"}, {1, "Unseen,RoleB"}};
  Granting("S6018", "", "G1001", "C2");
  Data::AddClue("C1", true);
  // Nothing is due yet, as C1 is not analysed and no chat has been watched.
  FixGameDataFactory::FixGameData();
  EXPECT_THAT(Guesses(), IsEmpty());
  EXPECT_THAT(Clues(), ElementsAre("C1"));

  // Now C1 is analysed, which brings G_A, and Seen brings RoleA. Unseen was never watched, so
  // RoleB stays out.
  Data::GetMissionClue("C1")->StateAnalyze = 1;
  Data::SaveWatchChatData("Seen");
  Data::SaveWatchChatData("PreS6018");
  Data::SaveOperationData("CloseCaseOK_1", "1");
  FixGameDataFactory::FixGameData();
  EXPECT_THAT(Guesses(), ElementsAre("G_A")) << "the tutorial's guess stays away once that is closed";
  EXPECT_THAT(Roles(), ElementsAre("RoleA"));
  EXPECT_THAT(Clues(), ElementsAre("C1", "C2"));
}

TEST_F(RulesTest, ACluesGuessIsAnnouncedAfterItsChatAndOnlyOnce) {
  WriteAll({"Chat"});
  const auto done = [this] { finished.emplace_back("done"); };
  GameFactory::UnLockGuess("Chat", "G_A", done);
  ReadParagraph();
  EXPECT_THAT(TapThroughNotices(), ElementsAre("G_A", "G_A"));
  // The chat has been read before, so done is called at once and G_B is not granted. An empty chat
  // and guess also go straight to done, which makes three calls in all.
  GameFactory::UnLockGuess("Chat", "G_B", done);
  GameFactory::UnLockGuess("", "", done);
  EXPECT_EQ(finished.size(), 3U);
  EXPECT_EQ(Saying(), "");
  EXPECT_THAT(Guesses(), ElementsAre("G_A"));
}

TEST_F(RulesTest, ACaseCanBeClosedWhenEveryGuessThatItsFlowsNeedIsVerified) {
  const auto closable = [](bool tutorial_closed, const Strings& answers, const Strings& verified) {
    Data::SetIsCloseCaseOK_1(tutorial_closed);
    // Guesses verified in an earlier call would otherwise count in this one too.
    Data::Instance().missonGRMapData = {};
    for (const std::string& guess : verified) Verify(guess);
    std::vector<CloseCaseFlows>& flows = Data::GetCloseCaseData()->Flows;
    flows.clear();
    for (const std::string& answer : answers) flows.emplace_back().GuessID = answer;
    return GameFactory::CanCloseCase();
  };
  // Until the tutorial case is closed only G1001 and G1002 count, and the flows are not looked at:
  // G_A is unverified here and the answer is still yes.
  EXPECT_TRUE(closable(false, {"G_A"}, {"G1001", "G1002"}));
  EXPECT_FALSE(closable(false, {"G_A"}, {"G1001", "G_A"}));
  // Afterwards G1001 and answers that are roles are left out and a repeated answer does no harm,
  // so G_A alone is enough.
  EXPECT_TRUE(closable(true, {"G1001", "G_A", "RoleA", "G_A"}, {"G_A"}));
  EXPECT_FALSE(closable(true, {"G_A", "G_B"}, {"G_A"}));
  // With those answers left out no guess remains to be verified, and such a case cannot be closed.
  EXPECT_FALSE(closable(true, {"G1001", "RoleA"}, {"G_A"}));
}

}  // namespace
