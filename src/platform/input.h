#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform {

struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,         // finished characters
    Composition,  // what the input method is still composing
  };

  Kind kind = Kind::PointerMove;
  Vec2 position;  // screen units, as in DrawList
  Vec2 wheel;     // notches, y away from the user
  // The text, or the key's name in lower case: "escape", "return", "backspace", "m", ".", ...
  std::string text;
};

}  // namespace platform
