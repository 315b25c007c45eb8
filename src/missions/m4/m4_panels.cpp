/*
 * Takes the fourth case to the room where it stands and ends its first half. Opening the main
 * panel runs ResumeCase, which picks a branch from the saved keys and paragraphs, and then
 * ClueGet, which Awake also hands to WatchClues. Once the nine clues are held, ClueGet says S6144
 * and LeaveFirstHalf either visits the hub or, with isCaseBackGame set, goes straight on to the
 * alley. The alley and watch shop panels have their own simpler openings.
 */
#include "missions/m4/m4_panels.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "investigation/window_common.h"
#include "missions/m4/m4_port_panel.h"
#include "missions/m4/m4_stage.h"
#include "missions/mission_exit.h"
#include "missions/mission_manager.h"
#include "missions/room_names.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"
#include "ui/game_loading.h"
#include "ui/sound_manager.h"

namespace {

constexpr int kChapter = static_cast<int>(MissionName::Mission4);
// Said in the office, between the two halves.
constexpr const char* kInterval = "S6145";

void LeaveFirstHalf() {
  if (!GameDataManager::Instance().isCaseBackGame) return mission_exit::VisitHub();
  // The hub is passed over on this path, so the paragraph is recorded by hand. ResumeCase looks
  // for it to choose the alley, and ClueGet to keep still.
  GameDataManager::SaveWatchChatData(kInterval);
  GameLoading::Instance()->ShowLoading([] {
    MissionManager::Instance().CloseAllPop();
    MissionManager::Instance().OpenPanelByNameNoAnim(rooms::kAlleyPanel);
  });
}

}  // namespace

void M4AlleyPanel::Open() {
  M4PanleBase::Open();
  ShowTipRedIcon();
}

void M4MainPanel::Describe(engine::Type<M4MainPanel>& type) {
  type.Base<OneChatRoomPanel>();
  type.Field("m_StartAnimObj", &M4MainPanel::m_StartAnimObj);
  type.Field("m_M4StageObj", &M4MainPanel::m_M4StageObj);
  type.Field("m_M4AlleyObjl", &M4MainPanel::m_M4AlleyObjl);
}

void M4MainPanel::Awake() {
  WatchClues([this] { ClueGet(); });
}

void M4MainPanel::Open() {
  MarkOpen();
  GameDataManager::Instance().IsRole2Main = true;
  ResumeCase();
  // Again, as the step just taken may have opened what resets it.
  GameDataManager::Instance().IsRole2Main = true;
  ClueGet();
}

void M4MainPanel::ResumeCase() {
  // The order of the tests matters, as earlier keys stay set. With both S6145 seen and
  // Mission4CloseCaseOk done, the port has to win over the alley, so it is tested first.
  if (!script::Done(M4StartAnim::kDoneKey)) {
    ShowStartAnim(m_StartAnimObj);
  } else if (!script::Done(M4StagePanel::kDoneKey)) {
    Window_Common::CloseWindow();
    SoundManager::Instance()->PlayBGMAsync(SoundName::comedy, true);
    m_M4StageObj->SetActive(true);
  } else if (script::Done("Mission4CloseCaseOk")) {
    SoundManager::Instance()->PlayBGMAsync(SoundName::closecase_s, true);
    if (auto* port = MissionManager::Instance().GetPanelByName<M4PortPanel>(rooms::kM4PortPanel)) {
      port->SetActiveTrue();
      port->StartGame();
    }
  } else if (script::Seen(kInterval)) {
    m_M4AlleyObjl->Open();
    PlayMissBgm(kChapter, SoundName::dierole_s);
  } else {
    // The stage sets its done key before it writes these saves, so a game stopped between the two
    // gets them here.
    M4StagePanel::MarkCaseStarted();
    m_M4StageObj->SetActive(false);
    OpenChat();
    PlayMissBgm(kChapter, SoundName::dierole_s);
    ShowTipRedIcon();
  }
}

void M4MainPanel::OpenChat() { OpenWith(m_OpenChatID); }

void M4MainPanel::ClueGet() {
  // The guard is the interval and not S6144, so a player who holds all the clues but stopped
  // before the interval is sent on at the next opening.
  if (!IsRoomClueGetAll() || script::Seen(kInterval)) return;
  GameAnalysis::SetPoint("M4_1ClueGetAll");
  script::Say(this, "S6144", LeaveFirstHalf);
}

bool M4MainPanel::IsRoomClueGetAll() {
  return script::HoldsAll({"1401", "1402", "1403", "1407", "1409", "1408", "1410", "1411", "1406"});
}

void M4WatchShopPanel::Describe(engine::Type<M4WatchShopPanel>& type) {
  type.Base<OneChatRoomPanel>();
  type.Field("m_DoorObj", &M4WatchShopPanel::m_DoorObj);
}

void M4WatchShopPanel::Open() {
  ShowTipRedIcon();
  MarkOpen();
  OpenChat();
  // One of the two conditions is not enough: the door stays until the paragraph has been seen and
  // the key is done.
  if (!script::Seen("S6150") || !script::Done("m4_打开门2")) m_DoorObj->SetActive(true);
  GameFactory::ShowInterAd("M4钟表匠的房间", kRoomAdPoint);
}

void M4WatchShopPanel::OpenChat() { OpenWith(m_OpenChatID); }
