/*
 * Plays the last scene of the case: the panel starts the music, the walk's end handler says S6133,
 * and the end of that paragraph runs the stored call back to the hub.
 */
#include "missions/m3/m3_end_anim.h"

#include "engine/scene/types.h"
#include "missions/mission_exit.h"
#include "missions/script.h"
#include "ui/sound_manager.h"

void M3EndAnim::Describe(engine::Type<M3EndAnim>& type) { type.Handler("AnimEnd", &M3EndAnim::AnimEnd); }

void M3EndAnim::AnimEnd() {
  script::Say(this, "S6133", [this] { engine::Call(m_AnimEndCall); });
}

void M3EndAnimPanel::Describe(engine::Type<M3EndAnimPanel>& type) {
  type.Base<PanelBase>();
  type.Field("m_EndAnim", &M3EndAnimPanel::m_EndAnim);
  type.Handler("Btn_BgTouch", &M3EndAnimPanel::Btn_BgTouch);
}

void M3EndAnimPanel::Open() {
  SoundManager::Instance()->PlayBGM(SoundName::M1M2Narrative, true);
  // Stored before the panel opens, so that it is in place when the walk ends.
  m_EndAnim->m_AnimEndCall = mission_exit::ReturnToHub;
  PanelBase::Open();
}
