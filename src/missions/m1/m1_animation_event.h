#pragma once

#include "engine/ui/image.h"

// The game's opening narrative, which ends with a tap that leads to the hub.
class M1AnimationEvent : public engine::Component {
 public:
  static void Describe(engine::Type<M1AnimationEvent>& type);

  void AnimationFinish1001();
  void AnimFinish3002() {}
  void ShowTextTip();
  void Btn_PanelClick();

  void Awake() override;

  engine::Ref<engine::Image> panelBg;
};
