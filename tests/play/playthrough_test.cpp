/*
 * Plays the game with an automatic solver and checks that its cases can be finished in one go,
 * across many stops, after random input, and reviewed afterwards. Begin sets the locale and seed,
 * starts the game and skips the cases before the one wanted. Solve makes a new Player each time
 * but passes the same album, whose overflows are checked when the fixture goes. The Case tests run
 * once for each number from 1 to kCases.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "drive/solve/player.h"
#include "game/game_data_manager.h"
#include "platform/files.h"
#include "support/game_fixture.h"

namespace {

constexpr int kCases = 10;

class Playthrough : public GameFixture {
 protected:
  // Placed here so that it holds for every test of this fixture and of Case; album still exists
  // while this body runs.
  ~Playthrough() override { EXPECT_THAT(album.Overflows(), testing::IsEmpty()); }

  void Begin(int finishedCases, const char* locale, int seed) {
    options.game.device.SetLocale(locale);
    options.game.seed = seed;
    Start();
    solve::SkipCases(Game(), finishedCases);
  }
  bool Solve(int cases, int taps = solve::Player::kNoLimit) { return solve::Player(Game(), album).Solve(cases, taps); }

  solve::Album album;
};

TEST_F(Playthrough, FromEmptyFoldersToTheCredits) {
  Begin(0, "en_GB", 1);
  EXPECT_TRUE(Solve(kCases));
}

TEST_F(Playthrough, ThePubCanBeReachedWhenTheTalkThatShowsItHasBeenHeardBefore) {
  Begin(0, "en_GB", 1);
  GameDataManager::SetIsNarrativeOk(true);
  GameDataManager::SaveGuideData("GuideOK");
  // Both talks are recorded as heard before the solver starts. It then taps once at a time, so the
  // check comes as soon as the main panel exists.
  for (const char* paragraph : {"S6003", "S6004"}) GameDataManager::SaveWatchChatData(paragraph);
  while (!engine::FindNode("Mission1/MainPanel")) Solve(1, 1);
  EXPECT_TRUE(engine::FindNode("ToPub"));
}

// Between them, the tests of a case show each of its texts in every language.
class Case : public Playthrough, public testing::WithParamInterface<int> {
 protected:
  const int number = GetParam();
  // Seeded by the case number, so each case gets its own sequence and repeats it on every run.
  std::mt19937 random{static_cast<unsigned>(number)};
};

TEST_P(Case, CanBeClosedInAHurry) {
  Begin(number - 1, "ko_KR", 4);
  EXPECT_TRUE(Solve(number));
}

TEST_P(Case, CanBeFinishedThoughTheGameIsStoppedAgainAndAgain) {
  Begin(number - 1, "ja_JP", number);
  // The tutorial starts over after a stop, so some sittings have to be long enough for it.
  constexpr int kLongSitting = 260, kShortSitting = 60;
  // Solve returns false when its taps run out first. A sitting has 3 to 62 taps, but every sixth
  // has 260.
  for (int sitting = 1;
       !Solve(number, sitting % 6 == 0 ? kLongSitting : static_cast<int>(random() % kShortSitting) + 3); ++sitting) {
    ASSERT_LT(sitting, 100);
    ++options.game.seed;
    Restart(600);
  }
}

TEST_P(Case, CanBeFinishedAfterRandomInput) {
  Begin(number - 1, "zh_CN", number);
  // The result is ignored, since up to 499 taps may or may not finish the case.
  Solve(number, static_cast<int>(random() % 500));
  solve::Fidget(Game(), 400);
  Restart();
  EXPECT_TRUE(Solve(number));
}

TEST_P(Case, CanBeReviewedWithoutTouchingItsOwnSaves) {
  Begin(number - 1, "zh_TW", 2);
  ASSERT_TRUE(Solve(number));
  const auto ownSaves = [&] {
    std::map<std::string, std::string> files;
    const std::string& folder = options.game.folders.saves;
    for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
      // Files with "_Back" in their names are left out, so a review is free to change those.
      const bool own =
          entry.name.starts_with("Mission" + std::to_string(number)) && entry.name.find("_Back") == std::string::npos;
      if (own) files[entry.name] = platform::ReadFile(folder + "/" + entry.name).value();
    }
    return files;
  };
  // Restarting before the snapshot lets anything written on stopping or starting get into it, and
  // not be blamed on the review.
  Restart();
  const auto before = ownSaves();
  // Two empty maps would compare equal and prove nothing.
  ASSERT_FALSE(before.empty());
  solve::Player(Game(), album).Review(number);
  EXPECT_EQ(solve::FinishedCases(), number);
  EXPECT_TRUE(ownSaves() == before);
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Every, Case, testing::Range(1, kCases + 1), testing::PrintToStringParamName());

}  // namespace
