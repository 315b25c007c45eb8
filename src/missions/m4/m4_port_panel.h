#pragma once

#include "missions/panel_base.h"

// The port, where the fourth case is closed and then ends in a shooting game.
class M4PortPanel : public PanelBase {
 public:
  void StartGame();
};
