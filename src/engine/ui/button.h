#pragma once

#include "engine/bundles/assets.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer.h"

namespace engine {

// Its subtree is drawn darker while pressed and dimmed while not interactable.
class Button : public Component, public ClickHandler, public PressHandler {
 public:
  static void Describe(Type<Button>& type);

  Event onClick;
  bool interactable = true;
  Color pressedTint{0.75F, 0.75F, 0.75F, 1};
  Color disabledTint{0.6F, 0.6F, 0.6F, 0.7F};

  // Also false under a group that is not interactable.
  bool IsInteractable() const;
  Color Tint() const;

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace engine
