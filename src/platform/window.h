#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/painter.h"

namespace platform {

struct WindowNews {
  std::vector<InputEvent> input;
  bool background = false;      // without the focus, or minimised
  bool needs_painting = false;  // uncovered or resized
  bool closed = false;
};

// The game's window. Whatever its size, it shows the whole screen, with black bars where the shapes differ.
class Window : public Painter {
 public:
  // Null when there is no display; `error` then says why. The icon is optional.
  static std::unique_ptr<Window> Open(const std::string& title, Vec2 screen_size, const std::string& icon_path,
                                      std::string* error);

  // Sleeps until something happens, for that long at most.
  virtual WindowNews Wait(double seconds) = 0;
  // Sleeps through the rest of a frame, unless painting has just waited for the display, which keeps better time.
  virtual void KeepPace(double seconds_left) = 0;
  // While typing, keys go through the input method and give Text events.
  virtual void SetTyping(bool typing) = 0;
};

}  // namespace platform
