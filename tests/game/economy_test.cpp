/*
 * Checks what the passing of time does to HP, gifts, video counters, analyses and reminders. Time
 * passes in several ways: Relaunch starts the game again after a gap, Away leaves it in the
 * background, Wait plays on, and advancing the clock alone moves the time without a frame. The
 * expected numbers follow from one HP every 300 seconds up to 80.
 */
#include "core/date_time.h"
#include "game/state_fixture.h"
#include "ui/window_manager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

using EconomyTest = StateFixture;

TEST_F(EconomyTest, TheFirstInstallValuesAreGivenOnce) {
  const DefaultValue first = GameManager::Instance().GetDefaultValue(GameChannel::GooglePlay);
  EXPECT_EQ(Data::HP(), first.m_HP);
  EXPECT_EQ(Data::Gold(), first.m_Gold);
  EXPECT_EQ(Data::TipNum(), first.m_TipNum);
  EXPECT_TRUE(Data::IsOpenSound());
  const std::string installed = Data::GetSetttingData("InstallTime", "");
  EXPECT_NEAR(std::stod(installed), Driver::kDefaultNow, 2);

  // Gold below zero ends up as 0, while HP above the cap is kept. Neither may be replaced by the
  // first values on the next start, nor may the install time change.
  Data::SetGold(-3);
  Data::SetHP(95);
  Relaunch(kSecondsPerDay);
  EXPECT_EQ(Data::Gold(), 0);
  EXPECT_EQ(Data::HP(), 95);
  EXPECT_EQ(Data::GetSetttingData("InstallTime", ""), installed);
}

TEST_F(EconomyTest, HpComesBackWhileTheGameIsClosed) {
  // Only whole steps of 300 s count: 3010 s give 10 HP and 200 s give none. However long the
  // absence, it stops at 80.
  const struct {
    int left_with, closed, expected;
  } cases[] = {{50, 200, 50}, {50, 3010, 60}, {20, 9010, 50}, {79, 310, 80}, {0, 1000000, 80}};
  for (const auto& [left_with, closed, expected] : cases) {
    SCOPED_TRACE(closed);
    Data::SetHP(Data::maxHp);
    Data::InitTimeData();
    Data::SetHP(left_with);
    Relaunch(closed);
    EXPECT_EQ(Data::HP(), expected);
    // Starting again at once must not earn the same absence twice.
    Relaunch(1);
    EXPECT_EQ(Data::HP(), expected);
  }
}

TEST_F(EconomyTest, HpKeepsItsPaceInPlayInTheBackgroundAndInTheOffice) {
  EnterEmptyCase();
  Data::SetHP(50);
  const std::int64_t spent = Now();
  // These 290 s and the 5 after them make 295, just short of one HP. The next 7 pass 300, so time
  // in the background and time in play must add up.
  Game().Away(290);
  Wait(5);
  EXPECT_EQ(Data::HP(), 50);
  Wait(7);
  EXPECT_EQ(Data::HP(), 51);
  Game().Away(600);
  EXPECT_EQ(Data::HP(), 53);
  // The time of being full is reckoned from when the HP was spent: 30 are missing from 80, each
  // taking resumeHpTime.
  EXPECT_NEAR(Data::HPOverTime(), spent + 30 * Data::resumeHpTime, 2);

  GameManager::Instance().IsGameStart = false;
  // Some 4902 s have now passed since the HP was spent, which makes 16 whole steps and 50 + 16 =
  // 66.
  Game().Clock().Advance(4000);
  EnterEmptyCase();
  EXPECT_EQ(Data::HP(), 66);

  // Above the cap no countdown runs, and time away must not pull HP down to 80.
  Data::SetHP(110);
  EXPECT_EQ(Data::HPOverTime(), 0);
  Game().Away(1000);
  Wait(2);
  EXPECT_EQ(Data::HP(), 110);
}

TEST_F(EconomyTest, AGiftIsDueMoreThanADayAfterTheLastForSevenDays) {
  for (int day = 1; day <= 7; ++day) {
    ASSERT_TRUE(Data::IsSignToday()) << day;
    Data::UpdateLastSignTime();
    EXPECT_EQ(Data::RemainSignTime(), kSecondsPerDay);
    // Exactly one day is not enough. The remaining time reads 0, but the gift is due only a second
    // later.
    Game().Clock().Advance(kSecondsPerDay);
    EXPECT_EQ(Data::RemainSignTime(), 0);
    EXPECT_FALSE(Data::IsSignToday());
    Game().Clock().Advance(1);
  }
  // The last round ended more than a day after the seventh gift, so only the count of gifts can
  // hold back an eighth.
  EXPECT_FALSE(Data::IsSignToday());
}

