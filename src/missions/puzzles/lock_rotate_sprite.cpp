/*
 * Turns one dial per tap, keeps its angle in m_MyKey and compares all the angles with m_Key. The
 * solving tap runs OnCompleteCall at once, while LockOpen waits until the turn has been shown.
 */
#include "missions/puzzles/lock_rotate_sprite.h"

#include <cmath>

#include "engine/scene/types.h"
#include "engine/tween/tween.h"
#include "ui/sound_manager.h"

void LockRotateSprite::Describe(engine::Type<LockRotateSprite>& type) {
  type.Base<LockBase>();
  type.Field("m_OnceRotate", &LockRotateSprite::m_OnceRotate);
  type.Field("m_Key", &LockRotateSprite::m_Key);
}

void LockRotateSprite::OpenInit() {
  for (std::size_t i = 0; i < m_Key.size(); ++i) m_Triggers.at(i)->node()->rotation = m_Key[i];
  LockBase::OpenInit();
}

void LockRotateSprite::CloseInit() {
  m_MyKey.assign(m_Key.size(), 0);
  LockBase::CloseInit();
}

void LockRotateSprite::Btn_TriggerClick(int index) {
  constexpr float kFullTurn = 360;
  SoundManager::Instance()->PlayEffect(SoundName::button);
  float& angle = m_MyKey.at(index);
  // Keeps a positive angle below 360: with steps of 45, the eighth tap gives 315 + 45 = 360,
  // stored as 0. A key angle of 360 would therefore never match.
  angle = std::fmod(angle + m_OnceRotate, kFullTurn);
  const engine::Tween turn = engine::tween::Rotate(m_Triggers.at(index)->node(), angle, kMoveTime);
  if (m_MyKey != m_Key) return;
  FreezeTriggers();
  turn.OnComplete(Guard([this] { LockOpen(); }));
  engine::Call(OnCompleteCall);
}
