/*
 * Plays the closing of a case, from the progress shown beforehand to the filed case. Begin
 * installs questions with known answers, proves two guesses or those of the tutorial, and taps the
 * button that starts the closing. A test then goes through the questions in turn: Hear reads a
 * paragraph to its end, and Present or Accuse gives the answer. A wrong answer leads to an offer
 * to buy it back or give up, and a right one to the next question.
 */
#include <gmock/gmock.h>

#include "investigation/closecase/case_progress.h"
#include "investigation/closecase/choose_role.h"
#include "investigation/closecase/flow_cards.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/inquiry_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(CaseProgress, CountsEachNeededGuessOnceAndSideGuessesALittle) {
  struct Row {
    std::vector<std::string> answers, verified;
    int percent;
    bool closable;
  };
  // In the first row two of four needed guesses give 50, and the side guess X adds 3. In the
  // third, G1001, G1002 and the role do not count and A counts once, so A alone makes 100. In the
  // fourth, eight other guesses are enough although A is unproved. Without needed guesses the
  // result is 0, with no division by their number.
  const Row rows[] = {
      {{"A", "B", "C", "D"}, {"A", "X", "C"}, 53, false},
      {{"A", "B", "C"}, {"C", "B", "A"}, 100, true},
      {{"G1001", "A", "Role1101", "A", "G1002"}, {"A"}, 100, true},
      {{"A"}, {"1", "2", "3", "4", "5", "6", "7", "8"}, 100, true},
      {{}, {"X"}, 0, false},
  };
  for (const Row& row : rows) {
    std::vector<CloseCaseFlows> flows;
    for (const std::string& answer : row.answers) flows.emplace_back().GuessID = answer;
    const inquiry::CaseProgress progress = inquiry::MeasureProgress(inquiry::NeededGuesses(flows), row.verified);
    EXPECT_EQ(progress.percent, row.percent) << testing::PrintToString(row.answers);
    EXPECT_EQ(progress.closable, row.closable) << testing::PrintToString(row.answers);
  }
}

class ClosingTest : public InquiryFixture {
 protected:
  static constexpr int kCost = 7;

  // Replaces the case's closing with questions that have these answers.
  void Begin(const Strings& answers, const std::string& opening = "Open") {
    // The opening, right and wrong paragraphs need lines before the closing can play them. An
    // opening with another name stays without any.
    WriteAll({"Open", "Right", "Wrong"});
    // Changes the record that the game itself uses, so it has to happen before the closing starts.
    CloseCaseInfo& closing = *Data::GetCloseCaseData();
    closing.CloseCaseHp = std::to_string(kCost);
    closing.Flows.clear();
    for (const std::string& answer : answers) {
      // The tutorial's closing is known by the ID F1001, and the later ones here use F.
      const std::string id = Data::IsCloseCaseOK_1() ? "F" : "F1001";
      closing.Flows.push_back({id, opening, answer, "Wrong", "Right", "Role1003", "SYS1102"});
    }
    MeetSuspects();
    // G1003 and G1004 become the cards 0 and 1, which is what the numbers given to Present refer
    // to.
    for (const std::string& id : Data::IsCloseCaseOK_1() ? Strings{"G1003", "G1004"} : inquiry::TutorialGuesses()) {
      Prove(id);
    }
    OpenTab(Window_Analyze::kCloseCaseTab);
    Tap("CloseCaseBtn");
  }

  // Needs an open window. Where it may have closed, ask GetWindow first, as Hear does.
  static Window_CloseCase& Closing() { return *Window_CloseCase::GetWindow(); }

  void Hear(const std::string& paragraph) {
    ASSERT_TRUE(WaitUntil([&] { return Closing().m_IsBegin && Closing().m_ParagraphId == paragraph; }));
    // A tap may finish a line, move to the next one, end the paragraph or close the window, so all
    // of that is looked at again before another tap.
    while (Window_CloseCase::GetWindow() && Closing().m_IsBegin && Closing().m_ParagraphId == paragraph) {
      Game().Tap({0, -240});
    }
  }

  void Present(int guess) {
    Tap("Guesses/Guess" + std::to_string(guess));
    // Gives the pop-up time to open before its button is tapped.
    Wait(0.6);
    Tap("GuessInfoPop/Box/Action");
  }

  void Accuse() {
    Tap("Accuse");
    Wait(0.6);
    Tap("Box/Yes");
  }
};

TEST_F(ClosingTest, IsRefusedFreeOfChargeUntilTheGuessesAreProved) {
  // G1005 is not proved, so the closing does not begin and no HP is taken.
  Begin({"G1003", "G1005"});
  EXPECT_THAT(ReadAll(), ElementsAre("S60001"));
  EXPECT_FALSE(Window_CloseCase::GetWindow());
  EXPECT_EQ(Data::HP(), kHp);
}

