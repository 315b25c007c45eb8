#include "app/main_loop.h"

#include <algorithm>

#include "platform/system_desktop.h"
#include "platform/window.h"

namespace {

constexpr double kMovingFrameSeconds = 1.0 / 60;
// A still scene takes steps only for its timers, and input ends the wait at once.
constexpr double kStillFrameSeconds = 1.0 / 20;
constexpr double kStillAfterSeconds = 0.5;
// In the background only reminders can fall due.
constexpr double kBackgroundWaitSeconds = 1;
// After a stall, animations carry on from where they were instead of jumping to their ends.
constexpr double kLongestStepSeconds = 0.25;

}  // namespace

platform::Host::Exit RunInWindow(Application& game, platform::Window& window, platform::SystemDesktop& desktop,
                                 const std::function<bool()>& go_on) {
  using Exit = platform::Host::Exit;
  const platform::Clock& clock = game.GetHost().clock;
  double last_step = clock.Seconds();
  double last_change = last_step;
  double wait = 0;
  while (game.RequestedExit() == Exit::kNone) {
    if (go_on && !go_on()) return Exit::kNone;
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
