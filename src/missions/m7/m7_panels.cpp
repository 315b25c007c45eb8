/*
 * Runs the rooms of the seventh mission, whose progress is held in paragraphs already seen and
 * keys marked done. Leaving the corpse has the body moved and S8007 said, which lets the gate say
 * S8008 when it next opens. Closing the prayer room opens the gate again for as long as S8008 is
 * unsaid. The grave stands apart from this chain: it needs item 1714, then plays the digging and
 * stays open on later visits.
 */
#include "missions/m7/m7_panels.h"

#include "engine/scene/types.h"
#include "engine/tween/tween.h"
#include "game/game_factory.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"

namespace {

constexpr const char* kBodyMovedKey = "M7BedRoomPanelOut";
constexpr const char* kBodyMovedChat = "S8007";
constexpr const char* kCampChat = "S8008";
constexpr const char* kDiggingChat = "S8010";
constexpr engine::Seconds kUntilBlack{0.5F};

}  // namespace

void M7MainPanel::Describe(engine::Type<M7MainPanel>& type) {
  type.Base<M7PanelBase>();
  type.Field("m_StartAnimPanel", &M7MainPanel::m_StartAnimPanel);
  type.Handler("Btn_Tip", &M7MainPanel::Btn_Tip);
}

void M7MainPanel::Open() {
  ShowTipRedIcon();
  // Until the opening animation is marked done, the gate shows that and nothing else: no remark,
  // no music and no base Open.
  if (!script::Done("M7StartAnimPanel")) return ShowStartAnim(m_StartAnimPanel);
  if (script::Seen(kBodyMovedChat)) script::SayOnce(kCampChat);
  PlayMissBgm(static_cast<int>(MissionName::Mission7), SoundName::dierole_s);
  M7PanelBase::Open();
}

void M7MainPanel::Btn_Tip() { script::Say("S6012"); }

void M7PrayerRoomPanel::Btn_Close() {
  PanelBase::Btn_Close();
  if (script::Seen(kCampChat)) return;
  // The gate stayed open underneath, so nothing else would give it its cue.
  Invoke(kUntilBlack, GameFactory::Ahead([] {
           if (PanelBase* gate = MissionBase::GetPanelByName(MissionManager::kMainPanel)) gate->Open();
         }));
}

void M7BedRoomPanel::Describe(engine::Type<M7BedRoomPanel>& type) {
  type.Base<M7PanelBase>();
  type.Handler("Btn_CloseClick", &M7BedRoomPanel::Btn_CloseClick);
}

void M7CorpsePanel::Describe(engine::Type<M7CorpsePanel>& type) {
  type.Base<M7PanelBase>();
  type.Field("m_OutMoveShowObjs", &M7CorpsePanel::m_OutMoveShowObjs);
  type.Field("m_BedRoomPanel", &M7CorpsePanel::m_BedRoomPanel);
  type.Handler("Btn_CloseClick", &M7CorpsePanel::Btn_CloseClick);
}

void M7CorpsePanel::Init() {
  // Puts back what Btn_CloseClick did on an earlier visit, without the delays and without the
  // remark.
  M7PanelBase::Init();
  if (!script::Done(kBodyMovedKey)) return;
  SetAllActive(m_OutMoveShowObjs, true);
  OpenUpBedRoom();
}

void M7CorpsePanel::Btn_CloseClick() {
  constexpr engine::Seconds kUntilNearlyBlack{0.4F};
  Btn_Close();
  // The timer is started only while the remark is unsaid. It runs 0.5 seconds, so the words come
  // 0.1 seconds after the objects below appear at 0.4.
  if (!script::Seen(kBodyMovedChat)) Invoke(kUntilBlack, GameFactory::Ahead([] { script::SayOnce(kBodyMovedChat); }));
  // Marked at once and not inside the delayed step, so Init can restore the moved body even if the
  // panel goes away before the 0.4 seconds are up.
  script::MarkDone(kBodyMovedKey);
  Invoke(kUntilNearlyBlack, [this] { SetAllActive(m_OutMoveShowObjs, true); });
  OpenUpBedRoom();
}

