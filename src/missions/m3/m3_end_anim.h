#pragma once

#include "missions/panel_base.h"

// The walk along the mole. Its clip ends with the event AnimEnd.
class M3EndAnim : public engine::Component {
 public:
  static void Describe(engine::Type<M3EndAnim>& type);

  void AnimEnd();

  engine::Action m_AnimEndCall;
};

// The last scene of the case, which leads back to the office.
class M3EndAnimPanel : public PanelBase {
 public:
  static void Describe(engine::Type<M3EndAnimPanel>& type);

  void Open() override;
  // The scene takes taps but cannot be skipped.
  void Btn_BgTouch() {}

  engine::Ref<M3EndAnim> m_EndAnim;
};
