/*
 * Runs the top floor of the hospital, with the corridor as its hub. Four rooms open through
 * M3Room::Enter, which also records the visit and reports a level. MayMoveOn guards both the way
 * back to the forecourt and the door of ward A. The special ward watches the clues and reveals its
 * exits when the search is complete.
 */
#include "missions/m3/m3_rooms.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

namespace {

// One level per room, rising in steps of one from 13 to 16; Enter passes it to the analytics.
constexpr int kSpecialWardLevel = 13;
constexpr int kWardALevel = 14;
constexpr int kInfirmaryLevel = 15;
constexpr int kRoofLevel = 16;

// Tess says why, and stays, while she has not spoken to the people in the corridor.
bool MayMoveOn() {
  if (script::Done("ChatS6123Ok")) return true;
  script::Say("S6122");
  return false;
}

bool HasEarnedRoofKey() {
  auto map = GameDataManager::GetMissionGuessMapDataByID("G3001");
  // G3005 is looked up only if G3001 has no entry. With neither present the result is false, and
  // an entry counts only once it is verified.
  if (!map) map = GameDataManager::GetMissionGuessMapDataByID("G3005");
  return map && map->IsVerify;
}

}  // namespace

void M3Corridor::Describe(engine::Type<M3Corridor>& type) {
  type.Base<M3PanleBase>();
  type.Field("m_Rain", &M3Corridor::m_Rain);
  type.Handler("Btn_Back", &M3Corridor::Btn_Back);
}

void M3Corridor::Open() {
  M3PanleBase::Open();
  ShowTipRedIcon();
  m_Rain->SetActive(false);
  // The analysed clue 1307 takes precedence, so SS2014 is not said once that analysis is done.
  if (GameDataManager::IsCluesAnalyzeOk("1307")) {
    MissionManager::Instance().m_MissionNow->AnalyzeOk("13071");
  } else if (HasEarnedRoofKey()) {
    script::SayOnce("SS2014");
  }
}

void M3Corridor::Btn_Back() {
  SoundManager::PlayClick();
  if (!MayMoveOn()) return;
  // The forecourt, its sound and the rain that Open switched off come back in the closing
  // callback, not before it.
  Btn_Close(Guard([this] {
    MissionManager::Instance().OpenPanelByNameNoAnim(MissionManager::kMainPanel);
    SoundManager::Instance()->PlayBGM2Async(SoundName::M3DownLow);
    m_Rain->SetActive(true);
  }));
}

void M3Room::Enter(const std::string& key, int userLevel) {
  M3PanleBase::Open();
  ShowTipRedIcon();
  script::MarkDone(key);
  GameAnalysis::SetUserLevel(userLevel);
}

void M3SuperWard::Describe(engine::Type<M3SuperWard>& type) {
  type.Base<M3PanleBase>();
  type.Field("m_GoRoomA_Obj", &M3SuperWard::m_GoRoomA_Obj);
  type.Field("m_Back_Obj", &M3SuperWard::m_Back_Obj);
  type.Field("m_Panels", &M3SuperWard::m_Panels);
}

bool M3SuperWard::IsSuperWardClueGetAll() { return script::HoldsAll({"1301", "1302", "1305", "1306", "1321", "1324"}); }

void M3SuperWard::Awake() {
  WatchClues([this] { CheckClues(); });
}

void M3SuperWard::Init() {
  M3PanleBase::Init();
  // Restores the exits for a player who already holds the six clues. CheckClues cannot do this, as
  // it returns early once the search is marked done.
  if (IsSuperWardClueGetAll()) ShowWaysOut();
}

void M3SuperWard::Open() { Enter("M3SuperWard", kSpecialWardLevel); }

void M3SuperWard::CheckClues() {
  constexpr const char* kSearchedKey = "SuperWardClueAll";
  if (!IsSuperWardClueGetAll() || script::Done(kSearchedKey)) return;
  // Marked before S6125 is said, so a further clue change during the paragraph cannot start it a
  // second time. If the game stops there, Init still shows the exits.
  script::MarkDone(kSearchedKey);
  script::Say(this, "S6125", [this] {
    ShowWaysOut();
    // The closer views are closed from the black screen's callback, so the change is covered.
    // HideBlack stands outside the guarded call and does not depend on it.
    UIRoot::Instance()->ShowBlack(false, [leave = Guard([this] { LeaveViews(); })] {
      leave();
      UIRoot::Instance()->HideBlack(false);
    });
  });
}

void M3SuperWard::ShowWaysOut() { SetAllActive({m_GoRoomA_Obj, m_Back_Obj}, true); }

void M3SuperWard::LeaveViews() {
  for (PanelBase* view : m_Panels) MissionManager::Instance().ClosePanelNoAnim(view);
}

void M3_A_Ward::Open() { Enter("M3_A_Ward", kWardALevel); }

void M3_A_Ward::Btn_Open() {
  // When MayMoveOn refuses it has already said why, so nothing more is needed here.
  if (MayMoveOn()) PanelBase::Btn_Open();
}

void M3Infirmary::Open() { Enter("M3Infirmary", kInfirmaryLevel); }

void M3Roof::Open() {
  Enter("M3Roof", kRoofLevel);
  SoundManager::Instance()->PlayBGM2Async(SoundName::M3UpLou);
  GameFactory::ShowInterAd("M3进入天台", kRoomAdPoint);
}

void M3Roof::Btn_Close() {
  SoundManager::PlayClick();
  Close();
  // Ends the second music track that Open started for the roof.
  SoundManager::Instance()->StopBGM2();
}
