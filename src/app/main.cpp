#include <algorithm>
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "platform/log.h"
#include "platform/process.h"
#include "platform/speakers.h"
#include "platform/system_desktop.h"
#include "platform/window.h"

namespace {

using Exit = platform::Host::Exit;

constexpr double kMovingFrameSeconds = 1.0 / 60;
// A still scene takes steps only for its timers, and input ends the wait at once.
constexpr double kStillFrameSeconds = 1.0 / 20;
constexpr double kStillAfterSeconds = 0.5;
// In the background only reminders can fall due.
constexpr double kBackgroundWaitSeconds = 1;
// After a stall, animations carry on from where they were instead of jumping to their ends.
constexpr double kLongestStepSeconds = 0.25;

Exit Play(platform::Window& window, const platform::Folders& folders) {
  platform::SystemClock clock;
  platform::SystemDesktop desktop(clock);
  platform::Speakers speakers;
  Application game({.folders = folders, .device = platform::Device::Detect(), .seed = std::random_device()()}, clock,
                   desktop, &speakers);

  double last_step = clock.Seconds();
  double last_change = last_step;
  double wait = 0;
  while (game.RequestedExit() == Exit::kNone) {
    const platform::WindowNews news = window.Wait(wait);
    if (news.closed) return Exit::kQuit;
    desktop.Poll();
    game.SetBackground(news.background);
    for (const platform::InputEvent& event : news.input) game.Post(event);

    const double now = clock.Seconds();
    bool changed = false;
    if (!news.background) {
      game.Step(static_cast<float>(std::min(now - last_step, kLongestStepSeconds)));
      window.SetTyping(game.IsTyping());
      changed = game.Draw();
    }
    last_step = now;
    if (changed || news.needs_painting) window.Paint(game.GetDrawList());
    if (changed || !news.input.empty() || game.GetHost().dispatcher.Busy()) last_change = now;

    if (news.background) {
      wait = kBackgroundWaitSeconds;
    } else if (now - last_change > kStillAfterSeconds) {
      wait = kStillFrameSeconds;
    } else {
      window.KeepPace(now + kMovingFrameSeconds - clock.Seconds());
      wait = 0;
    }
  }
  return game.RequestedExit();
}

}  // namespace

int main() {
  const platform::Folders folders = platform::Folders::FromEnvironment();
  platform::SetLogFile(folders.state + "/casebook.log");
  if (!platform::FolderExists(folders.content)) {
    platform::LogError("Casebook cannot find its content in " + folders.content);
    return EXIT_FAILURE;
  }
  std::string error;
  auto window = platform::Window::Open("Casebook", kDefaultScreenSize, folders.content + "/icon.png", &error);
  if (!window) {
    platform::LogError("Casebook cannot open its window: " + error);
    return EXIT_FAILURE;
  }
  if (Play(*window, folders) == Exit::kQuit) return EXIT_SUCCESS;
  window.reset();
  platform::LogError("Casebook cannot restart: " + platform::RestartProgram().error);
  return EXIT_FAILURE;
}
