/*
 * Runs the corridor scene in which the study door gives way, and guards the bedroom. Open leads
 * through two paragraphs to KickDoor's callback, which starts the door animation, and the
 * animation's end handler opens the study. Saved progress decides where an interrupted scene is
 * taken up again.
 */
#include "missions/m2/m2_aisle_panel.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "missions/script.h"
#include "ui/sound_manager.h"

void M2OpenDoorAnim::Describe(engine::Type<M2OpenDoorAnim>& type) {
  type.Field("m_GoStudyRoomBtn", &M2OpenDoorAnim::m_GoStudyRoomBtn);
  type.Field("m_studyRoomPanel", &M2OpenDoorAnim::m_studyRoomPanel);
  type.Handler("AnimEnd", &M2OpenDoorAnim::AnimEnd);
}

void M2OpenDoorAnim::AnimEnd() {
  m_GoStudyRoomBtn->SetActive(true);
  node()->SetActive(false);
  m_studyRoomPanel->Btn_Open();
}

void M2AislePanel::Describe(engine::Type<M2AislePanel>& type) {
  type.Base<M2PanleBase>();
  type.Field("m_BedRoom", &M2AislePanel::m_BedRoom);
  type.Field("m_OpenDoorAnim", &M2AislePanel::m_OpenDoorAnim);
  type.Handler("Btn_OpenBedRoom", &M2AislePanel::Btn_OpenBedRoom);
}

void M2AislePanel::Open() {
  constexpr const char* kAtTheDoor = "S6053";
  PanelBase::Open();
  if (!script::Seen(kAtTheDoor)) {
    script::Say(this, kAtTheDoor, [this] { KickDoor(); });
  } else if (!IsDone()) {
    // The game was stopped between the two paragraphs, or during the second.
    KickDoor();
  }
}

void M2AislePanel::KickDoor() {
  Complete();
  script::Say(this, "S60531", [this] {
    SoundManager::Instance()->PlayEffect(SoundName::kickDoor);
    m_OpenDoorAnim->node()->SetActive(true);
    // Set only when the second paragraph has ended, so a stop before this point makes Open call
    // KickDoor again.
    SetValue("1");
  });
}

void M2AislePanel::Btn_OpenBedRoom() {
  constexpr const char* kBedroomKey = "1212";
  // Without the analysis of clue 1212 the player hears S6058 and stays in the corridor.
  if (GameDataManager::IsCluesAnalyzeOk(kBedroomKey)) return m_BedRoom->Btn_Open();
  script::Say("S6058");
}
