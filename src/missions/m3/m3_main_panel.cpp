/*
 * Runs the hospital forecourt, from the opening narrative to the fall and its aftermath. On a
 * first visit control passes from Open through the narrative to OpenChat, then to M3StartAnim, and
 * comes back in AfterTheFall. Saved keys let later visits skip the steps already done, and
 * Complete uses them to show what has been unlocked.
 */
#include "missions/m3/m3_main_panel.h"

#include "core/mission_name.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "missions/mission_roots.h"
#include "missions/script.h"
#include "ui/sound_manager.h"
#include "ui/windows/window_appraise.h"

namespace {

constexpr const char* kNarrativeKey = "M3NarrativePanel";
constexpr const char* kFallenKey = "M3ShowGoDieGirl";
constexpr const char* kFallChat = "S6103";

}  // namespace

void M3StartAnim::Describe(engine::Type<M3StartAnim>& type) {
  type.Field("m_Animation", &M3StartAnim::m_Animation);
  type.Field("m_ShowObj", &M3StartAnim::m_ShowObj);
  type.Handler("AnimationFinish", &M3StartAnim::AnimationFinish);
}

// Keeps `action` for Finish, so it runs after the clip and the paragraph S6103, not when the clip
// ends.
void M3StartAnim::Playnim(engine::Action action) {
  m_Animation->node()->SetActive(true);
  m_Animation->Play();
  m_Action = std::move(action);
  SoundManager::Instance()->PlayBGMAsync(SoundName::dierole_s, true);
}

void M3StartAnim::AnimationFinish() {
  m_Animation->node()->SetActive(false);
  // Seen already when the game was stopped just as it ended.
  if (script::Seen(kFallChat)) return Finish();
  script::Say(this, kFallChat, [this] { Finish(); });
}

void M3StartAnim::Finish() {
  m_ShowObj->SetActive(true);
  // Marked before the action runs, because M3MainPanel::Complete looks up this key to show
  // m_ShowGoDieGirl.
  script::MarkDone(kFallenKey);
  engine::Call(m_Action);
}

void M3MainPanel::Describe(engine::Type<M3MainPanel>& type) {
  type.Base<M3PanleBase>();
  type.Field("m_StartAnim", &M3MainPanel::m_StartAnim);
  type.Field("m_ShowGoDieGirl", &M3MainPanel::m_ShowGoDieGirl);
  type.Field("m_ShowGoRoom", &M3MainPanel::m_ShowGoRoom);
  type.Field("m_NarrativePanel", &M3MainPanel::m_NarrativePanel);
  type.Field("m_Rain", &M3MainPanel::m_Rain);
  type.Field("m_Dawn", &M3MainPanel::m_Dawn);
}

void M3MainPanel::Open() {
  MarkOpen();
  ShowTipRedIcon();
  // Reads the rain node of Mission3, not this panel's field of the same name: while that rain is
  // active the dawn is hidden, otherwise it is shown. The panel must therefore sit below a
  // Mission3 in the scene.
  m_Dawn->SetActive(!node()->GetInParent<Mission3>()->m_Rain->ActiveSelf());
  if (script::Done(kNarrativeKey)) {
    m_NarrativePanel->node()->SetActive(false);
    return OpenChat();
  }
  SoundManager::Instance()->PlayBGMAsync(SoundName::M3Narrative_s, false);
  m_NarrativePanel->Play(
      kNarrativeKey, "M3开场动画", [this] { m_Rain->SetActive(true); }, [this] { OpenChat(); });
}

void M3MainPanel::Complete() {
  M3PanleBase::Complete();
  // A key that is not done leaves its node untouched here instead of hiding it.
  if (script::Done(kFallenKey)) m_ShowGoDieGirl->SetActive(true);
  if (script::Done("M3ShowGoRoom")) m_ShowGoRoom->SetActive(true);
}

void M3MainPanel::OpenChat() {
  // An empty id or a paragraph already seen means there is no fall to play, and just the rain and
  // music below are started.
  if (!m_OpenChatID.empty() && !script::Seen(m_OpenChatID)) {
    script::SayUnsaved(this, m_OpenChatID, [this] { m_StartAnim->Playnim(Guard([this] { AfterTheFall(); })); });
  }
  // Outside the callback above, so rain and music do not wait for the paragraph or the fall.
  m_Rain->SetActive(true);
  SoundManager::Instance()->PlayBGM2Async(SoundName::M3DownLow);
  PlayCaseBgm(static_cast<int>(MissionName::Mission3), kFallenKey);
}

void M3MainPanel::AfterTheFall() {
  SaveAndComplete();
  // Only now, so that a game stopped before the fall starts again from the door.
  GameDataManager::SaveWatchChatData(m_OpenChatID);
  if (!GameDataManager::IsAppraise()) Window_Appraise::OpenWindow();
}