TEST_F(ClosingTest, WrongAnswersCanBeBoughtBackAndTheLastRightOneFilesTheCase) {
  Data::AddRole("Role1006", true);
  MeetSuspects();
  // The second answer is a role, which makes that question an accusation. The role at index 2 is
  // one step beyond the one shown first, so a single tap on Next reaches it.
  Begin({"G1004", Data::GetMissionRole().at(2)->ID});
  // The cost is taken once at the start. Mistakes are paid for separately, with 5 gold or a video.
  EXPECT_EQ(Data::HP(), kHp - kCost);
  Hear("Open");
  Present(0);
  Hear("Wrong");
  Wait(0.6);
  Tap("GoldBtn");
  Tap("GoOn");
  EXPECT_EQ(Data::Gold(), kGold - 5);
  Present(1);
  Hear("Right");
  Hear("Open");

  // The surgeon is not in the line-up, so it starts at the second role.
  Accuse();
  Hear("Wrong");
  Wait(0.6);
  Tap("Box/VideoBtn");
  Wait(6);
  Tap("HouseAd/Poster/Btn_Close");
  Tap("GoOn");
  EXPECT_EQ(Data::Gold(), kGold - 5);
  Tap("LineUp/Next");
  Wait(1);
  Accuse();
  Hear("Right");

  Tap("Filed/Tap");
  ASSERT_TRUE(WaitUntil([] { return !Window_CloseCase::GetWindow(); }));
  EXPECT_EQ(Data::LastMission(), 1);
  EXPECT_TRUE(Data::GetSetttingData("OK_0", false) && Data::GetSetttingData("Mission1Finish", false));
  EXPECT_EQ(Saying(), "S6023");
}

TEST_F(ClosingTest, GivingUpOrLeavingForfeitsTheCostAndStartsOver) {
  Begin({"G1003", "G1003", "G1003", "G1003"});
  // Jumps to the fourth question, so that the three before it need not be played.
  Closing().m_FlowIndex = 3;
  Hear("Open");
  Present(1);
  Hear("Wrong");
  Wait(0.6);
  EXPECT_FALSE(CanTap("Box/VideoBtn")) << "the late questions are bought back with gold only";
  Tap("GiveUp");
  EXPECT_FALSE(Window_CloseCase::GetWindow());

  Tap("CloseCaseBtn");
  // The new attempt begins at the first question and is paid for again, which makes 14 HP for the
  // two.
  EXPECT_EQ(Closing().m_FlowIndex, 0);
  Hear("Open");
  Present(0);
  Tap("ExitBtn");
  Wait(0.6);
  Tap("Box/Leave");
  Wait(5);
  EXPECT_FALSE(Window_CloseCase::GetWindow());
  EXPECT_EQ(Data::HP(), kHp - 2 * kCost);
  EXPECT_EQ(Data::LastMission(), 0);
}

TEST_F(ClosingTest, TheLessonForgivesAMistakeAndOpensTheNextDoorEvenIfTheGameStops) {
  // Has to come before Begin, which reads this flag to choose the tutorial's question and guesses.
  Data::SetIsCloseCaseOK_1(false);
  Data::SaveOperationData("F1001", "0");
  Begin({"G1001"});
  Hear("Open");
  EXPECT_FALSE(CanTap("ExitBtn"));
  // A wrong card brings a remark and leaves the question open, so the right one can be presented
  // straight away with nothing to buy back.
  Present(1);
  EXPECT_THAT(ReadAll(), ElementsAre("SA1005"));
  Present(0);
  Hear("Right");
  EXPECT_EQ(Saying(), "S6009");
  // Checked while S6009 is still being said: the progress is already stored, so stopping the game
  // here would not lose it.
  EXPECT_TRUE(Data::IsCloseCaseOK_1() && Data::GetMissionGuess().empty());
  EXPECT_TRUE(Data::GetOperationData("M1_1st"));
  EXPECT_EQ(Data::LastMission(), 0);
}

TEST_F(ClosingTest, GoesOnPastAParagraphWithoutLines) {
  Begin({"G1003"}, "Missing");
  // Presented without Hear, because the opening has no lines and the question has to open by
  // itself.
  Present(0);
  Hear("Right");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));
}

TEST_F(ClosingTest, ACaseWithoutAClosingShowsNoProgressAndNoCost) {
  Prove("G1003");
  // Removed after the guess has been proved and before the page is opened, so the page has to cope
  // without the record.
  Data::Instance().mCloseCaseDataDic.erase("CC1001");
  OpenTab(Window_Analyze::kCloseCaseTab);
  EXPECT_THAT(TextAt("GuessPanel/Progress"), testing::EndsWith("\n0%"));
  EXPECT_EQ(TextAt("CloseCaseBtn/Price"), "0");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("CloseCaseFlows")));
}

}  // namespace
