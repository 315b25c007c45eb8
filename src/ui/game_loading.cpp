/*
 * Runs a timed loading screen: fade in, count down while the bar fills, run the caller's work near
 * the end, fade out, then run the closing action. ShowLoading stores both actions and starts the
 * fade; its completion sets m_IsLoading, which lets Update drive the countdown. Update ends by
 * calling Hide, which clears the flag again. Each action is emptied as it is called, so it runs at
 * most once per request.
 */
#include "ui/game_loading.h"

#include "engine/scene/types.h"
#include "ui/the_one.h"
#include "ui/widgets/progress_bar.h"

namespace {

constexpr float kFadeInSeconds = 0.5F;
constexpr float kFadeOutSeconds = 0.3F;
constexpr float kWorkShare = 0.15F;  // of the time, left when the caller's work starts
// RandomInt leaves out its upper bound, so the text ids run from Tips1001 to Tips1005.
constexpr int kFirstTip = 1001;
constexpr int kTipCount = 5;

}  // namespace

void GameLoading::Describe(engine::Type<GameLoading>& type) {
  type.Field("m_Car", &GameLoading::m_Car);
  type.Field("m_TotalLoadingTime", &GameLoading::m_TotalLoadingTime);
}

GameLoading* GameLoading::Instance() { return TheOne<GameLoading>(); }

void GameLoading::Awake() { TheOne<GameLoading>() = this; }

void GameLoading::Start() {
  m_CanvasGroup = Get<engine::CanvasGroup>();
  m_ProgressBar = node()->Find("ProgressBar")->Get<ProgressBar>();
  m_TextPoint = node()->Find("Text")->Get<engine::Text>();
}

void GameLoading::ShowLoading(engine::Action begin, engine::Action end) {
  // A screen that is still up starts over, or its fade-out would uncover the new caller's work.
  engine::tween::Kill(m_CanvasGroup);
  // Stops Update during the new fade-in; otherwise the old countdown could run the new caller's
  // work before the screen covers it.
  m_IsLoading = false;

  m_ProgressBar->SetValue(0);
  // Replaces whatever an interrupted request had left, so its actions that have not run yet are
  // dropped.
  m_BeginCall = std::move(begin);
  m_EndCall = std::move(end);
  m_CanvasGroup->blocksRaycasts = true;
  m_TextPoint->SetTextId("Tips" + std::to_string(kFirstTip + engine::RandomInt(0, kTipCount)));
  engine::tween::Fade(m_CanvasGroup, 1, kFadeInSeconds).OnComplete([this] {
    m_IsLoading = true;
    m_NowLoadingTime = m_TotalLoadingTime;
    m_ProgressBar->node()->SetActive(true);
  });
}

void GameLoading::Update() {
  if (!m_IsLoading) return;
  m_NowLoadingTime = std::max(0.0F, m_NowLoadingTime - engine::DeltaTime());
  // m_TotalLoadingTime is the divisor and must be above zero. With 3 seconds in total and 0.75
  // left, the bar stands at 0.75.
  m_ProgressBar->SetValue(1 - m_NowLoadingTime / m_TotalLoadingTime);
  // With the default 3 seconds the work starts once less than 0.45 is left. A long frame that
  // jumps straight to 0 still runs it here, before Hide.
  if (m_NowLoadingTime < m_TotalLoadingTime * kWorkShare) engine::Call(std::exchange(m_BeginCall, {}));
  // The flag is tested again because the work may itself call ShowLoading, which clears it; hiding
  // then would fade out the new request.
  if (m_IsLoading && m_NowLoadingTime == 0) Hide();
}

void GameLoading::Hide() {
  m_IsLoading = false;
  engine::tween::Fade(m_CanvasGroup, 0, kFadeOutSeconds).OnComplete([this] {
    // Input stays blocked until the fade-out is over, so no tap reaches the screen below while it
    // is still partly covered.
    m_CanvasGroup->blocksRaycasts = false;
    // The action is moved out before it runs, so it can call ShowLoading and store a new one.
    engine::Call(std::exchange(m_EndCall, {}));
  });
}
