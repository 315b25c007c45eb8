/*
 * Registers the fields of the drawing components and fits a canvas node to the screen.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/types.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color);
  type.Field("hit", &Graphic::hit);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("referenceResolution", &Canvas::referenceResolution);
  type.Field("match", &Canvas::match);
  type.Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::Fit() {
  // Only the topmost canvas is fitted; one inside another is left as it is.
  if (node()->GetInParent<Canvas>() != this || (node()->Parent() && node()->Parent()->GetInParent<Canvas>())) return;
  const Vec2 screen = SceneRoot()->size;
  const float byWidth = screen.x / referenceResolution.x, byHeight = screen.y / referenceResolution.y;
  // With a reference of 1136 x 640 and a screen of 2272 x 1920 the ratios are 2 and 3; a negative
  // match takes 2, and the size becomes 1136 x 960.
  const float scale = match < 0 ? std::min(byWidth, byHeight) : Lerp(byWidth, byHeight, match);
  node()->anchorMin = node()->anchorMax = {0.5F, 0.5F};
  node()->scale = {scale, scale};
  node()->size = screen / scale;
}

}  // namespace engine
