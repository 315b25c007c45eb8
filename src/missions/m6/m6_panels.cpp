/*
 * Runs the rooms of the sixth case from the night in the corridor to the arrest. The state of the
 * story lies in the paragraphs seen, the keys done and the clues held, and each room's Open reads
 * them afresh to choose its buttons and its next paragraph. Longer scenes are chains of callbacks
 * in which every paragraph, fade or pause starts the next. Rooms wake one another through Reopen,
 * so an Open has to bear being called again on a room already in view.
 */
#include "missions/m6/m6_panels.h"

#include <array>

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "investigation/window_common.h"
#include "missions/mission_base.h"
#include "missions/mission_manager.h"
#include "missions/room_names.h"
#include "missions/script.h"
#include "ui/guide.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

using engine::Action;
using engine::Seconds;
using script::Say;
using script::Seen;

namespace {

constexpr int kMissionIndex = 5;
constexpr float kSpotRadius = 60;
constexpr Seconds kBeat{0.5F};

constexpr const char* kHornChat = "S7005";
constexpr const char* kDawnChat = "S7006";
constexpr const char* kNoAnswerChat = "S7007";
constexpr const char* kDoorChat = "S7008";
constexpr const char* kFogChat = "S7010";
constexpr const char* kMorningChat = "S7011";
constexpr const char* kBodyChat = "S7015";
constexpr const char* kLampChat = "S7016";
constexpr const char* kExchangeChat = "S7017";
constexpr const char* kArrestChat = "S7020";
constexpr const char* kWoundClue = "1610";
constexpr const char* kTrunkNumberClue = "1623";

struct Spot {
  const char* name;
  engine::Vec2 centre;
};
constexpr Spot kWindowSpot{"M6ClickWindow", {-319.2F, 159}};
// GuideToTheBoot goes through these in order, so their sequence is the player's path.
constexpr std::array kLampSpots{Spot{"M6GocheGuide", {78.58939F, 45.09473F}}, Spot{"M6OpenCarhoubei", {427.1F, 134}},
                                Spot{"FlashlightGuide", {534.25F, 25}}};

// Both are needed: the analysed wound clue is what lets the road say the lamp paragraph, and that
// paragraph brings the lamp.
bool HasLamp() { return GameDataManager::IsCluesAnalyzeOk(kWoundClue) && Seen(kLampChat); }

// Not through the stack: the room is usually there already, and only needs to notice what has changed.
void Reopen(const std::string& name) {
  if (PanelBase* panel = MissionBase::GetPanelByName(name)) panel->Open();
}

// Fades the hour in and out on the black layer.
void TellTheTime(const engine::Object* owner, const std::string& textId, Action then) {
  constexpr float kFade = 1;
  // The continuation is handed to the hiding of the text, so it starts once the hour has faded out
  // and not while it is still readable.
  const Action next = owner->Guard(std::move(then));
  UIRoot::Instance()->ShowLoadText(LanguageManager::GetText(textId), kFade,
                                   [next] { UIRoot::Instance()->HideLoadText(kFade, next); });
}

}  // namespace

void M6MainPanel::Describe(engine::Type<M6MainPanel>& type) {
  type.Base<M6PanelBase>();
  type.Field("m_StartAnimPanel", &M6MainPanel::m_StartAnimPanel);
  type.Field("m_OutScene", &M6MainPanel::m_OutScene);
}

void M6MainPanel::Open() {
  ShowTipRedIcon();
  MarkOpen();
  // Nothing else of the room may start before the opening has been played, so this branch returns
  // early.
  if (!script::Done("M6StartAnimPanel")) {
    ShowStartAnim(m_StartAnimPanel->node());
    SoundManager::Instance()->PlayBGM(SoundName::M1M2Narrative, true);
    return;
  }
  if (Seen(kMorningChat)) m_OutScene->SetActive(true);
  // Three stretches of the story: after the fog but before the morning, S7011 is said; before the
  // body is found or after the arrest, the room opens as usual; in between, S7020 brings on the
  // arrest. With the fog and the morning seen but not the body, the second applies.
  if (Seen(kFogChat) && !Seen(kMorningChat)) {
    Say(this, kMorningChat, [this] { m_OutScene->SetActive(true); });
  } else if (!Seen(kBodyChat) || Seen(kArrestChat)) {
    BeginOpening();
    Window_Common::OpenWindow();
  } else {
    Say(kArrestChat);
  }
  PlayMissBgm(kMissionIndex, script::Done("M6RoadPanel") ? SoundName::dierole_s : SoundName::start_s);
}

void M6CorridorPanel::Describe(engine::Type<M6CorridorPanel>& type) {
  type.Base<M6PanelBase>();
  type.Field("m_M6BedRoomBtn", &M6CorridorPanel::m_M6BedRoomBtn);
  type.Field("m_RingBellObj", &M6CorridorPanel::m_RingBellObj);
  type.Handler("Btn_BedRoomClick", &M6CorridorPanel::Btn_BedRoomClick);
  type.Handler("Btn_PhoneClick", &M6CorridorPanel::Btn_PhoneClick);
  type.Handler("Btn_Back", &M6CorridorPanel::Btn_Back);
}

