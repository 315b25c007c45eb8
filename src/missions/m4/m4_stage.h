#pragma once

#include "engine/animation/animation.h"
#include "missions/mission_panels.h"

// The opening animation, which leads to the stage. Its clip ends with the event AnimEnd.
class M4StartAnim : public engine::Component {
 public:
  static constexpr const char* kDoneKey = "M4StartAnimPanel";

  static void Describe(engine::Type<M4StartAnim>& type);

  void AnimEnd();
  void Btn_ClickGo();

  engine::Ref<engine::Node> m_ClickBtn;
};

// The performance. It is saved only when the player leaves it, so one that was cut short starts again.
class M4StagePanel : public M4PanleBase {
 public:
  static constexpr const char* kDoneKey = "M4StagePanel";

  static void Describe(engine::Type<M4StagePanel>& type);
  // Tells the office that the case is under way, and writes its saves.
  static void MarkCaseStarted();

  void Btn_CloseSelfe();
};

// The events of the performance's clip: it holds twice for the performers' lines, and ends in a panic.
class M4StagePerformerAnim : public engine::Component {
 public:
  static void Describe(engine::Type<M4StagePerformerAnim>& type);

  void KeyCallPauseAnimS6136() { PauseFor("S6136"); }
  void KeyCallPauseAnimS6137() { PauseFor("S6137"); }
  void KeyCallAnimEnd();
  void SayS6139();
  void SayS6140();
  void HideStagePeople();
  void ResumeAnim();

  engine::Ref<engine::Animation> m_Animation;
  engine::Ref<engine::Node> m_StagePeople;
  engine::Ref<engine::Node> m_GoMainPanelBtn;

 private:
  void PauseFor(const std::string& paragraph);
};
