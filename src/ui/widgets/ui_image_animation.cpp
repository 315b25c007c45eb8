/*
 * Steps through sprites with a timer in Update, so pausing only clears IsPlaying and keeps the
 * frame and the passes left. Play sets the direction to forward and refills the pass count,
 * whereas PlayReverse changes the direction alone. The last pass raises the event and then the
 * one-time callback.
 */
#include "ui/widgets/ui_image_animation.h"

#include "engine/scene/types.h"

void UIImageAnimation::Describe(engine::Type<UIImageAnimation>& type) {
  type.Field("SpriteFrames", &UIImageAnimation::SpriteFrames);
  type.Field("FPS", &UIImageAnimation::FPS);
  type.Field("AutoPlay", &UIImageAnimation::AutoPlay);
  type.Field("LoopTime", &UIImageAnimation::LoopTime);
  type.Field("m_EventTrigger", &UIImageAnimation::m_EventTrigger);
  type.Handler("Play", &UIImageAnimation::Play);
  type.Handler("Stop", &UIImageAnimation::Stop);
}

void UIImageAnimation::OnConstructed() { ImageSource = Get<engine::Image>(); }

void UIImageAnimation::Start() {
  if (AutoPlay) Play();
}

void UIImageAnimation::SetSprite(int frame) {
  if (frame < 0 || frame >= FrameCount()) return;
  ImageSource->sprite = SpriteFrames[frame];
  ImageSource->SetNativeSize();
}

void UIImageAnimation::Play() {
  SetSprite(0);
  IsPlaying = true;
  Foward = true;
  mDelta = 0;
  // Counts the passes still to come after the current one: a LoopTime of 3 gives 2, and the third
  // wrap ends the run.
  tempLoopTime = LoopTime - 1;
}

void UIImageAnimation::playByDelayTime(float seconds) {
  SetSprite(0);
  Invoke(engine::Seconds{seconds}, [this] { Play(); });
}

void UIImageAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
}

void UIImageAnimation::Stop() {
  mCurFrame = 0;
  SetSprite(0);
  IsPlaying = false;
}

void UIImageAnimation::Rewind() {
  mCurFrame = 0;
  Play();
}

void UIImageAnimation::Update() {
  if (!IsPlaying || SpriteFrames.empty()) return;
  mDelta += engine::DeltaTime();
  if (mDelta <= 1 / FPS) return;
  mDelta = 0;

  const int next = mCurFrame + (Foward ? 1 : -1);
  mCurFrame = (next + FrameCount()) % FrameCount();
  // The index differs from next only when it has wrapped. In reverse with four frames, 0 goes to
  // -1 and then to (-1 + 4) % 4 = 3.
  const bool passEnded = mCurFrame != next && LoopTime != -1;
  if (passEnded && tempLoopTime <= 0) {
    IsPlaying = false;
    mCurFrame = 0;
    m_EventTrigger.Invoke();
    // The callback is taken out before it is called, so it can set a new one for the next run.
    engine::Call(std::exchange(m_EndCallBack, {}));
    return;
  }
  if (passEnded) --tempLoopTime;
  SetSprite(mCurFrame);
}
