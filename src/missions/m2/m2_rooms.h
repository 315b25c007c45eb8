#pragma once

#include <string>

#include "missions/mission_panels.h"

class M2LobbyPanel : public M2PanleBase {
 public:
  void Open() override;
};

// A room whose opening paragraph the template names.
class M2ChatRoom : public M2PanleBase {
 public:
  static void Describe(engine::Type<M2ChatRoom>& type);

  std::string m_OpenChatID;
};

class M2BedRoomPanle : public M2ChatRoom {
 public:
  void Open() override;
};

class M2CarPanel : public M2ChatRoom {
 public:
  void Open() override;
};

class M2DiningRoom : public M2ChatRoom {
 public:
  void Open() override;
};

// The body, close to. The first look ends back in the study, where the police arrive.
class M2EarlDiePanle : public M2ChatRoom {
 public:
  void Open() override;
};

class M2StudyRoomPanel : public M2ChatRoom {
 public:
  static void Describe(engine::Type<M2StudyRoomPanel>& type);

  void Open() override;
  // Refuses until the jar has been analysed.
  void Btn_Back();
};