void M6CorridorPanel::Open() {
  M6PanelBase::Open();
  if (Seen(kDawnChat)) {
    m_M6BedRoomBtn->SetActive(true);
  } else if (Seen(kHornChat) && !nightRunning_) {
    // The night leads to the morning by itself. Started twice, one would cut the other off and leave the screen black.
    BeginMorning();
  }
  // The telephone rings from the moment the clue is held until S7017 has been seen.
  if (!script::Holds(kTrunkNumberClue)) return;
  if (!Seen(kExchangeChat)) {
    m_RingBellObj->SetActive(true);
    SoundManager::Instance()->PlayEffect(SoundName::telephone_e);
  }
  script::SayOnce("S7029");
}

void M6CorridorPanel::ChatEnd() {
  M6PanelBase::ChatEnd();
  // The night hangs on the last paragraph of its chain, so a night that was cut short before the
  // horn starts again from the beginning.
  if (!Seen(kNoAnswerChat)) PassTheNight();
}

// The steps are defined from last to first, because each captures the one after it. They run as
// nightfall, S7026, the first hour, S7004, the second hour, S7005 and daybreak.
void M6CorridorPanel::PassTheNight() {
  constexpr float kNightfall = 2;
  constexpr float kDaybreak = 1;
  const Action daybreak = [this] {
    // The base version is called on purpose: this class's own ChatEnd would find S7007 unseen and
    // begin the night again.
    M6PanelBase::ChatEnd();
    UIRoot::Instance()->HideBlackEx(kDaybreak, Guard([this] { BeginMorning(); }));
  };
  const Action three = [this, daybreak] {
    TellTheTime(this, "1651", [this, daybreak] { Say(this, kHornChat, daybreak); });
  };
  const Action midnight = [this, three] { TellTheTime(this, "1650", [this, three] { Say(this, "S7004", three); }); };
  // Set before the first fade, because the horn paragraph is seen while the night still runs, and
  // an Open at that moment would otherwise begin the morning early.
  nightRunning_ = true;
  UIRoot::Instance()->ShowBlackEx(kNightfall, Guard([this, midnight] { Say(this, "S7026", midnight); }));
}

// Reached from the end of the night, or from Open when the game was left after the horn. The flag
// is cleared for both.
void M6CorridorPanel::BeginMorning() {
  nightRunning_ = false;
  const Action knock = [this] { Say(this, kNoAnswerChat, [this] { m_M6BedRoomBtn->SetActive(true); }); };
  Say(this, kDawnChat, [this, knock] { Invoke(kBeat, GameFactory::Ahead(knock)); });
}

// The door paragraph comes before the first visit only, and the room opens from its callback;
// afterwards the click leads straight in.
void M6CorridorPanel::Btn_BedRoomClick() {
  const Action enter = [] {
    if (PanelBase* bedroom = MissionBase::GetPanelByName(rooms::kM6BedroomPanel)) bedroom->Btn_Open();
  };
  if (Seen(kDoorChat)) return enter();
  Say(this, kDoorChat, enter);
}

void M6CorridorPanel::Btn_PhoneClick() {
  // The same conditions as for the ringing in Open, so a click on a silent telephone does nothing.
  if (!script::Holds(kTrunkNumberClue) || Seen(kExchangeChat)) return;
  m_RingBellObj->SetActive(false);
  Say(kExchangeChat);
}

void M6CorridorPanel::Btn_Back() {
  // The main panel has to run its Open again, since what was seen in here may have moved the story
  // on.
  Reopen(MissionManager::kMainPanel);
  Btn_Close();
}

void M6BedRoomPanel::Describe(engine::Type<M6BedRoomPanel>& type) {
  type.Base<M6PanelBase>();
  type.Field("m_dawuBtn", &M6BedRoomPanel::m_dawuBtn);
  type.Field("m_guideTipObj", &M6BedRoomPanel::m_guideTipObj);
  type.Field("m_BackBtnObj", &M6BedRoomPanel::m_BackBtnObj);
  type.Handler("Btn_Back", &M6BedRoomPanel::Btn_Back);
  type.Handler("Btn_ClickTip", &M6BedRoomPanel::Btn_ClickTip);
}

void M6BedRoomPanel::Open() {
  M6PanelBase::Open();
  if (!Seen(kFogChat)) return;
  // From the fog paragraph on the room may be left, so the tip gives way to the back button. Until
  // then Btn_Back answers with S7027 and stays.
  m_dawuBtn->SetActive(false);
  m_guideTipObj->SetActive(false);
  m_BackBtnObj->SetActive(true);
}

