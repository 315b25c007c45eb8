/*
 * Sends text commands to a running game and checks both their JSON answers and what they do to the
 * scene. Most tests use a small scene built by hand, whose positions and clicks are known exactly,
 * while the last fixture starts the game as it normally opens and solves into a case. Commands go
 * through one helper that keeps only the JSON; tests that need the success flag call the command
 * function directly.
 */
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "engine/engine.h"
#include "platform/drawing/bitmap.h"
#include "support/game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes the real time at both the pause and the return, whichever way the flag points, so the
// difference between two entries is the time away.
struct PauseWatcher : engine::Component {
  void OnApplicationPause(bool) override { times.push_back(engine::RealTime()); }
  std::vector<double> times;
};

// A scene of one red button with a caption, up and to the right of the centre.
class Driving : public GameFixture {
 protected:
  void SetUp() override {
    // With no first scene, the nodes made below are what the tests find. The option must be set
    // before the start, and the nodes need the started engine.
    options.game.first_scene = "";
    Start();
    button = engine::Node::Create("Bell", engine::Node::Create("Desk"));
    button->position = {300, 200};
    button->size = {100, 60};
    auto* image = button->Add<engine::Image>();
    image->color = {1, 0, 0, 1};
    image->hit = true;
    button->Add<engine::Button>()->onClick.AddListener([this] { ++clicks; });
    engine::Node* caption = engine::Node::Create("Caption", button);
    caption->size = {80, 40};
    caption->Add<engine::Text>()->SetText("<b>Ring</b>");
  }

  std::string Run(const std::string& line) { return RunCommand(Game(), album, line).json; }

  solve::Album album;

  engine::Node* button = nullptr;
  int clicks = 0;
};

TEST_F(Driving, TapsTargetsAndShotsAgreeOnWhereThingsAre) {
  EXPECT_THAT(Run("targets"), HasSubstr(R"({"path":"Desk/Bell","x":300.0,"y":200.0})"));
  // Scene y grows upwards, so this point lies as far below the centre as the button lies above it,
  // and misses.
  Run("tap 300 -200");
  EXPECT_EQ(clicks, 0);
  Run("tap 300 200");
  EXPECT_EQ(clicks, 1);

  Run("shot " + root / "a shot.png");
  const auto shot = platform::DecodePicture(platform::ReadFile(root / "a shot.png").value());
  // Picture y grows downwards from the top, with the scene's centre at (568, 320). The point is
  // 255 right and 225 up: inside the button, which spans 250 to 350 and 170 to 230, but outside
  // the caption's 260 to 340 and 180 to 220, so no letter can cover the red.
  EXPECT_EQ(shot.value().bitmap.At(568 + 255, 320 - 225), 0xFFFF0000);
}

TEST_F(Driving, OnlyTextsThatCanBeSeenAreListed) {
  EXPECT_THAT(Run("texts"), HasSubstr(R"({"path":"Desk/Bell/Caption","text":"Ring","overflows":false})"));
  button->position.x = 900;
  EXPECT_FALSE(Shows("Ring"));
  // Back on screen, so that only the zero alpha can hide the caption.
  button->position.x = 0;
  button->Add<engine::CanvasGroup>()->alpha = 0;
  EXPECT_FALSE(Shows("Ring"));
}

TEST_F(Driving, TimeAwayPassesOnTheClockButNotInTheScene) {
  const auto* watcher = button->Add<PauseWatcher>();
  Run("away 3600");
  ASSERT_EQ(watcher->times.size(), 2U);
  EXPECT_NEAR(watcher->times[1] - watcher->times[0], 3600, 0.001);
  EXPECT_LT(engine::Time(), 1);
}

TEST_F(Driving, BadCommandsFailAndOnlyActionsAreRecorded) {
  std::vector<std::string> recorded;
  Game().recorder = [&](const std::string& command) { recorded.push_back(command); };
  for (const char* bad :
       {"dance", "wait", "wait -1", "wait 1s", "tap 1", "tap 300 200 7", "type", "shot /proc/x.png"}) {
    const Answer answer = RunCommand(Game(), album, bad);
    EXPECT_FALSE(answer.ok) << bad;
    EXPECT_THAT(answer.json, HasSubstr(bad));
  }
  // "texts" only reads, so it is left out of the record, and the key is recorded in lower case.
  for (const char* line : {"wait 0.25", "texts", "drag 1 2 3.5 4", "key M", "type two words"}) Run(line);
  EXPECT_THAT(recorded, ElementsAre("wait 0.25", "drag 1 2 3.5 4", "key m", "type two words"));
}

TEST_F(Driving, SolveStopsAsSoonAsItsTargetCanBeTapped) {
  // The button can be tapped from the start, so the solver returns before making a single tap.
  EXPECT_THAT(Run("solve 1 until Bell"), HasSubstr(R"("reached":true,"finished":0,"taps":0)"));
  EXPECT_THAT(Run("solve 1 until Desk/Bell"), HasSubstr(R"("reached":true)"));
  for (const char* bad : {"solve 1 until", "solve 1 3 4", "solve 1 until Bell again"}) {
    EXPECT_FALSE(RunCommand(Game(), album, bad).ok) << bad;
  }
}

TEST_F(Driving, TheGameCanRestartItselfAndQuit) {
  platform::CurrentHost().preferences.SetInt("kept", 7);
  // The request takes effect in the frames that follow. The restarted game lacks the button, which
  // only SetUp builds, but the host's preferences outlast it.
  platform::CurrentHost().exit = platform::Host::Exit::kRestart;
  Wait(0.1);
  EXPECT_FALSE(CanTap("Bell"));
  EXPECT_EQ(platform::CurrentHost().preferences.GetInt("kept"), 7);
  engine::Quit();
  Wait(0.1);
  EXPECT_THAT(Run("targets"), HasSubstr("the game has quit"));
}

class DrivingACase : public GameFixture {
 protected:
  void SetUp() override { Start(); }
  std::string Run(const std::string& line) { return RunCommand(Game(), album, line).json; }

  solve::Album album;
};

TEST_F(DrivingACase, SolveCanStopDeepInACase) {
  // A target is named by whole steps of its path.
  EXPECT_THAT(Run("solve 1 30 until arlour/Iron"), HasSubstr(R"("reached":false,"finished":0,"taps":30)"));
  EXPECT_THAT(Run("solve 1 until Parlour/Iron"), HasSubstr(R"("reached":true,"finished":0)"));
  EXPECT_TRUE(CanTap("Iron"));
  EXPECT_THAT(Run("solve 0"), HasSubstr(R"("ok":true,"errors":0,"finished":0,"taps":0)"));
}

}  // namespace
