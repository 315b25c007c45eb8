/*
 * Drags the lamp onto the mark, or taps its button when there is no mark to find or it has been
 * got.
 */
#include "drive/solve/moves.h"
#include "missions/m6/m6_flashlight.h"

namespace solve {

bool SweepLamp(Screen& screen) {
  const auto* lamp = screen.Inside<M6Flashlight>();
  if (!lamp) return false;
  if (!lamp->m_Blood || lamp->isGet) return screen.Tap("Btn_ShowFlashLight");
  constexpr double kChanceToMiss = 0.3;
  constexpr engine::Vec2 kMiss{0, 200};
  // A miss still returns true; a later call aims again.
  const engine::Vec2 aim = lamp->m_Blood->WorldPosition() + (screen.Chance(kChanceToMiss) ? kMiss : engine::Vec2{});
  screen.driver.Drag(lamp->m_checkImage->WorldPosition(), aim);
  return true;
}

}  // namespace solve
