/*
 * Splits a pop-up's opening into a request and the showing itself: the Btn_ methods ask
 * MissionManager, while Open and Close only change the node. Each pop-up enters itself in m_Pops
 * of MissionManagerEx when it is constructed.
 */
#include "missions/pop_base.h"

#include "engine/scene/types.h"
#include "missions/mission_manager.h"
#include "missions/mission_manager_ex.h"
#include "missions/operations.h"
#include "ui/sound_manager.h"

void PopBase::Describe(engine::Type<PopBase>& type) {
  type.Handler("Btn_Open", &PopBase::Btn_Open);
  type.Handler("Btn_Close", &PopBase::Btn_Close);
}

void PopBase::OnConstructed() { MissionManagerEx::Instance().m_Pops.emplace_back(this); }

void PopBase::Btn_Open() { MissionManager::Instance().OpenPop(this); }

void PopBase::Btn_Close() { MissionManager::Instance().ClosePop(); }

void PopBase::Open() {
  SoundManager::PlayClick();
  node()->SetAsLastSibling();
  node()->SetActive(true);
}

void PopBase::Close() { node()->SetActive(false); }

void PopOpenChatBase::Describe(engine::Type<PopOpenChatBase>& type) {
  type.Base<PopBase>();
  DescribeCue(type);
}

void PopOpenChatBase::Open() {
  PopBase::Open();
  // The cue is part of this component, so the pop-up passes itself as the owner of the callback.
  if (NamesParagraph(m_ParagraphId)) PlayCue(*this);
}

void BagPopBase::Describe(engine::Type<BagPopBase>& type) {
  type.Base<PopBase>();
  type.Field("m_Operations", &BagPopBase::m_Operations);
}

void BagPopBase::Init(const std::vector<std::string>& paramter) {
  PopBase::Init(paramter);
  // An empty list leaves m_BagItemName as it was; entries after the first are not used here.
  if (!paramter.empty()) m_BagItemName = paramter.front();
  for (OperationBase* operation : m_Operations) {
    if (operation) operation->Init();
  }
}
