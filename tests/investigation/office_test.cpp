/*
 * Takes the detective's office through the story and checks what is said there, where the map
 * leads and which windows open. A test prepares paragraphs with WriteAll, enters with EnterOffice
 * and the number of finished cases, then compares what ReadAll gives back. Saved flags and seen
 * paragraphs carry over from one entry to the next, and several tests rely on this to tell a first
 * visit from a later one. The last test leaves the office for a review of the first case and comes
 * back to it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "game/game_data_manager.h"
#include "investigation/detective_room_panel.h"
#include "investigation/window_case_back.h"
#include "missions/mission_exit.h"
#include "missions/script.h"
#include "support/scene_fixture.h"
#include "ui/init_panel.h"
#include "ui/ui_root.h"
#include "ui/windows/window_end.h"
#include "ui/windows/window_gift.h"
#include "ui/windows/window_unlock_tip.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPhone = "OpenPhoneBtn";
constexpr const char* kMap = "Btn_打开地图";

class OfficeTest : public SceneFixture {
 protected:
  OfficeTest() { Boot(); }
};

// The scene is drawn depth first, later children in front.
bool DrawnBefore(const engine::Node* back, const engine::Node* front) {
  // Inserting at the front turns the walk up the parents into a path from the root down to the
  // node.
  const auto from_top = [](const engine::Node* node) {
    std::vector<const engine::Node*> chain;
    for (; node; node = node->Parent()) chain.insert(chain.begin(), node);
    return chain;
  };
  const auto backs = from_top(back);
  const auto fronts = from_top(front);
  // Finds where the two paths part. For root/A/X and root/B that is A against B, and their sibling
  // order decides, however deep X lies.
  const auto [b, f] = std::ranges::mismatch(backs, fronts);
  // One path ran out, so one node is an ancestor of the other and is drawn first. The answer is
  // true when that is the back node, and also when both are the same node.
  if (b == backs.end() || f == fronts.end()) return b == backs.end();
  return (*b)->SiblingIndex() < (*f)->SiblingIndex();
}

TEST_F(OfficeTest, EachStoryStepPlaysOnceAndThenLeavesTheMapFree) {
  struct Beat {
    std::string tap;  // None on arrival.
    Strings said;
  };
  // One row for each state of the story, with its beats in the order they are played. The game is
  // not restarted between rows, so a flag once saved also holds for the rows below: M5Start is set
  // from the second row for 4 onwards.
  const struct {
    int finished;
    std::string flag;
    // With one case finished, the map and the gift both answer with S5004 until the phone has been
    // picked up.
    std::vector<Beat> beats;
  } steps[] = {
      {0, "", {{"", {}}}},
      {1, "", {{"", {"S6050"}}, {kMap, {"S5004"}}, {"Gift", {"S5004"}}, {kPhone, {"S60501", "S60502"}}}},
      {2, "", {{"", {"S6099"}}, {kPhone, {"S6100", "S6120"}}, {"NewspaperPanel/Btn_Close", {}}}},
      {3, "", {{"", {"S6135"}}}},
      {4, "", {{"", {"S6157", "S6130", "S6134", "S6131"}}, {kPhone, {"S6132"}}}},
      {4, "M5Start", {{"", {"S6161"}}, {kPhone, {"S6162", "S6163"}}}},
      {5, "", {{"", {"S6177", "S6178"}}}},
      {6, "", {{"", {"S8001"}}, {kPhone, {"S8002"}}}},
      {7, "", {{"", {}}}},
      {8, "", {{"", {}}, {kPhone, {"S9001", "S9002"}}}},
      {9,
       "",
       {{"", {"S10001"}},
        {kMap, {"S10002"}},
        {"Radio", {"S10003", "S10004", "S10005", "S10006"}},
        {kPhone, {"S10007"}}}},
  };
  for (const auto& [finished, flag, beats] : steps) {
    SCOPED_TRACE(finished);
    if (!flag.empty()) GameDataManager::SaveGuideData(flag);
    // Everything is written before the office is entered, as the first beat starts on arrival
    // without a tap.
    for (const Beat& beat : beats) WriteAll(beat.said);
    EnterOffice(finished);
    for (const Beat& beat : beats) {
      if (!beat.tap.empty()) Tap(beat.tap);
      // The whole list is compared, so an empty one demands silence.
      EXPECT_EQ(ReadAll(), beat.said);
    }
    EXPECT_EQ(GameDataManager::Instance().IsRole2Main, finished == 2);
    EXPECT_FALSE(Window_Gift::IsShowing());

    // The second visit finds the same state with its story told: nothing is said and the phone is
    // dead.
    EnterOffice(finished);
    EXPECT_THAT(ReadAll(), IsEmpty());
    EXPECT_FALSE(CanTap(kPhone));
    if (finished == 3) continue;  // A file on the desk, not a place.
    Tap(kMap);
    // Usually the next case: with 6 finished, button 7. With 4 finished and no M5Start yet the
    // story is still at the place of the third case, so button 3 is open instead; once the flag is
    // set it is 5.
    const int open = finished == 4 && flag.empty() ? 3 : finished + 1;
    for (int number = 1; number <= kMissionCount; ++number) {
      // Goes over the closed spots too, so a second open button fails the test as surely as a
      // missing one.
      EXPECT_EQ(CanTap("MapSelButton" + std::to_string(number)), number == open) << number;
    }
    Tap("MapImage/Btn_Close");
  }
}

TEST_F(OfficeTest, ThePointerAndTheLabelsStayUnderTheWindowsOverTheOffice) {
  WriteAll({"S6135"});
  EnterOffice(3);
  EXPECT_THAT(ReadAll(), ElementsAre("S6135"));
  // One pointer node serves the whole interface, which is why its place in the drawing order has
  // to change with its target.
  engine::Node* pointer = UIRoot::Instance()->m_WeakGuide.get();
  const engine::Node* office = InitPanel::Instance()->m_DetectivePanel->node();
  ASSERT_TRUE(pointer->ActiveInHierarchy());
  EXPECT_TRUE(DrawnBefore(office->Find("CaseFile"), pointer));

  Tap("Gift");
  const engine::Node* gift = Window_Gift::GetWindow()->node();
  for (const engine::Node* mark : {pointer, office->Find("MoreLabel"), office->Find("GiftLabel")}) {
    EXPECT_TRUE(DrawnBefore(mark, gift)) << mark->name;
  }
  Tap("Window_Gift/Frame/Btn_Close");
  EXPECT_TRUE(pointer->ActiveInHierarchy());

  // Pointing at a window, it stays in front of it.
  Tap("Gift");
  UIRoot::Instance()->ShowWeakGuide(gift->Find("Frame/Btn_Get"));
  // DrawnBefore also holds for a node inside the window, so the pointer may hang there or after
  // it.
  EXPECT_TRUE(DrawnBefore(gift, pointer));
}

TEST_F(OfficeTest, TheLastCallWaitsForAPlayerWhoLeftBeforeIt) {
  WriteAll({"S10041", "SA10024"});
  EnterOffice(kMissionCount);
  EXPECT_THAT(ReadAll(), ElementsAre("S10041"));
  // The player leaves after the first words and before the phone. The restart drops what was in
  // memory, so the waiting call can come only from saved progress.
  Stop();
  Boot();
  WriteAll({"SA10024"});
  EnterOffice(kMissionCount);
  Tap(kPhone);
  EXPECT_THAT(ReadAll(), ElementsAre("SA10024"));
  EXPECT_TRUE(WaitUntil(Window_End::IsShowing));

  // Once the end has been shown, the call is not offered again.
  EnterOffice(kMissionCount);
  EXPECT_FALSE(CanTap(kPhone));
}

TEST_F(OfficeTest, TicketsAreAskedForFromTheMiddleOfTheFourthCaseOn) {
  // Marking these paragraphs as seen skips the talk that would otherwise come before the ticket
  // window.
  for (const char* seen : {"S6135", "S6156", "S6144", "S6145", "S6157", "S6132"})
    GameDataManager::SaveWatchChatData(seen);
  EnterOffice(3);
  Tap("CaseFile");
  EXPECT_TRUE(Window_M4UnlockTip::IsShowing());

  // The hospital's spot leads to the fifth case, not back to the third.
  EnterOffice(4);
  Tap(kMap);
  Tap("MapSelButton3");
  EXPECT_TRUE(Window_M5UnlockTip::IsShowing());
}

// Three passes through one review: the first is left halfway, the second goes on and finishes, the
// third has to begin from nothing. The main story's own records are compared at the end.
TEST_F(OfficeTest, AReviewKeepsToItsOwnSlotAndStartsAfreshOnceFinished) {
  GameDataManager::SaveGuideData("M2Start");
  GameDataManager::SaveSetting("Mission1Finish", "1");
  // The cabinet counts from 0, so Case0 is mission 1, which is marked finished. Case1 is not, and
  // offers no start.
  const auto start = [&] {
    EnterOffice(1);
    Tap("Cabinet");
    Tap("Case1");
    EXPECT_FALSE(CanTap("Detail/Start"));
    Tap("Case0");
    Tap("Detail/Start");
  };
  const auto arrive = [&] {
    // The poster need not appear, as on going on with a review, so its absence after a second is
    // no failure. If it does appear, it is given six seconds before being closed.
    if (WaitUntil([&] { return CanTap("Poster/Btn_Close"); }, 1)) {
      Wait(6);
      Tap("Poster/Btn_Close");
    }
    ASSERT_TRUE(WaitUntil([] { return !Saying().empty(); }));
    EXPECT_TRUE(GameDataManager::Instance().isCaseBackGame && !Window_CaseBack::IsShowing());
  };
  start();
  arrive();
  // Both marks are made inside the review. The first must survive GoOn, and both must be gone in
  // the third pass.
  script::MarkDone("Halfway");
  GameDataManager::SaveGuideData("GuideOK");

  start();
  Tap("GoOn");
  arrive();
  EXPECT_TRUE(script::Done("Halfway"));
  mission_exit::FinishChapter();

  start();
  arrive();
  EXPECT_FALSE(script::Done("Halfway") || GameDataManager::IsGuideOk());
  // The reviews must leave the main story alone: the last mission is still 1 and nothing has been
  // written into its Mission1 slot.
  EXPECT_EQ(GameDataManager::GetSetttingData("LastMission", ""), "1");
  EXPECT_TRUE(SavedDictionary::Load("Mission1", "").empty());
}

}  // namespace
