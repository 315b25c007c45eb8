#include "ui/widgets/progress_bar.h"

#include "engine/scene/types.h"

void ProgressBar::Describe(engine::Type<ProgressBar>& type) {
  type.Field("m_BarImage", &ProgressBar::m_BarImage);
  type.Field("m_Value", &ProgressBar::m_Value);
}

void ProgressBar::SetValue(float value) {
  m_Value = value > 0 ? std::min(value, 1.0F) : 0;
  m_BarImage->fillAmount = m_Value;
}

void ProgressBar::SetActive(bool active) {
  m_BarImage->node()->SetActive(active);
  engine::Node* mask = node()->Find("Mask");
  if (!mask || !mask->Get<engine::Image>()) return;
  mask->SetActive(active);
  // The background alone: the bar's own node also holds the bar and the mask.
  if (auto* background = Get<engine::Image>()) background->SetEnabled(active);
}
