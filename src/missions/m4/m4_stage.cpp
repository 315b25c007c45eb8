/*
 * Plays the opening of the fourth case up to the moment the player reaches the street. The start
 * animation ends in a button, which fades to a captioned black screen and opens the stage behind
 * it. There the clip's events drive the performance: it is held for two paragraphs, and its end
 * sets off a chain of further ones that finally shows the button to the main panel. Saved keys
 * mark the opening and the stage as done, and M4MainPanel reads them to decide where to resume.
 */
#include "missions/m4/m4_stage.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "investigation/window_common.h"
#include "missions/mission_manager.h"
#include "missions/room_names.h"
#include "missions/script.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

namespace {

constexpr float kCaptionFadeIn = 2;
constexpr float kCaptionFadeOut = 1;
constexpr engine::Seconds kBeat{0.3F};

// Handed to OpenPanel as its callback. The caption is emptied before the black lifts, so it does
// not hang over the stage.
void RevealStage() {
  UIRoot::Instance()->m_LoadText->SetText({});
  script::MarkDone(M4StartAnim::kDoneKey);
  SoundManager::Instance()->PlayBGMAsync(SoundName::comedy, true);
  UIRoot::Instance()->HideBlackEx(kCaptionFadeOut);
}

void OpenStage() {
  MissionManager& missions = MissionManager::Instance();
  missions.OpenPanel(missions.GetPanelByName(rooms::kStagePanel), RevealStage);
}

}  // namespace

void M4StartAnim::Describe(engine::Type<M4StartAnim>& type) {
  type.Field("m_ClickBtn", &M4StartAnim::m_ClickBtn);
  type.Handler("AnimEnd", &M4StartAnim::AnimEnd);
  type.Handler("Btn_ClickGo", &M4StartAnim::Btn_ClickGo);
}

void M4StartAnim::AnimEnd() {
  m_ClickBtn->SetActive(true);
  UIRoot::Instance()->ShowRightBottomText();
}

void M4StartAnim::Btn_ClickGo() {
  UIRoot* root = UIRoot::Instance();
  root->HideRightBottomText();
  root->m_LoadText->SetText(LanguageManager::GetText("SYS1116"));
  root->ShowBlackEx(kCaptionFadeIn, Guard([] { OpenStage(); }));
}

void M4StagePanel::Describe(engine::Type<M4StagePanel>& type) {
  type.Base<OneChatRoomPanel>();
  type.Handler("Btn_CloseSelfe", &M4StagePanel::Btn_CloseSelfe);
}

void M4StagePanel::MarkCaseStarted() {
  GameDataManager::SaveGuideData("M4Start");
  GameDataManager::SaveGuideData("GuideOK");
}

void M4StagePanel::Btn_CloseSelfe() {
  SoundManager::PlayClick();
  // The key has to be set before the street opens below, or its ResumeCase would choose the stage
  // again.
  script::MarkDone(kDoneKey);
  MarkCaseStarted();
  MissionManager& missions = MissionManager::Instance();
  missions.ClosePanelNoAnim(missions.GetPanelByName("M4StartAminPanel"));
  Btn_Close(Guard([] {
    if (PanelBase* street = MissionManager::Instance().GetPanelByName(MissionManager::kMainPanel)) street->Open();
    Window_Common::OpenWindow();
    GameFactory::ShowInterAd("M4开场动画", kOpeningAdPoint);
  }));
}

void M4StagePerformerAnim::Describe(engine::Type<M4StagePerformerAnim>& type) {
  type.Field("m_Animation", &M4StagePerformerAnim::m_Animation);
  type.Field("m_StagePeople", &M4StagePerformerAnim::m_StagePeople);
  type.Field("m_GoMainPanelBtn", &M4StagePerformerAnim::m_GoMainPanelBtn);
  // Handlers are bound by these strings, so a renamed clip event needs its string changed too.
  type.Handler("KeyCallPauseAnimS6136", &M4StagePerformerAnim::KeyCallPauseAnimS6136);
  type.Handler("KeyCallPauseAnimS6137", &M4StagePerformerAnim::KeyCallPauseAnimS6137);
  type.Handler("KeyCallAnimEnd", &M4StagePerformerAnim::KeyCallAnimEnd);
  type.Handler("SayS6139", &M4StagePerformerAnim::SayS6139);
  type.Handler("SayS6140", &M4StagePerformerAnim::SayS6140);
  type.Handler("HideStagePeople", &M4StagePerformerAnim::HideStagePeople);
  type.Handler("ResumeAnim", &M4StagePerformerAnim::ResumeAnim);
}

// A speed of 0 holds the clip on its frame without rewinding it. Only ResumeAnim sets it going
// again, so the paragraph's callback must reach it.
void M4StagePerformerAnim::PauseFor(const std::string& paragraph) {
  m_Animation->speed = 0;
  script::Say(this, paragraph, [this] { ResumeAnim(); });
}

void M4StagePerformerAnim::ResumeAnim() { m_Animation->speed = 1; }

void M4StagePerformerAnim::KeyCallAnimEnd() {
  script::Say(this, "S6138", [this] { SayS6139(); });
}

// The closing chain runs S6138, a beat of 0.3 seconds, S6139, another beat, S6140 and S6141, and
// then shows the button.
void M4StagePerformerAnim::SayS6139() {
  Invoke(kBeat, GameFactory::Ahead([this] { script::Say(this, "S6139", [this] { SayS6140(); }); }));
}

void M4StagePerformerAnim::SayS6140() {
  Invoke(kBeat, GameFactory::Ahead([this] {
           SoundManager::Instance()->PlayBGMAsync(SoundName::escape, false);
           // The shake loops until StopShake, so it lasts exactly as long as S6140 takes to be
           // read.
           UIRoot::Instance()->DoShakeLoop();
           script::Say(this, "S6140", [this] {
             HideStagePeople();
             UIRoot::Instance()->StopShake();
           });
         }));
}

void M4StagePerformerAnim::HideStagePeople() {
  m_StagePeople->SetActive(false);
  script::Say(this, "S6141", [this] { m_GoMainPanelBtn->SetActive(true); });
}
