#pragma once

#include "engine/animation/animation.h"
#include "missions/mission_panels.h"
#include "missions/start_anim.h"

class M3NarrativePanel : public NarrativePanel {};

// The fall. Its clip ends with the event AnimationFinish.
class M3StartAnim : public engine::Component {
 public:
  static void Describe(engine::Type<M3StartAnim>& type);

  void Playnim(engine::Action action);
  void AnimationFinish();

  engine::Ref<engine::Animation> m_Animation;
  engine::Ref<engine::Node> m_ShowObj;
  engine::Action m_Action;

 private:
  void Finish();
};

// The hospital's forecourt.
class M3MainPanel : public M3PanleBase {
 public:
  static void Describe(engine::Type<M3MainPanel>& type);

  void Open() override;
  void Complete() override;
  void OpenChat();

  engine::Ref<M3StartAnim> m_StartAnim;
  engine::Ref<engine::Node> m_ShowGoDieGirl;
  engine::Ref<engine::Node> m_ShowGoRoom;
  engine::Ref<M3NarrativePanel> m_NarrativePanel;
  engine::Ref<engine::Node> m_Rain;
  engine::Ref<engine::Node> m_Dawn;  // Covers the night when the ending comes back here.

 private:
  void AfterTheFall();
};
