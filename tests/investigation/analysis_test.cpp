/*
 * Follows a clue from its discovery to its reason: the order of the list, the price of finishing
 * early, the queue of running analyses, and the questioning of a witness. The first tests call the
 * rules directly with plain numbers. The others play the first case through AnalysisTest, where
 * Find prepares a clue with a known duration and cost, and Analyse also selects it and taps the
 * button. Waits move the game on, so the expected times allow some slack.
 */
#include <gmock/gmock.h>

#include "investigation/analysis/clue_rules.h"
#include "investigation/inquiry_fixture.h"
#include "investigation/inquiry_support.h"
#include "ui/windows/window_cw.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The clues are added in the order of finding. Results not yet viewed come first, then a witness
// still to be asked, then what is running. Clues that are over with come last, and among those
// "asked" precedes "viewed" because it was found later.
TEST(ClueRules, TheListPutsWhatNeedsAttentionFirstAndTheLatestFindFirstAmongEquals) {
  RecordList<Clue> found;
  const auto add = [&](const char* id, int kind) -> Clue& {
    return *found.emplace_back(std::make_shared<Clue>(Clue{.ID = id, .AnalyzeOrAsk = kind, .isNew = false}));
  };
  add("result", Clue::kAnalyze).StateAnalyze = 1;
  add("idle", Clue::kAnalyze);
  Clue& to_ask = add("to ask", Clue::kAsk);
  // Its analysis has been viewed but StateAsk is still 0, so this clue waits for the player,
  // unlike "asked" below.
  to_ask.StateAnalyze = to_ask.IsView = true;
  Clue& viewed = add("viewed", Clue::kAnalyze);
  viewed.StateAnalyze = viewed.IsView = true;
  add("running", Clue::kAsk).IsAnalyze = true;
  add("new", Clue::kAnalyze).isNew = true;
  Clue& asked = add("asked", Clue::kAsk);
  asked.StateAnalyze = asked.StateAsk = 1;
  add("later result", Clue::kAsk).StateAnalyze = 1;

  std::vector<std::string> ids;
  for (const CluePtr& clue : inquiry::InDisplayOrder(found)) ids.push_back(clue->ID);
  EXPECT_THAT(ids, ElementsAre("later result", "result", "to ask", "running", "new", "idle", "asked", "viewed"));
}

TEST(ClueRules, PricesAndVideosGoByTheSecondsLeft) {
  // The last 60 seconds are free, and each further 120 seconds begun cost 1 gold. For 181 seconds,
  // 121 remain after the free minute, which makes 2. For 600 it is 540, or four and a half steps,
  // which makes 5.
  for (const auto& [seconds, gold] :
       {std::pair{0, 0}, {60, 0}, {61, 1}, {180, 1}, {181, 2}, {300, 2}, {301, 3}, {600, 5}}) {
    EXPECT_EQ(inquiry::QuickFinishPrice(seconds), gold) << seconds;
  }
  // Half of the seconds left, rounded down, comes off the finish time: 61 / 2 gives 30, and 1061 -
  // 30 is 1031. With 60 left the answer is -1 instead of a time.
  EXPECT_EQ(inquiry::FinishTimeAfterVideo(1061, 61), 1031);
  EXPECT_EQ(inquiry::FinishTimeAfterVideo(1060, 60), -1);
}

class AnalysisTest : public InquiryFixture {
 protected:
  static CluePtr Find(const std::string& id, int seconds = 300) {
    Data::AddClue(id, true);
    CluePtr clue = Data::GetMissionClue(id);
    clue->AnalyzeTime = seconds;
    if (clue->AnalyzeOrAsk == Clue::kAnalyze) clue->ChatID.clear();
    // Costs are kept as text. With 3 for either step, an analysis takes 3 HP, and an analysis
    // followed by questioning takes 6.
    clue->AnalyzeHp = clue->AskHp = "3";
    return clue;
  }

  // Taps the button without checking that the analysis started. Tests of a refusal use it too and
  // look at IsAnalyze themselves.
  CluePtr Analyse(const std::string& id, int seconds = 300) {
    CluePtr clue = Find(id, seconds);
    SelectClue(id);
    Tap("AnalyzeBtn");
    return clue;
  }
};

TEST_F(AnalysisTest, EndsWhileTheFileIsShutAndGrantsItsReasonWhenRead) {
  const CluePtr clue = Analyse("1110", 20);
  EXPECT_EQ(Data::HP(), kHp - 3);
  // The first number counts the free places: 1 of 2 while this clue runs, and 2 of 2 again at the
  // end.
  EXPECT_EQ(TextAt("Queue/Text"), "1/2");
  Wait(10);
  EXPECT_THAT(TextAt("AnalyzeingObj/Time"), testing::AnyOf("00:09", "00:10"));

  Tap("Window_Analyze/Btn_Close");
  // Together with the 10 seconds above this passes the 20 that the analysis takes, while the
  // window is closed. The clue is finished then, but its reason is granted only when the result is
  // opened.
  Wait(11);
  EXPECT_EQ(clue->StateAnalyze, 1);
  EXPECT_FALSE(Data::GetMissionReasonByID("R1110"));
  Tap("AnalyzeTip");
  EXPECT_TRUE(Data::GetMissionReasonByID("R1110"));
  EXPECT_EQ(TextAt("AnalyzePanel/Result"), inquiry::ReasonDescription("R1110"));
  EXPECT_EQ(TextAt("Queue/Text"), "2/2");
}