TEST_F(EconomyTest, TheVideoCountersStartAgainAfterOneHourAndAfterSix) {
  EnterEmptyCase();
  Data::SetAdCount(3);
  Data::SetAdCount2(4);
  const auto counts_after = [this](int seconds) {
    Game().Away(seconds);
    Wait(1.5);
    return std::pair(Data::AdCount(), Data::AdCount2());
  };
  // The first counter has passed its hour after 3500 and 100 s. The five hours that follow take
  // the second past six.
  EXPECT_EQ(counts_after(3500), std::pair(3, 4));
  EXPECT_EQ(counts_after(100), std::pair(0, 4));
  EXPECT_EQ(counts_after(5 * kSecondsPerHour), std::pair(0, 0));

  // The refresh time runs from the moment the limit is reached, not from the last reset 1000 s
  // earlier.
  Game().Away(1000);
  Data::SetAdCount(Data::AdMaxCount);
  EXPECT_EQ(Data::AdRefenshTime(), Now() + 3599);
}

TEST_F(EconomyTest, AFinishedAnalysisLeavesTheQueueAlsoInTheSave) {
  EnterEmptyCase();
  StartAnalysis("C1", 31);
  StartAnalysis("C2", 30);
  EXPECT_EQ(Data::GetAnalyzeingLeastFinishTime()->ID, "C2");
  // Both analyses would be over after 31 s. Moving C1 back by 500 s leaves it running while C2
  // finishes.
  Data::GetMissionClue("C1")->ReasoningFinishTime += 500;
  Game().Away(31);
  Wait(0.1);
  EXPECT_TRUE(Data::GetOperationData("AnalzeOkC2"));

  // Loading the case again shows that the finished clue left the saved queue and not just the one
  // in memory.
  Data::InitMissinData(0);
  EXPECT_TRUE(Data::IsCluesAnalyzeOk("C2"));
  EXPECT_FALSE(Data::IsCluesAnalyzeOk("C1"));
  EXPECT_EQ(Data::GetAnalyzeingCount(), 1);
  EXPECT_EQ(Data::GetAnalyzeingLeastFinishTime()->ID, "C1");
}

TEST_F(EconomyTest, RemindersAreSetOnLeavingACaseAndWithdrawnOnReturn) {
  const auto& reminders = Game().Desktop().reminders;
  const auto set_background = [this](bool background) { Game().Game().SetBackground(background); };
  // Outside a case, going to the background sets no reminders.
  set_background(true);
  EXPECT_THAT(reminders, IsEmpty());
  set_background(false);

  EnterEmptyCase();
  set_background(true);
  EXPECT_THAT(reminders, ElementsAre(Key(4), Key(5), Key(6)));
  set_background(false);
  EXPECT_THAT(reminders, IsEmpty());

  Data::SetHP(70);
  Data::UpdateLastSignTime();
  StartAnalysis("C1", 90);
  set_background(true);
  EXPECT_EQ(reminders.at(1).delay_seconds, 90);
  // Ten HP are missing from 80 at 300 s each, which makes 3000.
  EXPECT_EQ(reminders.at(2).delay_seconds, 3000);
  EXPECT_EQ(reminders.at(3).delay_seconds, kSecondsPerDay);
}

TEST_F(EconomyTest, RatingPaysOnceAndOnlyAfterAWhileAway) {
  const int gold = Data::Gold();
  for (const auto& [away, earned] : {std::pair(4, 0), {7, 5}, {7, 5}}) {
    // The flag is set anew in each round, so the third shows that the reward itself is remembered.
    // Four seconds away earn nothing, seven earn 5 once.
    GameManager::Instance().isAppraiseing = true;
    Game().Away(away);
    EXPECT_EQ(Data::Gold(), gold + earned);
  }
}

TEST_F(EconomyTest, TheLowHpTutorialCanBeTappedThroughFromASceneAndFromTheCaseFile) {
  for (const bool in_case_file : {false, true}) {
    SCOPED_TRACE(in_case_file);
    EnterEmptyCase();
    if (in_case_file) WindowManager::Instance()->OpenWindow(WindowName::Window_Analyze);
    // A round ends with ShowGuideHP set, so it has to be cleared before the tutorial can start
    // again.
    Data::SaveSetting("ShowGuideHP", "");
    Data::Instance().guideing = false;
    // Without gold, the HP gained by the end cannot have been bought with savings.
    Data::SetGold(0);
    Data::SetHP(19);
    EXPECT_THAT(ReadAll(), ElementsAre("S5001"));
    Game().Tap({in_case_file ? -356.0F : -478.0F, 283});
    ASSERT_THAT(ReadAll(), ElementsAre("S5002"));
    Game().Tap({67, 0});
    Wait(1);
    Game().Tap({0, -105});
    EXPECT_THAT(ReadAll(), ElementsAre("S5003"));
    EXPECT_GT(Data::HP(), 20);
    EXPECT_TRUE(Data::GetSetttingData("ShowGuideHP", false));
  }
}

}  // namespace
