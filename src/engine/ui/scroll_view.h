#pragma once

#include "engine/ui/pointer.h"

namespace engine {

// Moves `content`, a child, so that it always covers this node. Add a RectClip to hide the rest.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  Ref<Node> content;
  // Optional: a node that slides and stretches inside its parent to show the position, hidden when everything fits.
  Ref<Node> thumb;
  bool horizontal = false;
  bool vertical = true;

  // (0, 0) shows the bottom left of the content, (1, 1) the top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity_ = {}; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Rect ContentRect() const;
  void MoveBy(Vec2 offset);

  Vec2 velocity_;
  Vec2 dragged_;
  bool dragging_ = false;
};

}  // namespace engine
