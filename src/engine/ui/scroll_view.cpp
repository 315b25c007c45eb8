/*
 * Scrolls a content node inside this node by drag, wheel and a fling that fades out. All movement
 * goes through MoveBy, which keeps the content within bounds. OnDrag moves at once and adds up the
 * distance in dragged_, from which LateUpdate works out the speed that carries on after release.
 */
#include "engine/ui/scroll_view.h"

#include "engine/runtime.h"
#include "engine/scene/types.h"

namespace engine {
namespace {

constexpr float kWheelStep = 60;
constexpr float kSpeedLeftAfterASecond = 0.05F;
constexpr float kLeastSpeed = 5;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content);
  type.Field("thumb", &ScrollView::thumb);
  type.Field("horizontal", &ScrollView::horizontal);
  type.Field("vertical", &ScrollView::vertical);
}

Rect ScrollView::ContentRect() const {
  const Rect view = node()->LocalRect();
  return content->ToParent(view).Bounds(content->RectWithin(view));
}

// The offset is clamped to what the edges allow: content 300 wide, flush left in a view of 100,
// may move between -200 and 0. When the content is smaller the two limits cross, and the outer min
// or max decides.
void ScrollView::MoveBy(Vec2 offset) {
  if (!content) return;
  const Rect view = node()->LocalRect(), now = ContentRect();
  // Content smaller than the view rests at the top left.
  if (horizontal) content->position.x += std::min(std::max(offset.x, view.max.x - now.max.x), view.min.x - now.min.x);
  if (vertical) content->position.y += std::max(std::min(offset.y, view.min.y - now.min.y), view.max.y - now.max.y);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect view = node()->LocalRect(), now = ContentRect();
  const Vec2 slack = now.Size() - view.Size(), hidden = view.min - now.min;
  return {slack.x > 0 ? hidden.x / slack.x : 0, slack.y > 0 ? hidden.y / slack.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Rect view = node()->LocalRect(), now = ContentRect();
  StopMovement();
  MoveBy(view.min - now.min - (now.Size() - view.Size()) * position);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 offset = node()->ToWorld().Inverse().Direction(event.delta);
  dragged_ += offset;
  MoveBy(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  StopMovement();
  MoveBy(Vec2{vertical ? -event.delta.x : event.delta.y - event.delta.x, -event.delta.y} * kWheelStep);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float seconds = UnscaledDeltaTime();
  if (!content || seconds <= 0) return;
  const Vec2 dragged = std::exchange(dragged_, {});
  // The decay does not depend on the frame rate: 1000 becomes about 224 after half a second. Under
  // a finger held still the speed drops by 30% a frame, so a pause before release ends the fling.
  velocity_ =
      dragging_ ? Lerp(velocity_, dragged / seconds, 0.3F) : velocity_ * std::pow(kSpeedLeftAfterASecond, seconds);
  if (velocity_.Length() < kLeastSpeed) StopMovement();
  // The zero move during a drag still clamps, for content that has changed size.
  MoveBy(dragging_ ? Vec2{} : velocity_ * seconds);

  if (!thumb) return;
  const auto axis = vertical ? &Vec2::y : &Vec2::x;
  const float share = node()->LocalRect().Size().*axis / std::max(ContentRect().Size().*axis, 1.0F);
  thumb->SetActive(share < 1);
  // With a share of 0.25 and a position of 0.5 the thumb spans 0.375 to 0.625 of its parent.
  thumb->anchorMin.*axis = NormalizedPosition().*axis * (1 - share);
  thumb->anchorMax.*axis = thumb->anchorMin.*axis + share;
  thumb->size.*axis = thumb->position.*axis = 0;
}

}  // namespace engine
