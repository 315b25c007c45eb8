#pragma once

#include "engine/engine.h"

// Turns a spinner clockwise for ever.
inline engine::Tween Spin(engine::Node* spinner, float secondsPerTurn) {
  spinner->rotation = 0;
  return engine::tween::Rotate(spinner, -360, secondsPerTurn, true).SetEase(engine::Ease::Linear).SetLoops(-1);
}
