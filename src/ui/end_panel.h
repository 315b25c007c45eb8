#pragma once

#include "missions/panel_base.h"

// A case's last screen, whose button leads back to the office.
class EndPanel : public PanelBase {
 public:
  static void Describe(engine::Type<EndPanel>& type);

  void Btn_BackClick();
  void Btn_LockVideo();
};
