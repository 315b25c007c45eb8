#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Positions are world units.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // since the last drag event; for the wheel, its notches
  Ref<Node> hit;
};

// A component derives from those that it wants. An event goes to the frontmost graphic under the pointer whose `hit`
// flag is on, or to its nearest ancestor that has an enabled handler of the kind.
struct ClickHandler {
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct PressHandler {
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
};

struct HoverHandler {
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

// A drag begins after 10 units, and cancels the click unless the same node handles both.
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

struct WheelHandler {
  virtual ~WheelHandler() = default;
  virtual void OnWheel(const PointerEvent& event) = 0;
};

// The nodes of all graphics under a point that take hits, front to back.
std::vector<Node*> RaycastAll(Vec2 world);
// A canvas's hit test, for code that passes a click on by hand.
class GraphicRaycaster : public Component {
 public:
  std::vector<Node*> Raycast(Vec2 world) const { return RaycastAll(world); }
};
// Delivers a click to the node, or to its nearest ancestor that takes clicks.
void ForwardClick(Node* node, const PointerEvent& event);

struct TapTarget {
  Node* node;
  Vec2 position;
};
// Every node that a tap or a drag can reach now, back to front, each with a point that reaches it.
std::vector<TapTarget> TapTargets();

}  // namespace engine
