#pragma once

#include <vector>

#include "missions/puzzles/lock_base.h"

// Dials: each trigger turns anticlockwise by a step when tapped. Angles are compared exactly.
class LockRotateSprite : public LockBase {
 public:
  static void Describe(engine::Type<LockRotateSprite>& type);

  void OpenInit() override;
  void CloseInit() override;
  void Btn_TriggerClick(int index) override;

  float m_OnceRotate = 45;
  std::vector<float> m_Key;
  std::vector<float> m_MyKey;
  engine::Action OnCompleteCall;  // At the solving tap, before the lock opens.
};
