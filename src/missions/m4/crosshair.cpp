/*
 * Drives a two-tap aiming game on behalf of the panel that contains it. RememberBars has to come
 * before StartAiming, which puts the bars back to the remembered positions. From then on MoveBars
 * moves one bar per frame, chosen by touchCount, and PullTrigger counts the taps. Firing and the
 * retry pop hand control back through callbacks.
 */
#include "missions/m4/crosshair.h"

#include "engine/runtime.h"
#include "investigation/window_common.h"
#include "ui/sound_manager.h"

namespace {

constexpr float kBoundH = 330;
constexpr float kBoundV = 590;
// Keeps the tap that ended the dialogue from stopping the first bar.
constexpr engine::Seconds kTouchDelay{0.3F};
constexpr int kTapsToFire = 2;

// Turns a bar only after it has passed a bound, and keeps the direction in between. At 331 with a
// bound of 330, speed 420 and a frame of 0.01 s, `rising` becomes false and the result is 331 -
// 4.2 = 326.8.
float Sweep(float position, float bound, float speed, bool& rising) {
  if (position < -bound) rising = true;
  if (position > bound) rising = false;
  return position + (rising ? speed : -speed) * engine::DeltaTime();
}

}  // namespace

void Crosshair::RememberBars() {
  HVector2 = m_ImageH_Tran->position;
  VVector2 = m_ImageV_Tran->position;
}

void Crosshair::ResetBars() {
  m_ImageH_Tran->position = HVector2;
  m_ImageV_Tran->position = VVector2;
}

void Crosshair::ShowBars(bool shown) {
  m_ImageH_Tran->SetActive(shown);
  m_ImageV_Tran->SetActive(shown);
  ShowHowTo(shown);
}

void Crosshair::ShowHowTo(bool shown) {
  // The caption is optional: without a HowTo node beside the bar nothing happens.
  if (engine::Node* caption = m_ImageH_Tran->Parent()->Find("HowTo")) caption->SetActive(shown);
}

void Crosshair::StartAiming(engine::Component& owner) {
  ResetBars();
  ShowBars(true);
  touchCount = 0;
  startgame = true;
  for (M4HeadImageCollider* target : Targets()) target->Clear();
  // The first bar already sweeps during this delay, but taps are not counted. The timer is the
  // owner's, as this class is no component.
  owner.Invoke(kTouchDelay, [this] { canTouch = true; });
}

void Crosshair::StopAiming() {
  ShowHowTo(false);
  startgame = canTouch = false;
  touchCount = 0;
}

void Crosshair::MoveBars() {
  if (!startgame) return;
  if (touchCount == 0) {
    ShootSpeed = kSpeedH;
    m_ImageH_Tran->position = {0, Sweep(m_ImageH_Tran->position.y, kBoundH, ShootSpeed, isH_Up)};
  } else if (touchCount == 1) {
    ShootSpeed = kSpeedV;
    m_ImageV_Tran->position = {Sweep(m_ImageV_Tran->position.x, kBoundV, ShootSpeed, isV_Up), 0};
  }
}

bool Crosshair::PullTrigger() {
  // The first tap makes the count 1 and hands over to the vertical bar; the second makes it 2 and
  // returns true.
  if (startgame && canTouch) ++touchCount;
  return touchCount >= kTapsToFire;
}

void Crosshair::Fire(engine::Action then) {
  SoundManager::Instance()->PlayEffect(SoundName::gunShot);
  m_GunAnim->PlayAnim(std::move(then));
}

void Crosshair::OfferRetry(engine::Action retry, engine::Action skip) {
  Window_Common::CloseWindow();
  m_videoGoPop->ShowGameFiled([retry = std::move(retry), skip = std::move(skip)](bool skipped) {
    // The heads-up window returns before the chosen callback runs, whichever button was pressed.
    Window_Common::OpenWindow();
    engine::Call(skipped ? skip : retry);
  });
}
