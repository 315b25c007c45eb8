#pragma once

#include "missions/m4/crosshair.h"
#include "missions/mission_panels.h"

// The port, where the fourth case is closed and then ends in a shooting game.
class M4PortPanel : public M4PanleBase, public Crosshair {
 public:
  static void Describe(engine::Type<M4PortPanel>& type);

  void StartGame();
  void GoGame();
  void Btn_GameTouch();

  void Update() override { MoveBars(); }

 private:
  void JudgeShot();
  void Win();
};
