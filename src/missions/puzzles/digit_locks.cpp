/*
 * Implements code locks in two families on top of LockBase. Counters and wheels share DigitLock: a
 * tap advances one entry of m_MyKey through CountUp, and the lock is solved when m_MyKey equals
 * m_Key. The keypad has no such list, since the text on its display is the code typed so far. For
 * a lock that is already solved, OpenInit writes the solution onto the display instead.
 */
#include "missions/puzzles/digit_locks.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "missions/script.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

void DigitLock::Describe(engine::Type<DigitLock>& type) {
  type.Base<LockBase>();
  type.Field("m_Key", &DigitLock::m_Key);
  type.Field("m_MaxKey", &DigitLock::m_MaxKey);
}

void DigitLock::CloseInit() {
  // One zero per key digit, because vectors of different lengths never compare equal. The display
  // is not written here, so the scene itself has to start out showing zeros.
  m_MyKey.assign(m_Key.size(), 0);
  LockBase::CloseInit();
}

int DigitLock::CountUp(int index) {
  int& digit = m_MyKey.at(index);
  // Digits run from 0 to m_MaxKey - 1: with 10, a 9 becomes (9 + 1) % 10 = 0. A key digit of
  // m_MaxKey or more could never be reached.
  digit = (digit + 1) % m_MaxKey;
  return digit;
}

void LockTextBase::Describe(engine::Type<LockTextBase>& type) {
  type.Base<DigitLock>();
  type.Field("m_Texts", &LockTextBase::m_Texts);
}

void LockTextBase::OpenInit() {
  for (std::size_t i = 0; i < m_Key.size(); ++i) m_Texts.at(i)->SetText(std::to_string(m_Key[i]));
  LockBase::OpenInit();
}

void LockTextBase::Btn_TriggerClick(int index) {
  SoundManager::Instance()->PlayClickEffect();
  m_Texts.at(index)->SetText(std::to_string(CountUp(index)));
  if (m_MyKey == m_Key) LockOpen();
}

void LockSliderText::Describe(engine::Type<LockSliderText>& type) {
  type.Base<DigitLock>();
  type.Field("m_ContentTrans", &LockSliderText::m_ContentTrans);
  type.Field("m_ItemSpace", &LockSliderText::m_ItemSpace);
}

void LockSliderText::OpenInit() {
  for (std::size_t i = 0; i < m_Key.size(); ++i) {
    // Must match the offset in Turn, so that a solved wheel rests where play would have left it: a
    // spacing of 50 and a digit of 3 give y = 150.
    m_ContentTrans.at(i)->position.y = m_ItemSpace * static_cast<float>(m_Key[i]);
  }
  LockBase::OpenInit();
}

void LockSliderText::Btn_TriggerClick(int index) {
  Turn(index, [] { script::Say("SS2032"); });
}

bool LockSliderText::Turn(int index, engine::Action opened) {
  SoundManager::Instance()->PlayEffect(SoundName::button);
  // After the highest digit the offset is 0 again, so the strip slides all the way back.
  const float offset = m_ItemSpace * static_cast<float>(CountUp(index));
  const engine::Tween slide = engine::tween::MoveY(m_ContentTrans.at(index), offset, kMoveTime);
  if (m_MyKey != m_Key) return false;
  // The digits already match, but LockOpen waits for the slide; a tap in that time would count
  // m_MyKey past the key.
  FreezeTriggers();
  slide.OnComplete(Guard([this, opened = std::move(opened)] {
    LockOpen();
    engine::Call(opened);
  }));
  return true;
}

void LockSliderTextGetClube::Describe(engine::Type<LockSliderTextGetClube>& type) {
  type.Base<LockSliderText>();
  type.Field("m_UnLockGetClue", &LockSliderTextGetClube::m_UnLockGetClue, engine::IdKind::GrantedClue);
}

void LockSliderTextGetClube::Btn_TriggerClick(int index) {
  // Turn returns while the wheel is still sliding, so the clue is added before LockOpen marks the
  // lock as done.
  if (!Turn(index, {}) || m_UnLockGetClue.empty()) return;
  GameDataManager::AddClue(m_UnLockGetClue, true);
  script::MarkDone("GetClue" + m_UnLockGetClue);
  script::AnnounceClues({m_UnLockGetClue});
}

void LockTextSprClick::Describe(engine::Type<LockTextSprClick>& type) {
  type.Base<LockBase>();
  type.Field("m_Text", &LockTextSprClick::m_Text);
  type.Field("m_Key", &LockTextSprClick::m_Key);
  type.Field("m_GetClueNames", &LockTextSprClick::m_GetClueNames, engine::IdKind::GrantedClue);
  type.Handler("BtnEnter", &LockTextSprClick::BtnEnter);
  type.Handler("Btn_Clear", &LockTextSprClick::Btn_Clear);
  type.Handler("Btn_Delete", &LockTextSprClick::Btn_Delete);
}

void LockTextSprClick::OpenInit() {
  m_Text->SetText(m_Key);
  LockBase::OpenInit();
}

void LockTextSprClick::Btn_TriggerClick(int index) {
  m_Text->SetText(m_Text->GetText() + std::to_string(index));
  // For the key "407", triggers 4, 0 and 7 build "407" and the third tap enters it. BtnEnter is
  // also a handler of its own, and there a code that is still too short is wiped like a wrong one.
  if (m_Text->GetText().size() == m_Key.size()) BtnEnter();
}

void LockTextSprClick::BtnEnter() {
  if (m_Text->GetText() != m_Key) return Btn_Clear();
  // The clues go first: once the lock is saved as open, nothing would grant them again.
  GameDataManager::AddClues(m_GetClueNames);
  LockOpen();
  UIRoot::Instance()->ShowGetClueEffect(m_GetClueNames);
}

void LockTextSprClick::Btn_Clear() { m_Text->SetText({}); }

void LockTextSprClick::Btn_Delete() {
  std::string typed = m_Text->GetText();
  // Calling pop_back on an empty string is undefined, so an empty display stays empty.
  if (!typed.empty()) typed.pop_back();
  m_Text->SetText(std::move(typed));
}
