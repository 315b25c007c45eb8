#pragma once

#include "ui/window_manager.h"

// Three pages, one above the other: the end, the credits and the makers' links.
class Window_End : public Window<Window_End, WindowName::Window_End> {
 public:
  static void Describe(engine::Type<Window_End>& type);

  // Back to the first page, still and without its close button, until a layout is chosen.
  void Open() override;
  // 0 rolls through all three, 1 shows the second, anything else the last.
  void OpenTyep(int type);

  void Btn_Close();
  void Btn_Taptap();
  void Btn_Weibo();
  void Btn_Link();

  engine::Ref<engine::Node> m_Obj1;
  engine::Ref<engine::Node> m_Obj2;
  engine::Ref<engine::Node> m_Obj3;
  engine::Ref<engine::Node> m_Content;
  engine::Ref<engine::Node> m_CloseBtn;
};