void M7CorpsePanel::OpenUpBedRoom() {
  if (m_BedRoomPanel) SetAllActive(m_BedRoomPanel->m_ObjActiveTrue, true);
}

void M7BasementPanel::Open() {
  M7PanelBase::Open();
  GameFactory::ShowInterAd("M7进入地下室", kRoomAdPoint);
}

void M7GravePanel::Describe(engine::Type<M7GravePanel>& type) {
  type.Base<M7PanelBase>();
  type.Field("m_CanvasGroupOpen", &M7GravePanel::m_CanvasGroupOpen);
  type.Field("m_imge", &M7GravePanel::m_imge);
  type.Field("m_Shovel", &M7GravePanel::m_Shovel);
  type.Handler("Btn_Open1728", &M7GravePanel::Btn_Open1728);
}

void M7GravePanel::Open() {
  M7PanelBase::Open();
  // Having seen the paragraph is enough. A player who left in the middle of the digging finds the
  // grave open, with no animation.
  if (script::Seen(kDiggingChat)) ShowOpened();
}

void M7GravePanel::Btn_Open1728() {
  if (!script::Holds("1714")) return script::Say("S8017");
  // Switched off before the talk starts, so a second tap on the mound cannot start the digging
  // twice. It comes after the check for the item, because a refused player must be able to tap
  // again.
  m_imge->hit = false;
  script::Say(this, kDiggingChat, [this] { Dig(); });
}

void M7GravePanel::Dig() {
  constexpr engine::Vec2 kInTheEarth{95.74637F, -329.1297F};
  constexpr float kThrustTime = 0.5F;
  constexpr float kSwing = 13;
  constexpr float kSwingTime = 0.3F;
  engine::Node* shovel = m_Shovel->node();
  shovel->SetActive(true);
  const engine::Tween digging = engine::tween::Sequence(this);
  digging.Append(engine::tween::Move(shovel, kInTheEarth, kThrustTime));
  // The steps run one after another: a thrust of 0.5 seconds and four swings of 0.3 make 1.7
  // seconds before Uncover is called.
  for (const float angle : {kSwing, -kSwing, kSwing, -kSwing}) {
    digging.Append(engine::tween::Rotate(shovel, angle, kSwingTime));
  }
  digging.OnComplete([this] { Uncover(); });
}

void M7GravePanel::Uncover() {
  constexpr float kShovelFade = 0.3F;
  constexpr float kGraveFade = 0.5F;
  engine::tween::Fade(m_Shovel.get(), 0, kShovelFade);
  // Both fades start together. The final state hangs on the longer one, 0.5 seconds against 0.3,
  // because ShowOpened switches the shovel off and would cut its fade short.
  engine::tween::Fade(m_CanvasGroupOpen.get(), 1, kGraveFade).OnComplete(Guard([this] { ShowOpened(); }));
  GameAnalysis::SetPoint("Open墓地泥土");
}

// Reached both from the end of the fade and straight from Open, so it sets the whole final state
// itself and relies on nothing that the animation did. Calling it again changes nothing.
void M7GravePanel::ShowOpened() {
  m_imge->hit = false;
  m_CanvasGroupOpen->alpha = 1;
  // A clear group still takes taps, so the coffin is kept out of reach until it can be seen.
  m_CanvasGroupOpen->blocksRaycasts = true;
  m_Shovel->node()->SetActive(false);
}

void M7MimaSay::Describe(engine::Type<M7MimaSay>& type) { type.Handler("Btn_TextSay", &M7MimaSay::Btn_TextSay); }

void M7MimaSay::Btn_TextSay() {
  // The first tap plays both paragraphs in a row, and later taps repeat only the second.
  if (script::Seen("S8012")) return script::Say("S8013");
  script::SayAll(this, {"S8012", "S8013"});
}
