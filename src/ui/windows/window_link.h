/*
 * A window of three link buttons that keeps no state of its own.
 */
#pragma once

#include "ui/window_manager.h"

class Window_Link : public Window<Window_Link, WindowName::Window_Link> {
 public:
  static void Describe(engine::Type<Window_Link>& type);

  void Btn_Link();
  void Btn_TapTap();
  void Btn_Weibo();
};
