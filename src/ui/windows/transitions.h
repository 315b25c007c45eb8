#pragma once

#include "ui/window_manager.h"

// The optional page of text before the logo.
class CnTxtTransition : public Window<CnTxtTransition, WindowName::CnTxtTransition> {
 public:
  static void Describe(engine::Type<CnTxtTransition>& type);

  void Start() override;

  engine::Ref<engine::Text> m_Text;
};

// The maker's logo, which leads to the title.
class LogoTransition : public Window<LogoTransition, WindowName::LogoTransition> {
 public:
  static void Describe(engine::Type<LogoTransition>& type);

  void Start() override;

  engine::Ref<engine::Material> m_shiny;
  engine::Ref<engine::Node> m_TapTapImg;

 private:
  engine::Ref<engine::Image> m_LogoImage;
};
