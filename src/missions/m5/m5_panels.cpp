/*
 * Leads the fifth case from its opening through the hospital to the hall, one saved key per step.
 * M5MainPanel::Open reads the keys and either shows the opening, passes the player to the hospital
 * or starts the hall's own chat. Each half checks its list of clues through ClueGet, which both
 * the clue watch and Open call, and which its key limits to one run.
 */
#include "missions/m5/m5_panels.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "investigation/window_common.h"
#include "missions/mission_exit.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "ui/game_loading.h"
#include "ui/sound_manager.h"

namespace {

constexpr const char* kOpeningSeen = "M5StartAnimPanel";
constexpr const char* kHospitalSearched = "M5Role1DiePanelClueGetAll";
constexpr const char* kSideRoomSearched = "M5LeftRoomClueGetAll";
constexpr engine::Seconds kHallChatDelay{0.8F};

}  // namespace

// M5MainPanel::Open tests the same key to know that the opening is over, so both must go on using
// one constant.
M5StartAnim::M5StartAnim() { m_EndOperation = kOpeningSeen; }

void M5StartAnim::Btn_Click() {
  SoundManager::Instance()->PlayBGMAsync(SoundName::dierole_s, false);
  Leave([] { GameFactory::ShowInterAd("M5开场动画", kOpeningAdPoint); });
}

void M5HospitalPanel::Awake() {
  WatchClues([this] { ClueGet(); });
}

void M5HospitalPanel::Open() {
  M5PanelBase::Open();
  // Catches the player who already holds all nine clues while the key is still unset, as no
  // further clue would then set off the check.
  if (IsDone()) ClueGet();
}

bool M5HospitalPanel::IsRoomClueGetAll() {
  return script::HoldsAll({"1501", "1502", "1503", "1504", "1505", "1506", "1507", "1508", "1509"});
}

void M5HospitalPanel::ClueGet() {
  if (!IsRoomClueGetAll() || script::Done(kHospitalSearched)) return;
  // The office's flag first: the key below ends this half for good.
  GameDataManager::SaveGuideData("M5Start");
  script::MarkDone(kHospitalSearched);
  script::Say(this, "S6167", [this] { GameLoading::Instance()->ShowLoading(Guard([this] { Leave(); })); });
}

void M5HospitalPanel::Leave() {
  if (!GameDataManager::Instance().isCaseBackGame) return mission_exit::VisitHub(LanguageManager::GetText("1550"));
  MissionManager::Instance().CloseAllPop();
  // The hall finds the hospital's key already set, so its Open goes on to the hall's chat instead
  // of leading back here.
  Btn_Close();
  if (PanelBase* hall = MissionBase::GetPanelByName(MissionManager::kMainPanel)) hall->Open();
}

void M5MainPanel::Describe(engine::Type<M5MainPanel>& type) {
  type.Base<M5PanelBase>();
  type.Field("m_M5HospitalPanel", &M5MainPanel::m_M5HospitalPanel);
  type.Field("m_StartAnimPanel", &M5MainPanel::m_StartAnimPanel);
}

void M5MainPanel::Awake() {
  WatchClues([this] { ClueGet(); });
}

void M5MainPanel::Open() {
  ShowTipRedIcon();
  if (!script::Done(kOpeningSeen)) return ShowStartAnim(m_StartAnimPanel->node());
  MarkOpen();
  Window_Common::OpenWindow();
  if (!script::Done(kHospitalSearched)) {
    m_M5HospitalPanel->Open();
  } else {
    BeginOpening(kHallChatDelay);
    // The summing-up waits for the hall's opening, so that S6176 does not break into it.
    if (IsOpeningOver()) ClueGet();
  }
  PlayMissBgm(static_cast<int>(MissionName::Mission5), SoundName::dierole_s);
}

bool M5MainPanel::IsRoomClueGetAll() { return script::HoldsAll({"1519", "1520", "1521", "1522", "1523", "1524"}); }

void M5MainPanel::ClueGet() {
  if (!IsRoomClueGetAll() || script::Done(kSideRoomSearched)) return;
  // Marked before the paragraph, so another clue event during it does not say it twice.
  script::MarkDone(kSideRoomSearched);
  script::Say("S6176");
}
