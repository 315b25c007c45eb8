#pragma once

#include "ui/window_manager.h"

// Asks for a rating. The game manager pays for it when the player comes back from the store page.
class Window_Appraise : public Window<Window_Appraise, WindowName::Window_Appraise> {
 public:
  static void Describe(engine::Type<Window_Appraise>& type);

  void Open() override;
  void Close() override;

  void Btn_Appraise();

  engine::Ref<engine::Node> m_GroupTran;
  engine::Ref<engine::Text> m_ContentText;
};
