/*
 * Sends random input to the driver, aimed at a target or at any point of the scene, and stops
 * early if the game stops running. All choices come from the Screen's generator, which is seeded
 * by the driver.
 */
#include <array>

#include "drive/solve/player.h"

namespace solve {

void Fidget(Driver& driver, int actions) {
  constexpr std::array kKeys{"escape", "return", "backspace", "space", ".", ",", "m", "/"};
  // Three zeros in seven make back-to-back input common.
  constexpr std::array kPauses{0.0, 0.0, 0.0, 0.05, 0.2, 0.5, 1.0};
  constexpr std::array kAbsences{1.0, 30.0, 700.0, 90'000.0};
  constexpr std::size_t kSteps = 1000;

  Screen screen(driver);
  const auto anywhere = [&] {
    const engine::Rect all = engine::SceneRoot()->LocalRect();
    // Pick gives 0 to 999, so 500 means halfway and the far edge itself is never hit.
    return all.min +
           all.Size() * engine::Vec2{static_cast<float>(screen.Pick(kSteps)), static_cast<float>(screen.Pick(kSteps))} /
               kSteps;
  };
  for (; actions > 0 && driver.IsRunning(); --actions) {
    screen.Look();
    const std::vector<Target>& targets = screen.Targets();
    const engine::Vec2 spot =
        targets.empty() || screen.Chance(0.2) ? anywhere() : targets[screen.Pick(targets.size())].position;
    // The chained chances come to 90 percent taps, 6 percent drags, 2 percent keys and 2 percent
    // absences.
    if (screen.Chance(0.9)) {
      driver.Tap(spot);
    } else if (screen.Chance(0.6)) {
      driver.Drag(spot, anywhere());
    } else if (screen.Chance(0.5)) {
      driver.Key(kKeys[screen.Pick(kKeys.size())]);
    } else {
      driver.Away(kAbsences[screen.Pick(kAbsences.size())]);
    }
    // The action just sent may have ended the game.
    if (driver.IsRunning()) driver.Wait(kPauses[screen.Pick(kPauses.size())]);
  }
  // Back to normal speed.
  if (driver.IsRunning()) driver.Key("/");
}

}  // namespace solve
