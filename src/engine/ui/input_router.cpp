/*
 * Turns queued platform events into handler calls on scene nodes. Pointer events first go through
 * MoveTo, which converts the position, finds the frontmost hit and updates the hover, so Press,
 * Drag and Release can rely on pointer_. Press picks the receivers of the gesture, and the later
 * steps send to those, whatever lies under the pointer by then. The free functions use the same
 * hit areas to tell other code what is under a point and where a tap can land.
 */
#include "engine/ui/input_router.h"

#include <algorithm>
#include <ranges>

#include "engine/state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_pass.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;

// The handler structs are not components, hence the cross cast. Disabled handlers are left out, so
// a node that has no others lets the event pass to its parent in Receiver.
template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
  std::vector<Handler*> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
Node* Receiver(Node* node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

// The event is a copy: a handler may cause another.
template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), PointerEvent event) {
  for (Handler* handler : HandlersOn<Handler>(node)) Shielded([&] { (handler->*method)(event); });
}

// The areas run back to front, so the search starts at the end.
Node* Frontmost(const std::vector<UiPass::HitArea>& areas, Vec2 world) {
  for (const UiPass::HitArea& area : std::views::reverse(areas)) {
    if (area.Contains(world)) return area.node;
  }
  return nullptr;
}

// Whoever a tap, or failing that a drag, on this node is for.
Node* Responder(Node* hit) {
  Node* node = Receiver<ClickHandler>(hit);
  const Button* button = node ? node->Get<Button>() : nullptr;
  // If the button is not interactable and the node has no second click handler, nobody answers,
  // and drag handlers further up are not asked either.
  if (button && !button->IsInteractable() && HandlersOn<ClickHandler>(node).size() == 1) return nullptr;
  return node ? node : Receiver<DragHandler>(hit);
}

// The middle first, then a grid over the visible part, from the inside out.
std::vector<Vec2> PointsToTry(const UiPass::HitArea& area) {
  std::vector<Vec2> points;
  const auto* material = area.node->Get<Material>();
  if (material && material->effect == Effect::Spotlight) points.push_back(material->GetVector("_Center"));
  const Rect visible = area.toWorld.Bounds(area.rect).Intersection(area.clip);
  if (visible.Empty()) return points;
  // For a visible part from 0 to 100 the first points are (50, 50), (35, 50) and (65, 50), 49 in
  // all.
  constexpr float kShares[] = {0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.05F, 0.95F};
  for (const float y : kShares) {
    for (const float x : kShares) points.push_back(visible.min + visible.Size() * Vec2{x, y});
  }
  return points;
}

}  // namespace

std::vector<Node*> RaycastAll(Vec2 world) {
  std::vector<Node*> hits;
  for (const UiPass::HitArea& area : UiPass::HitAreas(*SceneRoot())) {
    // Inserting at the front turns the back-to-front order around.
    if (area.Contains(world)) hits.insert(hits.begin(), area.node);
  }
  return hits;
}

void ForwardClick(Node* node, const PointerEvent& event) {
  Send(Receiver<ClickHandler>(node), &ClickHandler::OnPointerClick, event);
}

std::vector<TapTarget> TapTargets() {
  const std::vector<UiPass::HitArea> areas = UiPass::HitAreas(*SceneRoot());
  std::vector<TapTarget> targets;
  for (const UiPass::HitArea& area : areas) {
    Node* responder = Responder(area.node);
    // Several graphics can lead to one responder. It is listed once, but while no point has
    // reached it, its later areas are tried too.
    if (!responder || std::ranges::count(targets, responder, &TapTarget::node) > 0) continue;
    const Node* tried = nullptr;
    for (const Vec2 point : PointsToTry(area)) {
      Node* hit = Frontmost(areas, point);
      // A point that hits the same node as the point before would get the same answer, so
      // Responder is not asked again. A miss equals the initial null and is skipped likewise.
      if (hit == std::exchange(tried, hit) || Responder(hit) != responder) continue;
      targets.push_back({responder, point});
      break;
    }
  }
  return targets;
}

