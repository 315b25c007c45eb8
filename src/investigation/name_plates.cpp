/*
 * Shows who is speaking by resizing the name plates and colouring both sides. Show picks index 0
 * for the left or 1 for the right, so both lists need two entries.
 */
#include "investigation/name_plates.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "investigation/chat_role.h"

namespace {

constexpr float kMargin = 60;
constexpr float kHeight = 50;
constexpr float kGrowSeconds = 0.25F;

}  // namespace

void NamePlates::Show(const std::string& name, bool onRight) const {
  const std::size_t speaking = onRight ? 1 : 0;
  engine::Text* label = labels.at(speaking);
  engine::Node* plate = plates.at(speaking);
  // An unchanged name skips the resize, so a speaker's next line does not restart the growth.
  if (label->GetText() != name) {
    label->SetText(name);
    engine::tween::Kill(plate);
    if (name.empty()) {
      plate->size = {};
    } else {
      engine::tween::Size(plate, {label->PreferredWidth() + kMargin, kHeight}, kGrowSeconds);
    }
  }
  for (std::size_t side = 0; side < labels.size(); ++side) {
    const engine::Color color = side == speaking ? engine::Color::White() : ChatRole::kListening;
    labels[side]->color = color;
    plates.at(side)->Get<engine::Image>()->color = color;
  }
}

// The emptied labels make the next name count as new, so its plate grows again from zero width.
void NamePlates::Clear() const {
  for (engine::Text* label : labels) label->SetText({});
  const float height = plates.back()->size.y;
  for (engine::Node* plate : plates) {
    engine::tween::Kill(plate);
    plate->size = {0, height};
  }
}
