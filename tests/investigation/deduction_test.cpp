/*
 * Plays the map on which reasons are placed into the cells of a guess and then verified. SetUp
 * grants G1003 and opens the page with its card. A test opens the map, fills cells through the
 * picker, and compares what the player sees with the map that the case holds. The guess is a
 * shared pointer into the loaded case, so it has to be fetched again once the case has been
 * entered anew.
 */
#include <gmock/gmock.h>

#include "game/language_manager.h"
#include "investigation/deduction/guess_reason_map.h"
#include "investigation/inquiry_fixture.h"

namespace {

using testing::ElementsAre;

class DeductionTest : public InquiryFixture {
 protected:
  void SetUp() override {
    InquiryFixture::SetUp();
    // Granted before the page is opened, so that its card is there as card 0.
    guess = GrantGuess("G1003");
    OpenTab(Window_Analyze::kCloseCaseTab);
  }

  const std::string& Right(int cell) const { return guess->GuessNeedReasons[cell].ReasonID; }
  // Takes the first choice, or the second if the first is the right one. The cell therefore needs
  // at least two choices.
  const std::string& Wrong(int cell) const {
    const auto& choices = guess->GuessNeedReasons[cell].ChoiceReasonIDS;
    return choices[choices[0] == Right(cell) ? 1 : 0];
  }
  void PlaceRightFrom(int first) {
    for (int cell = first; cell < std::ssize(guess->GuessNeedReasons); ++cell) Place(cell, Right(cell));
  }
  void Verify() {
    Tap("ActionButton");
    // The verdict is spoken, so the dialogue marks the moment when the verification is through.
    ASSERT_TRUE(WaitUntil([] { return !Saying().empty(); }));
  }
  GuessMapPtr Saved() const { return Data::GetMissionGuessMapDataByID(guess->GuessID); }

  GuessPtr guess;
};

TEST_F(DeductionTest, AWrongCellIsNamedRememberedAndCanBePutRight) {
  OpenMap(0);
  Place(0, Wrong(0));
  // With one cell filled and the others empty there is nothing to verify yet.
  EXPECT_FALSE(CanTap("ActionButton"));
  // The same map again, as in the tutorial: its cells must not be counted twice.
  Tap("Btn_close");
  OpenMap(0);
  PlaceRightFrom(1);
  Verify();
  EXPECT_EQ(Data::HP(), kHp - std::stoi(guess->VerificationHp));
  // The dialogue is introduced by the name of the reason that was wrong, followed by a comma.
  EXPECT_TRUE(Window_Chat::GetWindow()->m_FirstAddStr ==
              LanguageManager::GetText(Data::GetReasonById(Wrong(0))->NameID) + ",");
  ReadAll();
  EXPECT_FALSE(GuessReasonMap::Instance()->IsVerifyOver);

  EnterFirstCase();
  // Right and Wrong read from this pointer, and the old one belongs to the case as it was before
  // it was entered again.
  guess = Data::GetMissionGuessInfoByID("G1003");
  EXPECT_TRUE(Saved()->IsAlreadyVerify && !Saved()->IsVerify);
  EXPECT_TRUE(Saved()->GetGRMapInfoByRightID(Right(0))->IsShowErrTip);
  EXPECT_FALSE(Saved()->GetGRMapInfoByRightID(Right(1))->IsShowErrTip);
  OpenTab(Window_Analyze::kCloseCaseTab);
  OpenMap(0);
  OpenPicker(0);
  // The wrong reason is remembered for this cell, and Confirm stays shut until another candidate
  // is chosen.
  EXPECT_THAT(guess->GuessNeedReasons[0].ChoiceErrIDs, ElementsAre(Wrong(0)));
  EXPECT_FALSE(CanTap("Confirm"));
  TapCandidate(Right(0));
  Tap("Confirm");
  Verify();
  ReadAll();
  EXPECT_TRUE(Saved()->IsVerify);
  EXPECT_FALSE(CanTap("ActionButton"));
  // Once the map is verified its cells can be looked at but not changed.
  OpenPicker(0);
  EXPECT_FALSE(CanTap("Confirm") || CanTap("Reveal"));
}

TEST_F(DeductionTest, EvidenceNotFoundYetCannotBePlaced) {
  const GuessPtr unprepared = Data::AddGuess("G1007", true);
  // Makes sure of the starting point: the first candidate is a reason that the case does not have
  // yet.
  ASSERT_FALSE(Data::GetMissionReasonByID(unprepared->GuessNeedReasons[0].ChoiceReasonIDS[0]));
  OpenTab(Window_Analyze::kCloseCaseTab);
  OpenMap(1);
  OpenPicker(0);
  Tap("Candidate0");
  Tap("Confirm");
  Wait(0.3);
  EXPECT_TRUE(Shows("already found"));
  EXPECT_TRUE(Data::GetMissionGuessMapDataByID("G1007")->GRMapInfoList.empty());
}

TEST_F(DeductionTest, AVideoSelectsTheAnswerAndIsNotOfferedAgain) {
  OpenMap(0);
  OpenPicker(0);
  Tap("Reveal");
  Wait(6);
  Tap("HouseAd/Poster/Btn_Close");
  // The video has made the selection, so Confirm works without a tap on a candidate.
  Tap("Confirm");
  EXPECT_EQ(Saved()->GRMapInfoList.at(0).ReasonID, Right(0));
  OpenPicker(0);
  EXPECT_FALSE(CanTap("Reveal"));
}

TEST_F(DeductionTest, OpeningAMapPlaysTheDialogueThatAStoppedGameMissed) {
  WriteAll({"S6151"});
  Data::NewGuessMap("G4005");
  // Set by hand, as if the game had stopped after the verification and before its dialogue. The
  // first opening makes up for it, and the second has nothing left to say.
  Data::GetMissionGuessMapDataByID("G4005")->IsVerify = true;
  OpenMap(0);
  EXPECT_THAT(ReadAll(), ElementsAre("S6151"));
  Tap("Btn_close");
  OpenMap(0);
  EXPECT_THAT(ReadAll(), ElementsAre());
}

TEST_F(DeductionTest, ATutorialLeftHalfWayComesBackToTheCards) {
  // This is the state the test depends on: the step for G1001 is done and guide8_5 is not.
  ASSERT_TRUE(Data::GetGuideData("G1001") && !Data::GetGuideData("guide8_5"));
  ASSERT_FALSE(GuessReasonMap::Instance());
  EXPECT_TRUE(CanTap("Cards/Card0"));
}

}  // namespace
