/*
 * Plays the intro pages as a chain of timed fades. The text page fades in, waits, fades out and
 * opens the logo page, which does the same with a shine in the middle and then opens the start
 * window. Each step begins from the completion of the one before, so a step that never completes
 * stops the chain.
 */
#include "ui/windows/transitions.h"

#include "engine/scene/types.h"
#include "game/game_manager.h"
#include "sdk/platform_flags.h"
#include "ui/windows/window_start.h"

namespace tween = engine::tween;

namespace {

constexpr float kFadeInSeconds = 2;
constexpr float kReadSeconds = 1;
constexpr float kShineSeconds = 0.8F;
constexpr float kFadeOutSeconds = 1;

}  // namespace

void CnTxtTransition::Describe(engine::Type<CnTxtTransition>& type) {
  type.Base<WindowBase>();
  type.Field("m_Text", &CnTxtTransition::m_Text);
}

// Takes about 4 seconds in all: 2 to fade in, 1 to read and 1 to fade out.
void CnTxtTransition::Start() {
  tween::Fade(m_Text, 1, kFadeInSeconds).OnComplete([this] {
    Invoke(engine::Seconds{kReadSeconds},
           [this] { tween::Fade(m_Text, 0, kFadeOutSeconds).OnComplete([] { LogoTransition::OpenWindow(); }); });
  });
}

void LogoTransition::Describe(engine::Type<LogoTransition>& type) {
  type.Base<WindowBase>();
  type.Field("m_shiny", &LogoTransition::m_shiny);
  type.Field("m_TapTapImg", &LogoTransition::m_TapTapImg);
}

void LogoTransition::Start() {
  // In other channels the image keeps whatever state its template gave it.
  if (GameManager::Instance().m_GameChannel == GameChannel::TapTap_Free) {
    m_TapTapImg->SetActive(!Q_SDK::Platform::IsiOS());
  }
  // Looked up by name, so the child node in the template has to stay called "Image".
  m_LogoImage = node()->Find("Image")->Get<engine::Image>();
  // Runs 2 + 0.8 + 1 = 3.8 seconds. The shine moves the material's _Location value to 1 at an even
  // speed.
  tween::Sequence(this)
      .Append(tween::Fade(m_LogoImage, 1, kFadeInSeconds))
      .Append(tween::Value(m_shiny, "_Location", 1, kShineSeconds).SetEase(engine::Ease::Linear))
      .Append(tween::Fade(m_LogoImage, 0, kFadeOutSeconds))
      .OnComplete([] { Window_Start::OpenWindow(); });
}
