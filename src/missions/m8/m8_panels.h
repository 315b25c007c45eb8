#pragma once

#include "missions/mission_panels.h"

// The shore of the lake.
class M8MainPanel : public M8PanelBase {
 public:
  static void Describe(engine::Type<M8MainPanel>& type);

  void Open() override;

  engine::Ref<engine::Node> m_StartAnimPanel;
  engine::Ref<engine::Node> m_IceOutsideRole;
};

// The first visit finds the body, and cuts it out of the ice behind a black screen.
class M8IceSurfacePanel : public M8PanelBase {
 public:
  static void Describe(engine::Type<M8IceSurfacePanel>& type);

  void Open() override;

  engine::Ref<engine::Node> m_IcePanelGo1;  // Before the sawing.
  engine::Ref<engine::Node> m_IcePanelGo2;  // After it.
  engine::Ref<engine::Node> m_IceOutsideRole;

 private:
  void ShowIce(bool sawn);
  void SawBehindBlack();
  void RevealBody();
};

// Its opening words lead on to the ice, once.
class M8MotorbikePanel : public M8PanelBase {
 public:
  void ChatEnd() override;
};

class M8WatchtowerPanel : public M8PanelBase {
 public:
  void Open() override;
};

class M8BigTreePanel : public M8PanelBase {};
class M8CavePanel : public M8PanelBase {};
class M8ForestPanel : public M8PanelBase {};
class M8MotorbikeBoxPanel : public M8PanelBase {};
class M8StartAnimPanel : public M8PanelBase {};
