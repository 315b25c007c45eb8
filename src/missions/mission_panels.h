#pragma once

#include "missions/room_panel.h"

// The base of each mission's rooms.

// Each room chooses its own paragraph, and passes it to OpenWith.
class M2PanleBase : public RoomPanel {};

class M3PanleBase : public OneChatRoomPanel {
 public:
  void Open() override;
};

class M4PanleBase : public OneChatRoomPanel {
 public:
  void Open() override;
};

class M5PanelBase : public ChatRoomPanel {
 public:
  void Open() override;
};

class M6PanelBase : public ChatRoomPanel {
 public:
  static void Describe(engine::Type<M6PanelBase>& type);

  void Close() override;

  engine::Ref<engine::Node> m_FlashlightObj;
};

class M7PanelBase : public ChatRoomPanel {
 public:
  void Open() override;
};

class M8PanelBase : public ChatRoomPanel {};
class M9PanelBase : public ChatRoomPanel {};
class M10PanelBase : public ChatRoomPanel {};