TEST_F(AnalysisTest, DoesNotStartWithoutTheHpAndIsFreeInAReview) {
  // One short of the 3 that the analysis costs. In the review below the same 2 HP are enough and
  // stay untouched.
  Data::SetHP(2);
  EXPECT_FALSE(Analyse("1110")->IsAnalyze);
  EXPECT_TRUE(Window_CW::IsShowing());
  EXPECT_EQ(Data::HP(), 2);

  EnterFirstCase(true);
  Data::SetHP(2);
  EXPECT_TRUE(Analyse("1110")->IsAnalyze);
  EXPECT_EQ(Data::HP(), 2);
}

TEST_F(AnalysisTest, NeverTakesLongerThanTenMinutes) {
  const CluePtr clue = Analyse("1110", 900);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("分析时间错误")));
  // The 900 seconds are cut to 600. The tolerance covers the time that passes during the taps.
  EXPECT_NEAR(inquiry::SecondsLeft(*clue), 600, 1.5);
}

TEST_F(AnalysisTest, AFullQueueTakesGoldForATapButNotForAnAnalysisThatEndsByItself) {
  // This analysis and the next fill both places, so the third clue brings up the pop-up instead of
  // starting.
  const CluePtr soonest = Analyse("1110", 250);
  Analyse("1113", 400);
  const CluePtr third = Analyse("1118", 600);
  EXPECT_FALSE(third->IsAnalyze);
  Wait(0.6);
  Tap("QuickAnalyPop/Box/Finish");
  Wait(0.3);
  // Finishing the soonest one, with just under 250 seconds left, costs 2 gold: about 190 lie
  // beyond the free minute. Its place goes to the third clue.
  EXPECT_EQ(Data::Gold(), kGold - 2);
  EXPECT_EQ(soonest->StateAnalyze, 1);
  EXPECT_TRUE(third->IsAnalyze);

  const CluePtr fourth = Analyse("1120");
  // After a jump in time, the tick can end an analysis before the pop-up has lowered its price.
  Data::GetAnalyzeingLeastFinishTime()->ReasoningFinishTime -= 450;
  // Runs the tick by hand with no time passing. The analysis ends by itself, and the waiting
  // fourth clue takes its place without any gold.
  Data::Instance().Update(0);
  Wait(0.5);
  EXPECT_EQ(Data::Gold(), kGold - 2);
  EXPECT_TRUE(fourth->IsAnalyze);
}

TEST_F(AnalysisTest, AVideoHalvesTheWaitOnce) {
  const CluePtr clue = Analyse("1110", 400);
  Tap("Running/VideoBtn");
  Wait(6);
  Tap("HouseAd/Poster/Btn_Close");
  Wait(0.5);
  // About 6 of the 400 seconds go by during the advertisement, and half of the remaining 394 is
  // 197.
  EXPECT_NEAR(inquiry::SecondsLeft(*clue), 197, 3);
  Tap("Running/VideoBtn");
  Wait(0.5);
  EXPECT_TRUE(Shows("only once"));
}

TEST_F(AnalysisTest, AWitnessCanBeAskedOnlyOnceMet) {
  const CluePtr clue = Analyse("1114");
  Tap("SpeedBtn");
  EXPECT_THAT(ReadAll(), ElementsAre("SS1231"));
  EXPECT_FALSE(CanTap("AskBtn"));

  Data::AddRole(clue->RoleID, true);
  // Selected again so that the page is drawn with the witness now known.
  SelectClue("1114");
  Tap("AskBtn");
  EXPECT_TRUE(Data::GetMissionReasonByID(clue->ReasonID));
  EXPECT_THAT(ReadAll(), ElementsAre(clue->ChatID));
  EXPECT_TRUE(Data::GetMissionGuessInfoByID(clue->GuessID));
  EXPECT_EQ(Data::HP(), kHp - 6);
  EXPECT_EQ(TextAt("AskObj/Answer"), inquiry::ReasonDescription(clue->ReasonID));
  EXPECT_FALSE(CanTap("AskBtn"));
}

TEST_F(AnalysisTest, AReasonThatTheTablesLackLeavesAnEmptyLine) {
  // Only found, not analysed: the finished state is set by hand, so that selecting the clue has to
  // look up R0.
  const CluePtr clue = Find("1110");
  clue->AnalyzeOrAsk = 3;
  clue->StateAnalyze = 1;
  clue->ReasonID = "R0";
  SelectClue("1110");
  EXPECT_EQ(TextAt("AnalyzePanel/Description"), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("R0")));
}

TEST_F(AnalysisTest, LookingAtAPersonClearsOnlyTheirNewMark) {
  MeetSuspects();
  OpenTab(Window_Analyze::kRolesTab);
  Tap("Head1");
  Tap("Caption/Open");
  Wait(0.4);
  EXPECT_EQ(TextAt("File/Age"), Data::GetMissionRole()[1]->Age);
  // The marks are checked after the case has been entered anew, not on the page that was just
  // open.
  EnterFirstCase();
  EXPECT_TRUE(Data::GetMissionRole()[0]->isNew);
  EXPECT_FALSE(Data::GetMissionRole()[1]->isNew);
}

}  // namespace
