#pragma once

#include "engine/engine.h"
#include "ui/window_name.h"

// A window is made from its template when first opened, and from then on only shown and hidden.
class WindowBase : public engine::Component {
 public:
  static void Describe(engine::Type<WindowBase>& type);

  // Once, right after the window is made.
  virtual void Init(WindowName name);
  // Also brings it to the front of its layer.
  virtual void Open();
  // May be called on a window that is already hidden.
  virtual void Close();

  void Btn_CloseWindow();

  Depth m_Depth = Depth::Mid;
  WindowName m_WindowName = WindowName::Window_Start;
  bool IsOpen = false;
};