void InputRouter::Step() {
  frame_ = {};
  // The queue is emptied first, so an event posted by a handler waits for the next Step.
  for (const platform::InputEvent& event : std::exchange(queue_, {})) Shielded([&] { Handle(event); });
}

void InputRouter::Handle(const platform::InputEvent& event) {
  using Kind = platform::InputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerDown:
      MoveTo(event.position);
      return Press();
    case Kind::PointerMove:
      MoveTo(event.position);
      return Drag();
    case Kind::PointerUp:
      MoveTo(event.position);
      return Release();
    case Kind::Wheel:
      MoveTo(event.position);
      pointer_.delta = event.wheel;
      return Send(Receiver<WheelHandler>(pointer_.hit), &WheelHandler::OnWheel, pointer_);
    case Kind::KeyUp:
      frame_.keysUp.insert(event.text);
      return;
    case Kind::KeyDown:
      frame_.keysDown.insert(event.text);
      [[fallthrough]];
    case Kind::Text:
    case Kind::Composition:
      if (focus) focus->Edit(event);
  }
}

void InputRouter::MoveTo(Vec2 screen) {
  pointer_.position = Current().worldToScreen.Inverse()(screen);
  pointer_.hit = Frontmost(UiPass::HitAreas(*SceneRoot()), pointer_.position);
  Node* hovered = Receiver<HoverHandler>(pointer_.hit);
  if (hovered == hovered_) return;
  // hovered_ is already the new node when the old one hears of the exit.
  Send(std::exchange(hovered_, hovered), &HoverHandler::OnPointerExit, pointer_);
  Send(hovered, &HoverHandler::OnPointerEnter, pointer_);
}

void InputRouter::Press() {
  // A second press without a release ends the first gesture: its press and drag are closed, but
  // with clicked_ null it makes no click.
  if (down_) {
    clicked_ = nullptr;
    Release();
  }
  down_ = frame_.pointerDown = true;
  lastDrag_ = pointer_.pressPosition = pointer_.position;
  pointer_.delta = {};
  pressed_ = Receiver<PressHandler>(pointer_.hit);
  clicked_ = Receiver<ClickHandler>(pointer_.hit);
  dragged_ = Receiver<DragHandler>(pointer_.hit);
  // Pressing the focused field itself keeps the focus. Otherwise the edit ends before the new
  // press is delivered.
  if (focus && focus->node() != clicked_) focus->Blur();
  Send(pressed_, &PressHandler::OnPointerDown, pointer_);
}

void InputRouter::Drag() {
  if (!down_ || !dragged_) return;
  // Until the drag begins, lastDrag_ stays at the press position, so small moves add up: two moves
  // of 6 in one direction make 12, which passes the threshold, and the first OnDrag carries all
  // 12.
  pointer_.delta = pointer_.position - lastDrag_;
  if (!dragging_) {
    if (pointer_.delta.Length() < kDragThreshold) return;
    dragging_ = true;
    if (clicked_ != dragged_) clicked_ = nullptr;
    // The press ends here, and the null left in pressed_ keeps Release from sending a second
    // OnPointerUp.
    if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, pointer_);
    Send(dragged_, &DragHandler::OnBeginDrag, pointer_);
  }
  lastDrag_ = pointer_.position;
  Send(dragged_, &DragHandler::OnDrag, pointer_);
}

void InputRouter::Release() {
  if (!std::exchange(down_, false)) return;
  frame_.pointerUp = true;
  Send(pressed_, &PressHandler::OnPointerUp, pointer_);
  // The receivers are compared, not the graphics, so a press on one child and a release on another
  // still click their common parent.
  if (clicked_ && clicked_ == Receiver<ClickHandler>(pointer_.hit))
    Send(clicked_, &ClickHandler::OnPointerClick, pointer_);
  if (std::exchange(dragging_, false)) Send(dragged_, &DragHandler::OnEndDrag, pointer_);
}

}  // namespace engine
