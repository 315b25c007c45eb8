/*
 * Takes a lock from loading to solved. Init asks whether the operation m_OpreationName is done and
 * calls OpenInit or CloseInit. In play, a subclass judges the taps in Btn_TriggerClick and calls
 * LockOpen, which saves, animates the images and ends in the same ShowOpened as OpenInit.
 */
#include "missions/puzzles/lock_base.h"

#include "core/delay_call_action.h"
#include "core/extension.h"
#include "engine/engine.h"
#include "engine/scene/types.h"
#include "missions/mission_manager.h"
#include "missions/script.h"

void LockBase::Describe(engine::Type<LockBase>& type) {
  type.Base<BagPopBase>();
  type.Field("m_OpreationName", &LockBase::m_OpreationName);
  type.Field("m_CompleteClose", &LockBase::m_CompleteClose);
  type.Field("m_Triggers", &LockBase::m_Triggers);
  type.Field("m_HideImages", &LockBase::m_HideImages);
  type.Field("m_ShowImages", &LockBase::m_ShowImages);
  DescribeSwitches(type);
  type.Handler("Btn_TriggerClick", &LockBase::Btn_TriggerClick);
}

void LockBase::Init(const std::vector<std::string>& itemName) {
  script::Done(m_OpreationName) ? OpenInit() : CloseInit();
  // Comes last, so m_BagItemName is not yet set from itemName, nor are the operations initialised,
  // while OpenInit or CloseInit runs.
  BagPopBase::Init(itemName);
}

void LockBase::OpenInit() {
  SetAllVisible(m_HideImages, false);
  SetAllVisible(m_ShowImages, true);
  ShowOpened();
}

void LockBase::CloseInit() {
  for (int index = 0; index < std::ssize(m_Triggers); ++index) {
    engine::Image* trigger = m_Triggers[index];
    if (!trigger) continue;
    auto* button = trigger->Get<engine::Button>();
    if (!button) button = trigger->node()->Add<engine::Button>();
    trigger->hit = true;
    // Listeners add up, so a second CloseInit would make each tap count twice. The index is the
    // place in the list, so a missing entry does not renumber the later triggers.
    button->onClick.AddListener(Guard([this, index] { Btn_TriggerClick(index); }));
  }
}

void LockBase::LockOpen() {
  script::MarkDone(m_OpreationName);
  for (engine::Image* image : m_HideImages) {
    if (image) Extension::Hide(image);
  }
  for (engine::Image* image : m_ShowImages) {
    if (image) Extension::Show(image);
  }
  ShowOpened();
  if (m_CompleteClose) {
    // The frame's delay lets the caller finish its work after LockOpen first, such as the clue
    // effect that the keypad shows.
    CoroutineManager::Instance()->DelayStart(engine::Frames{1}, Guard([] { MissionManager::Instance().ClosePop(); }));
  }
}

void LockBase::FreezeTriggers() { SetAllTouchable(m_Triggers, false); }

void LockBase::ShowOpened() {
  FreezeTriggers();
  ApplySwitches({.touchable = false, .visible = false});
  m_LockOpend = true;
}
