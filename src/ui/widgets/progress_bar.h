/*
 * Fills an image to a clamped fraction, and shows or hides it along with an optional mask and
 * background.
 */
#pragma once

#include "engine/engine.h"

class ProgressBar : public engine::Component {
 public:
  static void Describe(engine::Type<ProgressBar>& type);

  float Value() const { return m_Value; }
  // Kept within 0 and 1.
  void SetValue(float value);
  void SetActive(bool active);

  engine::Ref<engine::Image> m_BarImage;

 private:
  float m_Value = 0;
};
