/*
 * Holds what panels share: registration, opening and closing, saved marks, and helpers for music,
 * hints and clue updates. Buttons go through MissionManager, which keeps the stack and calls the
 * virtual Open and Close, perhaps behind a black cover. Those two change the panel but not the
 * stack, so calling them directly leaves the stack as it was.
 */
#include "missions/panel_base.h"

#include "core/notification_center.h"
#include "engine/scene/types.h"
#include "game/fix_game_data_factory.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "investigation/window_common.h"
#include "missions/mission_manager.h"
#include "missions/mission_manager_ex.h"
#include "missions/script.h"
#include "ui/sound_manager.h"

void PanelBase::Describe(engine::Type<PanelBase>& type) {
  using Plain = void (PanelBase::*)();
  type.Field("m_IsDrakOpenClose", &PanelBase::m_IsDrakOpenClose);
  type.Field("m_PanelID", &PanelBase::m_PanelID);
  // Both names are overloaded, so the cast picks the version without arguments.
  type.Handler("Btn_Open", static_cast<Plain>(&PanelBase::Btn_Open));
  type.Handler("Btn_Close", static_cast<Plain>(&PanelBase::Btn_Close));
  type.Handler("SetActiveTrue", &PanelBase::SetActiveTrue);
  type.Handler("Open", &PanelBase::Open);
  type.Handler("Close", &PanelBase::Close);
}

void PanelBase::OnConstructed() { MissionManagerEx::Instance().m_Panels.emplace_back(this); }

// WatchClues registers this panel as an observer, so its callbacks must be removed before it is
// gone.
void PanelBase::OnDestroy() { NotificationCenter::Instance().RemoveObserver(this); }

void PanelBase::Btn_Open(engine::Action action) {
  SoundManager::PlayClick();
  MissionManager::Instance().OpenPanel(this, std::move(action));
}

void PanelBase::Btn_Close(engine::Action action) { MissionManager::Instance().ClosePanel(this, std::move(action)); }

// The click comes from the overload with an action, so it is not played here.
void PanelBase::Btn_Open() { PanelBase::Btn_Open(engine::Action{}); }

void PanelBase::Btn_Close() {
  // The overload with an action closes silently, so a button's click has to be played here.
  SoundManager::PlayClick();
  MissionManager::Instance().ClosePanel(this);
}

void PanelBase::SetActiveTrue() { node()->SetActive(true); }

void PanelBase::MarkOpen() {
  IsOpen = true;
  node()->SetActive(true);
}

void PanelBase::Open() {
  MarkOpen();
  // Marked on the first opening only; a panel without an ID leaves no mark.
  if (!m_PanelID.empty() && !script::Done(m_PanelID)) script::MarkDone(m_PanelID);
  FixGameDataFactory::FixGameData();
  GameFactory::ShowInterAd("普通场景插页", kRoomAdPoint);
}

void PanelBase::Close() {
  IsOpen = false;
  node()->SetActive(false);
}

void PanelBase::ShowTipRedIcon() {
  // No hint once the panel's node name is marked done.
  if (script::Done(node()->name)) return;
  if (Window_Common* headsUp = Window_Common::GetWindow()) headsUp->ShowTipRedIcon();
}

void PanelBase::PlayMissBgm(int miss, SoundName sname) {
  SoundManager* sound = SoundManager::Instance();
  // In a case-back game, the closing track being on now counts as solved. Otherwise the saved
  // setting decides, such as OK_2 for a miss of 2. A solved case keeps its music.
  const bool solved = GameDataManager::Instance().isCaseBackGame
                          ? sound->m_NowPlayBgName == ToString(SoundName::closecasesuc_s)
                          : GameDataManager::GetSetttingData("OK_" + std::to_string(miss), false);
  if (!solved) sound->PlayBGMAsync(sname, true);
}

void PanelBase::PlayCaseBgm(int miss, const std::string& turnKey) {
  // miss counts from zero here: 2 reads Mission3Finish.
  const std::string finishKey = "Mission" + std::to_string(miss + 1) + "Finish";
  const bool finished = GameDataManager::Instance().isCaseBackGame ? script::Done(finishKey)
                                                                   : GameDataManager::GetSetttingData(finishKey, false);
  // The darker track plays only between the turn and the finish of the case; before and after,
  // start_s is requested.
  PlayMissBgm(miss, script::Done(turnKey) && !finished ? SoundName::dierole_s : SoundName::start_s);
}

void PanelBase::FixData2(const ChatIdData& chatData) { FixGameDataFactory::FixData2(chatData); }

void PanelBase::WatchClues(engine::Action call) {
  NotificationCenter::Instance().addObserver(std::move(call), this, NotificationName::RefreshGetClue);
}

void PanelOpenChatBase::Describe(engine::Type<PanelOpenChatBase>& type) {
  type.Base<PanelBase>();
  DescribeCue(type);
  type.Field("m_IsShowTipRedIcon", &PanelOpenChatBase::m_IsShowTipRedIcon);
}

void PanelOpenChatBase::Open() {
  // The base opens first, so the panel is already showing when its paragraph starts.
  PanelBase::Open();
  if (m_IsShowTipRedIcon) ShowTipRedIcon();
  if (NamesParagraph(m_ParagraphId)) PlayCue(*this);
}
