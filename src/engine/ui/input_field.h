#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "platform/input.h"

namespace engine {

// One line of text, edited at its end. A tap takes the focus; a tap elsewhere or Return gives it up.
class InputField : public Component, public ClickHandler {
 public:
  static void Describe(Type<InputField>& type);

  Ref<Text> label;
  Ref<Node> placeholder;   // shown while it is empty
  int characterLimit = 0;  // 0 for none
  Event onValueChanged;
  Event onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  void Edit(const platform::InputEvent& event);
  void Blur();
  void OnPointerClick(const PointerEvent& event) override;
  void OnEnable() override { Show(); }
  void OnDisable() override { Blur(); }

 private:
  void Show();

  std::string text_;
  std::string composition_;
};

}  // namespace engine
