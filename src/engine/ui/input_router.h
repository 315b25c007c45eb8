/*
 * Keeps the state of one pointer and of the focused field between frames. Post only queues; Step
 * handles the queue and rebuilds what ThisFrame returns, so readers see the input of the latest
 * Step.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "platform/input.h"

namespace engine {

// Turns the platform's input into clicks, drags and edits.
class InputRouter {
 public:
  struct Frame {
    std::set<std::string, std::less<>> keysDown, keysUp;
    bool pointerDown = false;
    bool pointerUp = false;
  };

  void Post(platform::InputEvent event) { queue_.push_back(std::move(event)); }
  void Step();

  const Frame& ThisFrame() const { return frame_; }
  bool IsDown() const { return down_; }
  Vec2 Position() const { return pointer_.position; }

  Ref<InputField> focus;

 private:
  void Handle(const platform::InputEvent& event);
  void MoveTo(Vec2 screen);
  void Press();
  void Drag();
  void Release();

  std::vector<platform::InputEvent> queue_;
  Frame frame_;
  PointerEvent pointer_;
  // In world units: the press position until a drag begins, then that of the last OnDrag.
  Vec2 lastDrag_;
  Ref<Node> hovered_, pressed_, clicked_, dragged_;
  bool down_ = false;
  bool dragging_ = false;
};

}  // namespace engine
