#pragma once

#include "missions/mission_panels.h"

class M4AlleyPanel : public M4PanleBase {
 public:
  void Open() override;
};

// The street. Opening it leads to wherever the case stands: the opening, the stage, the alley or the port.
class M4MainPanel : public M4PanleBase {
 public:
  static void Describe(engine::Type<M4MainPanel>& type);

  void Open() override;
  void OpenChat();
  // Ends the first half of the case once its clues are all held.
  void ClueGet();
  static bool IsRoomClueGetAll();

  void Awake() override;

  engine::Ref<engine::Node> m_StartAnimObj;
  engine::Ref<engine::Node> m_M4StageObj;
  engine::Ref<M4AlleyPanel> m_M4AlleyObjl;

 private:
  void ResumeCase();
};

class M4WatchShopPanel : public M4PanleBase {
 public:
  static void Describe(engine::Type<M4WatchShopPanel>& type);

  void Open() override;
  void OpenChat();

  engine::Ref<engine::Node> m_DoorObj;
};
