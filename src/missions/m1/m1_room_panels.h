#pragma once

#include "missions/panel_base.h"

// The tutorial's room, "RoomPanel_3st".
class M1RoomPanel : public PanelBase {
 public:
  static void Describe(engine::Type<M1RoomPanel>& type);

  void Open() override;
  void ChatEndCall(const std::string& cid);

  engine::Ref<engine::Node> m_BackBtn;
};

class M1Room1Panel : public PanelOpenChatBase {
 public:
  void Open() override;
};

class M1SuspectDiePanel : public PanelOpenChatBase {};

class M1_1127Panel : public PanelBase {
 public:
  static void Describe(engine::Type<M1_1127Panel>& type);

  void Btn_Back();
};

// The first mission's second room, "RoomPanel_2st".
class M2Room2Panel : public PanelOpenChatBase {
 public:
  static void Describe(engine::Type<M2Room2Panel>& type);

  static bool IsM1Room2PanleClueGetAll();
  // Once the room has given up everything, leads the player back to the street.
  static void Check1114ClueGuide();
  static void Guide_2st();

  void Awake() override;
  void Open() override;
  void OpenDoor();

  engine::Ref<engine::Node> m_BackBtn;
};
