/*
 * Takes the player into the detective room through a fade to black, or to the opening narrative
 * when no mission is behind them and it has not been seen. ShowPanel makes that choice; GoNext is
 * the direct way in. GoDetectivePanel clears windows and mission once the screen is black, and
 * RevealHub opens the room and fades back. The caption travels in m_StrText from ShowPanel to the
 * next GoDetectivePanel, which uses it up.
 */
#include "ui/init_panel.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/detective_room_panel.h"
#include "missions/mission_manager.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/the_one.h"
#include "ui/ui_root.h"
#include "ui/window_manager.h"

namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr float kCaptionFadeSeconds = 1.5F;
constexpr float kFirstFadeSeconds = 1;
constexpr engine::Seconds kPauseInBlack{0.1F};
constexpr int kNarrativeLevel = 2;

}  // namespace

void InitPanel::Describe(engine::Type<InitPanel>& type) {
  type.Field("m_DetectivePanel", &InitPanel::m_DetectivePanel);
  type.Field("m_StartM1Panel", &InitPanel::m_StartM1Panel);
}

InitPanel* InitPanel::Instance() { return TheOne<InitPanel>(); }

void InitPanel::Awake() { TheOne<InitPanel>() = this; }

void InitPanel::ShowPanel(engine::Action call, const std::string& text) {
  m_StrText = text;
  // Either condition is enough to skip the narrative: a last mission other than 0, or the
  // narrative already marked as seen.
  if (GameDataManager::LastMission() != 0 || GameDataManager::IsNarrativeOk()) return GoNext(std::move(call));

  GameAnalysis::SetUserLevel(kNarrativeLevel);
  UIRoot::Instance()->ShowBlackEx(kFirstFadeSeconds, Guard([this, call] {
                                    // Everything up to HideBlackEx happens while the screen is
                                    // black, so the change from windows to narrative is not seen.
                                    WindowManager::Instance()->CloseAllWindow();
                                    SoundManager::Instance()->PlayBGMAsync(SoundName::M1M2Narrative, false);
                                    m_StartM1Panel->SetActive(true);
                                    UIRoot::Instance()->HideBlackEx(kFadeSeconds);
                                    engine::Call(call);
                                  }));
}

void InitPanel::GoNext(engine::Action call) {
  // With this flag off, the guide judges the first case by LastMission instead of by the running
  // mission.
  GameDataManager::Instance().isCaseBackGame = false;
  // The narrative can only be on screen before the first case; there it stays until the black covers it.
  if (GameDataManager::LastMission() != 0) m_StartM1Panel->SetActive(false);
  GoDetectivePanel(Guard([this, call] {
    m_StartM1Panel->SetActive(false);
    engine::Call(call);
  }));
}

void InitPanel::GoDetectivePanel(engine::Action call) {
  UIRoot* root = UIRoot::Instance();
  // Taking the caption out leaves the member empty, so a later trip without text gets the short,
  // plain fade.
  const std::string caption = std::exchange(m_StrText, {});
  // The same time serves both fades. Without a caption the trip takes 0.5 + 0.1 + 0.5 = 1.1
  // seconds; with one, 1.5 + 0.1 + 1.5 = 3.1.
  const float seconds = caption.empty() ? kFadeSeconds : kCaptionFadeSeconds;
  if (!caption.empty()) {
    root->m_LoadText->SetText(caption);
    root->ShowBlack(true);
  }
  root->ShowBlackEx(seconds, Guard([this, seconds, call] {
                      UIRoot::Instance()->HideBlack(true);
                      WindowManager::Instance()->CloseAllWindow();
                      MissionManager::Instance().CloseMissionNow();
                      // This only schedules the reveal, so `call` on the next line runs first,
                      // while the screen is still black.
                      Invoke(kPauseInBlack, [this, seconds] { RevealHub(seconds); });
                      engine::Call(call);
                    }));
}

void InitPanel::RevealHub(float seconds) {
  // The room is opened before the black lifts, but GoProcess waits until the fade is over, so its
  // steps do not start unseen.
  m_DetectivePanel->Open();
  UIRoot::Instance()->HideBlackEx(seconds, Guard([this] { m_DetectivePanel->GoProcess(); }));
}
