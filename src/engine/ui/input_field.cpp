/*
 * Edits a line of UTF-8 text kept in two strings: the committed text and the composition that an
 * input method still works on. Show rebuilds the label from both. The focus lives in the shared
 * input state, so a field finds out whether it has it by comparing that pointer with itself.
 */
#include "engine/ui/input_field.h"

#include "engine/state.h"

namespace engine {
namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

// Cuts at the lead byte after the last character allowed, so no sequence is split: "aéb" with a
// count of 2 is cut at byte 3.
std::string FirstCharacters(std::string text, int count) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuationByte(text[i]) && count-- == 0) return text.substr(0, i);
  }
  return text;
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Field("label", &InputField::label);
  type.Field("placeholder", &InputField::placeholder);
  type.Field("characterLimit", &InputField::characterLimit);
  type.Field("onValueChanged", &InputField::onValueChanged);
  type.Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::SetText(std::string text) {
  if (characterLimit > 0) text = FirstCharacters(std::move(text), characterLimit);
  // Compared after the cut, so typing into a full field invokes nothing.
  const bool changed = text != text_;
  text_ = std::move(text);
  Show();
  if (changed) onValueChanged.Invoke();
}

void InputField::Edit(const platform::InputEvent& event) {
  using Kind = platform::InputEvent::Kind;
  if (event.kind == Kind::Composition) {
    composition_ = event.text;
    Show();
  } else if (event.kind == Kind::Text) {
    composition_.clear();
    SetText(text_ + event.text);
  } else if (!composition_.empty()) {
    return;  // the keys are the input method's
  } else if (event.text == "return") {
    Blur();
  } else if (event.text == "backspace" && !text_.empty()) {
    // Goes back to the lead byte: in "aé" from byte 2 to 1, which leaves "a".
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuationByte(text_[end])) --end;
    SetText(text_.substr(0, end));
  }
}

void InputField::OnPointerClick(const PointerEvent&) {
  Current().input.focus = this;
  Show();
}

void InputField::Blur() {
  if (Current().input.focus != this) return;
  // Cleared before the event, so a handler that calls Blur again returns at once.
  Current().input.focus = nullptr;
  composition_.clear();
  Show();
  onEndEdit.Invoke();
}

void InputField::Show() {
  const bool focused = Current().input.focus == this;
  if (label) label->SetText(text_ + composition_ + (focused ? "|" : ""));
  if (placeholder) placeholder->SetActive(text_.empty() && !focused);
}

}  // namespace engine
