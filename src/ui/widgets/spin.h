#pragma once

#include "engine/engine.h"

// Turns a spinner clockwise, for ever unless it is given a number of turns.
inline engine::Tween Spin(engine::Node* spinner, float secondsPerTurn, int turns = -1) {
  spinner->rotation = 0;
  return engine::tween::Rotate(spinner, -360, secondsPerTurn, true).SetEase(engine::Ease::Linear).SetLoops(turns);
}
