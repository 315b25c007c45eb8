#include "missions/m1/m1_room_panels.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "investigation/analysis/window_analyze.h"
#include "missions/m1/m1_main_panel.h"
#include "missions/m1/tutorial.h"
#include "missions/mission_manager.h"
#include "missions/room_names.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"
#include "ui/guide.h"
#include "ui/sound_manager.h"

namespace {

constexpr int kSecondRoomUserLevel = 4;
constexpr int kFirstRoomUserLevel = 5;
constexpr const char* kStreetGuide = "Guide_1st";

void SpotlightFirstTip(M1MainPanel* street, engine::Action then) {
  constexpr engine::Seconds kPause{0.5F};
  GameDataManager::SaveGuideData(kStreetGuide);
  street->Invoke(kPause, GameFactory::Ahead([street, then = std::move(then)] {
                   GameDataManager::SaveGuideData(kStreetGuide);
                   tutorial::Spotlight(street->m_StObj.at(0), kStreetGuide, then);
                 }));
}

}  // namespace

void M1RoomPanel::Describe(engine::Type<M1RoomPanel>& type) {
  type.Base<PanelBase>();
  type.Field("m_BackBtn", &M1RoomPanel::m_BackBtn);
}

void M1RoomPanel::Open() {
  PanelBase::Open();
  ShowTipRedIcon();
  GameFactory::CanStartChat("S6005", Guard([this](const std::string& ended) { ChatEndCall(ended); }));
  if (script::Done("F1001")) m_BackBtn->SetActive(true);
}

void M1RoomPanel::ChatEndCall(const std::string& /*cid*/) {
  const auto remark = Guard([this] { script::Say(this, "S6112", tutorial::SpotlightCaseFile); });
  tutorial::Spotlight(node()->Find("Clue1103Trigger"), "GetClue1105", [remark] {
    Guide::Instance()->InitClick(engine::Vec2{}, tutorial::kSpotRadius, "GetClue1103", remark);
  });
}

void M1Room1Panel::Open() {
  PanelOpenChatBase::Open();
  GameAnalysis::SetUserLevel(kFirstRoomUserLevel);
}

void M1_1127Panel::Describe(engine::Type<M1_1127Panel>& type) {
  type.Base<PanelBase>();
  type.Handler("Btn_Back", &M1_1127Panel::Btn_Back);
}

void M1_1127Panel::Btn_Back() {
  constexpr engine::Seconds kPause{0.4F};
  if (script::Holds("1127")) Invoke(kPause, GameFactory::Ahead([] { script::SayOnce("S6022"); }));
  Btn_Close();
}

void M2Room2Panel::Describe(engine::Type<M2Room2Panel>& type) {
  type.Base<PanelOpenChatBase>();
  type.Field("m_BackBtn", &M2Room2Panel::m_BackBtn);
  type.Handler("OpenDoor", &M2Room2Panel::OpenDoor);
}

void M2Room2Panel::Awake() { WatchClues(Check1114ClueGuide); }

void M2Room2Panel::Open() {
  PanelOpenChatBase::Open();
  ShowTipRedIcon();
  if (script::Seen("S60140")) m_BackBtn->SetActive(true);
  if (script::Seen("S6011")) OpenDoor();
  GameAnalysis::SetUserLevel(kSecondRoomUserLevel);
}

void M2Room2Panel::OpenDoor() { SoundManager::Instance()->PlayBGMAsync(SoundName::dierole_s, true); }

bool M2Room2Panel::IsM1Room2PanleClueGetAll() {
  return script::HoldsAll(
      {"1119", "1123", "1124", "1109", "1111", "1120", "1121", "1122", "1110", "1126", "1114", "1113", "1118", "1112"});
}

void M2Room2Panel::Check1114ClueGuide() {
  const CluePtr tin = GameDataManager::GetMissionClue("1114");
  if (GameDataManager::GetGuideData(kStreetGuide) || !tin || tin->StateAsk <= 0) return;
  if (script::Seen("S6020") || !IsM1Room2PanleClueGetAll()) return;
  GameFactory::StartChat("S6153", [](const std::string&) {
    Window_Analyze* caseFile = Window_Analyze::GetWindow();
    if (caseFile && caseFile->IsOpen) return caseFile->GuideCloseWindow(Guide_2st);
    Guide_2st();
  });
}

void M2Room2Panel::Guide_2st() {
  MissionManager& missions = MissionManager::Instance();
  auto* street = missions.GetPanelByName<M1MainPanel>(MissionManager::kMainPanel);
  auto* room = missions.GetPanelByName<M2Room2Panel>(rooms::kRoomPanel2st);
  missions.CloseAllPop();
  if (!street || !room) return;
  if (!room->node()->ActiveInHierarchy()) {
    missions.OpenPanelByNameNoAnim(MissionManager::kMainPanel);
    return SpotlightFirstTip(street, script::ReleaseHpGuide);
  }
  missions.OpenPanelByNameNoAnim(rooms::kRoomPanel2st);
  room->m_BackBtn->SetActive(true);
  tutorial::Spotlight(room->node()->Find("Btn_Back"), "M1Room2Panel_2st_Btn_Back",
                      street->Guard([street] { SpotlightFirstTip(street, {}); }));
}
