#pragma once

#include "engine/engine.h"

class ProgressBar;

// Covers the case file while a map is being checked.
class VerifyAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<VerifyAnimation>& type);

  static VerifyAnimation* Instance();

  void Init();
  void ShowAinmation(engine::Action endCall);

  void Update() override;

  engine::Ref<ProgressBar> m_ProgressBar;
  engine::Action m_EndCall;
  float attackTimer = 0;
};
