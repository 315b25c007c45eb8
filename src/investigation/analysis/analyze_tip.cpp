/*
 * Announces a finished analysis with a tip that slides in, waits and slides out, and that opens
 * the result when clicked. Awake builds the entry once as a paused sequence, and ShowTip replays
 * it for each clue. The exit is a separate tween, so the two must be stopped by hand when one cuts
 * into the other.
 */
#include "investigation/analysis/analyze_tip.h"

#include "engine/scene/types.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/inquiry_support.h"
#include "missions/mission_manager.h"

namespace {

constexpr float kSlideSeconds = 0.25F;
constexpr float kShownSeconds = 3.5F;
constexpr float kHiddenY = -115;

engine::Ref<AnalyzeTip>& TheTip() { return engine::Global<engine::Ref<AnalyzeTip>>(); }

}  // namespace

void AnalyzeTip::Describe(engine::Type<AnalyzeTip>& type) {
  type.Field("m_ClueIcon", &AnalyzeTip::m_ClueIcon);
  type.Field("m_ClueNameText", &AnalyzeTip::m_ClueNameText);
  type.Handler("Btn_GoView", &AnalyzeTip::Btn_GoView);
}

AnalyzeTip* AnalyzeTip::Instance() { return TheTip(); }

void AnalyzeTip::OnConstructed() { TheTip() = this; }

void AnalyzeTip::Awake() {
  // The callback time counts from the start of the sequence: the tip arrives at 0.25 s, starts to
  // leave at 3.5 s and is gone at 3.75 s. Auto-kill is off because ShowTip restarts the same
  // sequence.
  m_ShowBtnTweener = engine::tween::Sequence(this)
                         .Insert(0, engine::tween::MoveY(node(), 0, kSlideSeconds))
                         .InsertCallback(kShownSeconds, [this] { SlideAway(); })
                         .SetAutoKill(false)
                         .Pause();
}

void AnalyzeTip::ShowTip(const CluePtr& clue) {
  if (Window_Analyze::IsShowing()) return;
  m_clue = clue;
  inquiry::SetPicture(m_ClueIcon, clue->ID);
  m_ClueNameText->SetText(LanguageManager::GetText(clue->NameID) + " " + LanguageManager::GetText("SYS1032"));
  // An exit still running from the last tip would pull against the new entry.
  slide_away_.Kill();
  m_ShowBtnTweener.Restart();
}

void AnalyzeTip::Btn_GoView() {
  // Stops the timed callback from starting a second exit after this one.
  m_ShowBtnTweener.Pause();
  SlideAway();
  if (m_clue && MissionManager::Instance().m_MissionNow) GameFactory::ShowCompeteAnalyze(m_clue);
}

void AnalyzeTip::SlideAway() { slide_away_ = engine::tween::MoveY(node(), kHiddenY, kSlideSeconds); }
