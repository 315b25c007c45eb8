#pragma once

#include "engine/engine.h"
#include "missions/mission_panels.h"

class M6StartAnimPanel : public M6PanelBase {};
class M6CarTrunkPanel : public M6PanelBase {};

// The inn's yard.
class M6MainPanel : public M6PanelBase {
 public:
  static void Describe(engine::Type<M6MainPanel>& type);

  void Open() override;

  engine::Ref<M6StartAnimPanel> m_StartAnimPanel;
  engine::Ref<engine::Node> m_OutScene;  // the yard's people, the morning after
};

// Where the night is spent, and where the telephone hangs.
class M6CorridorPanel : public M6PanelBase {
 public:
  static void Describe(engine::Type<M6CorridorPanel>& type);

  void Open() override;
  void ChatEnd() override;
  void Btn_BedRoomClick();
  void Btn_PhoneClick();
  void Btn_Back();

  engine::Ref<engine::Node> m_M6BedRoomBtn;
  engine::Ref<engine::Node> m_RingBellObj;

 private:
  void PassTheNight();
  void BeginMorning();

  bool nightRunning_ = false;
};

// It cannot be left until the player has looked out of the window.
class M6BedRoomPanel : public M6PanelBase {
 public:
  static void Describe(engine::Type<M6BedRoomPanel>& type);

  void Open() override;
  void ChatEnd() override;
  void Btn_Back();
  void Btn_ClickTip();

  engine::Ref<engine::Node> m_dawuBtn;
  engine::Ref<engine::Node> m_guideTipObj;
  engine::Ref<engine::Node> m_BackBtnObj;
};

class M6CarPanel : public M6PanelBase {
 public:
  static void Describe(engine::Type<M6CarPanel>& type);

  void ChatEnd() override;
  void Btn_Back();

  engine::Ref<engine::CanvasGroup> m_CanvasGroup;  // the river, while it still covers the car

 private:
  void WaitForTheEbb(engine::Action then);
};

// Where the surgeon hands over the ultraviolet lamp.
class M6RoadPanel : public M6PanelBase {
 public:
  static void Describe(engine::Type<M6RoadPanel>& type);

  void Init() override;
  void Open() override;
  void Btn_Back();

  NodeList m_FlashLighBtns;

 private:
  void GuideToTheBoot(std::size_t step);
};

class M6KitchenPanel : public M6PanelBase {
 public:
  void Open() override;
};
