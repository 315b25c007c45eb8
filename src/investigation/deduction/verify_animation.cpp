/*
 * Runs a three-second progress bar over the screen and calls the given action once when it is
 * full; Init must run first, as it registers the overlay that Instance returns.
 */
#include "investigation/deduction/verify_animation.h"

#include "engine/scene/types.h"
#include "ui/widgets/progress_bar.h"

namespace {

constexpr float kCheckSeconds = 3;

engine::Ref<VerifyAnimation>& TheOverlay() { return engine::Global<engine::Ref<VerifyAnimation>>(); }

}  // namespace

void VerifyAnimation::Describe(engine::Type<VerifyAnimation>& type) {
  type.Field("m_ProgressBar", &VerifyAnimation::m_ProgressBar);
}

VerifyAnimation* VerifyAnimation::Instance() { return TheOverlay(); }

void VerifyAnimation::Init() {
  TheOverlay() = this;
  node()->SetActive(false);
}

void VerifyAnimation::ShowAinmation(engine::Action endCall) {
  node()->SetActive(true);
  attackTimer = kCheckSeconds;
  m_ProgressBar->SetValue(0);
  m_EndCall = std::move(endCall);
}

void VerifyAnimation::Update() {
  attackTimer -= engine::DeltaTime();
  // With 1.5 seconds left the bar stands at 1 - 1.5 / 3 = 0.5.
  m_ProgressBar->SetValue(1 - attackTimer / kCheckSeconds);
  if (attackTimer > 0) return;
  node()->SetActive(false);
  // Emptied before the call, so an action that starts another check does not lose its new
  // callback.
  engine::Call(std::exchange(m_EndCall, {}));
}
