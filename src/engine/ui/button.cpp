/*
 * Runs onClick when a click arrives and neither the button's own flag nor an enabled CanvasGroup
 * on its node or above forbids it.
 */
#include "engine/ui/button.h"

#include "engine/scene/types.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
  type.Field("onClick", &Button::onClick);
  type.Field("interactable", &Button::interactable);
  type.Field("pressedTint", &Button::pressedTint);
  type.Field("disabledTint", &Button::disabledTint);
}

bool Button::IsInteractable() const {
  for (const Node* above = node(); above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

Color Button::Tint() const {
  // Looks at the button's own flag alone, so a group that forbids clicks does not dim it.
  if (!interactable) return disabledTint;
  return pressed_ ? pressedTint : Color::White();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
