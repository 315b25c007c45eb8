#pragma once

#include "missions/m2/m2_rooms.h"

// The study door giving way. Its clip ends with the event AnimEnd.
class M2OpenDoorAnim : public engine::Component {
 public:
  static void Describe(engine::Type<M2OpenDoorAnim>& type);

  void AnimEnd();

  engine::Ref<engine::Node> m_GoStudyRoomBtn;
  engine::Ref<M2StudyRoomPanel> m_studyRoomPanel;
};

// The corridor between the bolted study and the locked bedroom.
class M2AislePanel : public M2PanleBase {
 public:
  static void Describe(engine::Type<M2AislePanel>& type);

  void Open() override;
  void Btn_OpenBedRoom();

  engine::Ref<PanelBase> m_BedRoom;
  engine::Ref<M2OpenDoorAnim> m_OpenDoorAnim;

 private:
  void KickDoor();
};
