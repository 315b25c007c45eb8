#pragma once

#include "missions/panel_base.h"

// The finale, which follows the closing of the last case.
class M10EndPanel : public PanelBase {
 public:
  void StartGame();
};
