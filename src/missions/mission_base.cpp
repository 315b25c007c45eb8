/*
 * Gives a mission its common behaviour: it restores solved clues, shows and hides the mission's
 * node, and passes requests for panels and bag pop-ups on to the mission manager. Init and later
 * analyses both go through AnalyzeOk, which records a key and switches on the items that wait for
 * that clue. Panels are looked up by name through MissionManagerEx.
 */
#include "missions/mission_base.h"

#include "core/log.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "missions/mission_manager.h"
#include "missions/mission_manager_ex.h"
#include "missions/script.h"
#include "ui/sound_manager.h"

void AnalyzeOkItem::Describe(engine::Type<AnalyzeOkItem>& type) {
  // Not checked against the clues: a script may use a key of its own.
  type.Field("m_ClueID", &AnalyzeOkItem::m_ClueID);
  DescribeSwitches(type);
}

void MissionBase::Describe(engine::Type<MissionBase>& type) {
  type.Field("m_CloseDestroy", &MissionBase::m_CloseDestroy);
  type.Field("m_ClosingRoom", &MissionBase::m_ClosingRoom);
  type.Field("m_AnalyzeOkItem", &MissionBase::m_AnalyzeOkItem);
  type.Handler("ChargeChat", &MissionBase::ChargeChat);
  type.Handler("Btn_OpenPanel", &MissionBase::Btn_OpenPanel);
  type.Handler("Btn_ClosePanel", &MissionBase::Btn_ClosePanel);
  // The registered name leads to GoToPanel, not to the member called OpenPanelByName; the two take
  // different ways through the manager.
  type.Handler("OpenPanelByName", &MissionBase::GoToPanel);
  type.Handler("OpenBagPop", &MissionBase::OpenBagPop);
  type.Handler("DestroyBagPop", &MissionBase::DestroyBagPop);
}

void MissionBase::Init(MissionName Name) {
  m_MissionName = Name;
  for (const CluePtr& clue : GameDataManager::GetMissionClues()) {
    // A clue is judged by the state of its own kind, so one that is to be asked about does not
    // count because of its StateAnalyze.
    const bool analysed = clue->AnalyzeOrAsk == Clue::kAnalyze && clue->StateAnalyze == 1;
    const bool asked = clue->AnalyzeOrAsk == Clue::kAsk && clue->StateAsk == 1;
    if (analysed || asked) AnalyzeOk(clue->ID);
  }
}

void MissionBase::Open() {
  node()->SetAsLastSibling();
  node()->SetActive(true);
  // Replaying an old case must not overwrite the mission that the player had last reached.
  if (!GameDataManager::Instance().isCaseBackGame) GameDataManager::SetLastMission(static_cast<int>(m_MissionName));
}

void MissionBase::Close() {
  // The node goes inactive before the pop-ups close. M6FogPop::Close tests exactly this, and in
  // the other order it would start its talk while the case is being left.
  node()->SetActive(false);
  MissionManager::Instance().CloseAllPanel();
  MissionManager::Instance().CloseAllPop();
}

void MissionBase::AnalyzeOk(const std::string& ClueID) {
  // The spelling is part of the key: clue 1714 is recorded as AnalzeOk1714, and anything that
  // reads the key must spell it the same way.
  script::MarkDone("AnalzeOk" + ClueID);
  // The loop does not stop at the first match, as several items may wait for one clue.
  for (const AnalyzeOkItem& item : m_AnalyzeOkItem) {
    if (item.m_ClueID == ClueID) item.ApplySwitches({.touchable = true, .visible = true});
  }
}

bool MissionBase::ChargeChat(const std::string& ParagrahID) {
  // The result tells the caller whether a talk was started: false means that the paragraph had
  // been seen and nothing was said.
  if (script::Seen(ParagrahID)) return false;
  script::Say(ParagrahID);
  return true;
}

void MissionBase::Btn_OpenPanel(int /*index*/) { SoundManager::Instance()->PlayEffect(SoundName::button); }

void MissionBase::Btn_ClosePanel() {
  SoundManager::Instance()->PlayEffect(SoundName::button);
  MissionManager::Instance().ClosePanel();
}

void MissionBase::OpenPanelByName(const std::string& panelName) {
  MissionManager::Instance().OpenPanel(GetPanelByName(panelName));
}

void MissionBase::OpenPanelByNameNoAnim(const std::string& panelName) {
  MissionManager::Instance().OpenPanelNoAnim(GetPanelByName(panelName));
}

PanelBase* MissionBase::GetPanelByName(const std::string& panelName) {
  PanelBase* panel = MissionManagerEx::Instance().FindPanel(panelName);
  // An unknown name is logged and null is returned, so a caller that uses the panel directly has
  // to check it first.
  if (!panel) Log::e("----当前关卡没有Panel面板:" + panelName);
  return panel;
}

void MissionBase::GoToPanel(const std::string& name) { MissionManager::Instance().OpenPanelByName(name); }

void MissionBase::OpenBagPop(const std::string& name) { MissionManager::Instance().OpenBagPop(name); }

void MissionBase::DestroyBagPop(const std::string& name) { MissionManager::Instance().DestroyBagPop(name); }