void M6BedRoomPanel::ChatEnd() {
  // Tested before the base's ChatEnd, so the answer does not depend on what that call does to the
  // room's key.
  if (!script::Done("M6BedRoomPanel")) {
    Guide::Instance()->InitClick2(kWindowSpot.centre, kSpotRadius, kWindowSpot.name);
  }
  M6PanelBase::ChatEnd();
}

void M6BedRoomPanel::Btn_Back() {
  if (Seen(kFogChat)) return Btn_Close();
  Btn_ClickTip();
}

void M6BedRoomPanel::Btn_ClickTip() { Say("S7027"); }

void M6CarPanel::Describe(engine::Type<M6CarPanel>& type) {
  type.Base<M6PanelBase>();
  type.Field("m_CanvasGroup", &M6CarPanel::m_CanvasGroup);
  type.Handler("Btn_Back", &M6CarPanel::Btn_Back);
}

// The base's ChatEnd is put off until the black screen and both paragraphs are over. Once S7015
// has been seen, the wait is skipped and the room is finished at once.
void M6CarPanel::ChatEnd() {
  const Action finish = [this] {
    m_CanvasGroup->node()->SetActive(false);
    M6PanelBase::ChatEnd();
  };
  if (Seen(kBodyChat)) return finish();
  WaitForTheEbb([this, finish] { script::SayAll(this, {"S7014", kBodyChat}, finish); });
}

// By its constants the whole wait takes 5.5 seconds: 1.5 to black, 0.5 for the text to appear, 1
// to read it, 1 for it to fade and 1.5 for the black to lift.
void M6CarPanel::WaitForTheEbb(Action then) {
  constexpr float kBlackFade = 1.5F;
  constexpr float kTextIn = 0.5F;
  constexpr Seconds kTextHold{1};
  constexpr float kTextOut = 1;
  const Action lift = [next = Guard(std::move(then))] { UIRoot::Instance()->HideBlackEx(kBlackFade, next); };
  const Action hold = Guard(
      [this, lift, kTextHold] { Invoke(kTextHold, [lift] { UIRoot::Instance()->HideLoadText(kTextOut, lift); }); });
  UIRoot::Instance()->ShowBlackEx(kBlackFade, Guard([this, hold] {
                                    // Done under full black, so the picture is already gone when
                                    // the black lifts and does not vanish before the player's
                                    // eyes.
                                    m_CanvasGroup->alpha = 0;
                                    UIRoot::Instance()->ShowLoadText(LanguageManager::GetText("1652"), kTextIn, hold);
                                  }));
}

void M6CarPanel::Btn_Back() {
  Reopen(rooms::kM6RiversidePanel);
  Btn_Close();
}

void M6RoadPanel::Describe(engine::Type<M6RoadPanel>& type) {
  type.Base<M6PanelBase>();
  type.Field("m_FlashLighBtns", &M6RoadPanel::m_FlashLighBtns);
  type.Handler("Btn_Back", &M6RoadPanel::Btn_Back);
}

void M6RoadPanel::Init() {
  M6PanelBase::Init();
  // Brings the buttons back for a player who earned the lamp earlier, as the callback in Open
  // belongs to the first telling of S7016.
  if (HasLamp()) SetAllActive(m_FlashLighBtns, true);
}

void M6RoadPanel::Open() {
  M6PanelBase::Open();
  SoundManager::Instance()->PlayBGMAsync(SoundName::dierole_s, true);
  // Without the analysed wound clue the lamp is not yet due, and the road is just a room.
  if (!GameDataManager::IsCluesAnalyzeOk(kWoundClue)) return;
  script::SayOnce(this, kLampChat, [this] {
    SetAllActive(m_FlashLighBtns, true);
    GuideToTheBoot(0);
  });
}

// Points out one spot and goes on to the next from its callback, after half a second. With three
// spots, steps 0 and 1 lead on, and step 2 marks the guide as done and shows the hint. The list
// must not be empty, since step 0 is read unchecked.
void M6RoadPanel::GuideToTheBoot(std::size_t step) {
  const Action next = Guard([this, step] {
    if (step + 1 < kLampSpots.size()) {
      Invoke(kBeat, GameFactory::Ahead([this, step] { GuideToTheBoot(step + 1); }));
      return;
    }
    script::MarkDone("FlashlightGuide");
    UIRoot::Instance()->ShowRightBottomText("SYS1136");
  });
  Guide::Instance()->InitClick2(kLampSpots[step].centre, kSpotRadius, kLampSpots[step].name, next);
}

void M6RoadPanel::Btn_Back() {
  constexpr Seconds kWalkBack{1};
  Btn_Close();
  // Runs a second after the road has been told to close, and looks the main panel up by name at
  // that moment instead of holding on to it.
  Invoke(kWalkBack, GameFactory::Ahead([] { Reopen(MissionManager::kMainPanel); }));
}

void M6KitchenPanel::Open() {
  M6PanelBase::Open();
  // The kitchen can be entered before the lamp is found, and such visits show no advertisement.
  if (HasLamp()) GameFactory::ShowInterAd("M6有紫光手电进入厨房", kRoomAdPoint);
}
