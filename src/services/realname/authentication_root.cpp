/*
 * Sets up the canvas behind the verification windows and the short messages that float over it.
 * Awake fits the canvas to the screen's orientation, and SetBackground sets both how dark the mask
 * is and whether it takes hits. A toast is made under the flow's root by Show, takes its text and
 * size in Start, and is destroyed when its tween ends.
 */
#include "services/realname/authentication_root.h"

#include "engine/scene/types.h"
#include "services/realname/authentication_flow.h"
#include "services/service_window.h"

namespace {

constexpr engine::Vec2 kLandscape{1136, 640};
constexpr engine::Vec2 kPortrait{640, 1136};
constexpr float kToastMargin = 50;
constexpr float kToastTop = 200;
constexpr float kToastSeconds = 3;
constexpr float kToastFadeStart = 1;

}  // namespace

void AuthenticationRoot::Describe(engine::Type<AuthenticationRoot>& type) {
  type.Field("maskBg", &AuthenticationRoot::maskBg);
  type.Field("_eventSystem", &AuthenticationRoot::_eventSystem);
}

void AuthenticationRoot::Awake() {
  auto* canvas = Get<engine::Canvas>();
  if (!canvas) return;
  // A square screen counts as portrait.
  const bool landscape = engine::ScreenSize().x > engine::ScreenSize().y;
  canvas->referenceResolution = landscape ? kLandscape : kPortrait;
  canvas->match = landscape ? 1 : 0;
}

void AuthenticationRoot::Update() {
  if (_eventSystem->ActiveSelf() && 1 + engine::ActiveEventSystems() > 1) _eventSystem->SetActive(false);
}

void AuthenticationRoot::SetBackground(float alpha) {
  maskBg->color = {0, 0, 0, alpha};
  // A clear root may stay up while the game is played.
  maskBg->hit = alpha > 0;
}

void AuthenticationToast::Describe(engine::Type<AuthenticationToast>& type) {
  type.Field("m_Bg", &AuthenticationToast::m_Bg);
  type.Field("m_Text", &AuthenticationToast::m_Text);
}

void AuthenticationToast::Show(const std::string& message) {
  // Start reads message_, which is filled in only after the prefab is made, so Start must not run
  // inside MakePrefab.
  MakePrefab<AuthenticationToast>("FloatingToast", Authentication_Flow::RootTransform())->message_ = message;
}

void AuthenticationToast::Start() {
  namespace tween = engine::tween;
  m_Text->SetText(message_);
  // Measured after SetText, because the preferred size depends on the text.
  node()->size = {m_Text->PreferredWidth() + kToastMargin, m_Text->PreferredHeight() + kToastMargin};
  // The rise takes 3 seconds. Both fades start at second 1 and last 3 - 1 = 2, so they end
  // together with it.
  tween::Sequence(this)
      .Append(tween::LocalMoveY(node(), kToastTop, kToastSeconds))
      .Insert(kToastFadeStart, tween::Fade(m_Bg, 0, kToastSeconds - kToastFadeStart))
      .Insert(kToastFadeStart, tween::Fade(m_Text, 0, kToastSeconds - kToastFadeStart))
      .OnComplete([this] { engine::Destroy(node()); });
}
