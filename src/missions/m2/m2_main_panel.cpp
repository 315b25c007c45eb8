/*
 * Opens the front of the mansion, with the narrative before it on a first visit. Both routes meet
 * in InitOpenChat, which runs the opening paragraph and picks the case music.
 */
#include "missions/m2/m2_main_panel.h"

#include "engine/scene/types.h"
#include "missions/script.h"
#include "ui/sound_manager.h"

void M2NarrativePanel::Describe(engine::Type<M2NarrativePanel>& type) {
  type.Base<NarrativePanel>();
  type.Field("m_frameSpr", &M2NarrativePanel::m_frameSpr);
  type.Handler("StopButterfly", &M2NarrativePanel::StopButterfly);
}

void M2NarrativePanel::StopButterfly() { m_frameSpr->Stop(); }

void M2MainPanel::Describe(engine::Type<M2MainPanel>& type) {
  type.Base<RoomPanel>();
  type.Field("m_NarrativePanel", &M2MainPanel::m_NarrativePanel);
}

void M2MainPanel::Open() {
  constexpr const char* kNarrativeKey = "M2NarrativePanel";
  PanelBase::Open();
  if (script::Done(kNarrativeKey)) {
    // Play is not reached on this route, so the narrative's node has to be switched off by hand.
    m_NarrativePanel->node()->SetActive(false);
    InitOpenChat();
    return;
  }
  SoundManager::Instance()->PlayBGMAsync(SoundName::M1M2Narrative, true);
  m_NarrativePanel->Play(kNarrativeKey, "M2开场动画", {}, Guard([this] { InitOpenChat(); }));
}

// Replaces the base version without calling it: this panel's completion just shows the listed
// objects.
void M2MainPanel::Complete() { SetAllActive(m_ObjActiveTrue, true); }

void M2MainPanel::InitOpenChat() {
  OpenWith("S6051");
  PlayCaseBgm(1, "M2Chat6054Ok");
}
