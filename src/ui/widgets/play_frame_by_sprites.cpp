/*
 * Plays a list of sprites on an image as a coroutine. Play restarts the routine from the first
 * frame, and Stop cancels it and puts the first sprite back. A run that uses up its passes
 * finishes in End, which can hide or destroy the node. Starting and stopping both go by the name
 * in kRoutine, so they must keep using the same one.
 */
#include "ui/widgets/play_frame_by_sprites.h"

#include "engine/scene/types.h"

namespace {

constexpr const char* kRoutine = "AnimStart";

}  // namespace

std::span<const std::string_view> EnumNames(PlayFrameType) {
  static constexpr std::string_view kNames[] = {"Forward", "PingPong"};
  return kNames;
}

std::span<const std::string_view> EnumNames(PlayFrameEndType) {
  static constexpr std::string_view kNames[] = {"None", "Disable", "Destroy"};
  return kNames;
}

void PlayFrameBySprites::Describe(engine::Type<PlayFrameBySprites>& type) {
  type.Field("m_MyImage", &PlayFrameBySprites::m_MyImage);
  type.Field("m_SpriteList", &PlayFrameBySprites::m_SpriteList);
  type.Field("m_PlayType", &PlayFrameBySprites::m_PlayType);
  type.Field("m_EndType", &PlayFrameBySprites::m_EndType);
  type.Field("m_PlaySpd", &PlayFrameBySprites::m_PlaySpd);
  type.Field("m_PlayOnEnable", &PlayFrameBySprites::m_PlayOnEnable);
  type.Field("m_Delay", &PlayFrameBySprites::m_Delay);
  type.Field("m_RepeatTime", &PlayFrameBySprites::m_RepeatTime);
  type.Handler("Play", &PlayFrameBySprites::Play);
  type.Handler("Stop", &PlayFrameBySprites::Stop);
}

void PlayFrameBySprites::OnEnable() {
  if (m_PlayOnEnable) Play();
}

void PlayFrameBySprites::Play() {
  if (!m_MyImage) m_MyImage = Get<engine::Image>();
  // An earlier run ends here first, so that two routines do not step the same image.
  Component::Stop(kRoutine);
  if (!m_SpriteList.empty()) StartRoutine(kRoutine, AnimStart());
}

void PlayFrameBySprites::Stop() {
  Component::Stop(kRoutine);
  if (m_MyImage && !m_SpriteList.empty()) m_MyImage->sprite = m_SpriteList.front();
}

void PlayFrameBySprites::End() {
  if (m_EndType == PlayFrameEndType::Destroy) engine::Destroy(node());
  if (m_EndType == PlayFrameEndType::Disable) node()->SetActive(false);
}

engine::Routine PlayFrameBySprites::AnimStart() {
  if (m_Delay > 0) {
    m_MyImage->SetEnabled(false);
    co_await engine::Seconds{m_Delay};
    m_MyImage->SetEnabled(true);
  }
  const int count = static_cast<int>(m_SpriteList.size());
  const bool turns = m_PlayType == PlayFrameType::PingPong;
  // A negative count never reaches 0, so the loop then runs until the routine is stopped. A count
  // of 0 shows no frame and goes straight to End.
  int passesLeft = turns || m_PlayType == PlayFrameType::Forward ? m_RepeatTime : 0;
  int index = 0;
  int step = 1;
  while (passesLeft != 0) {
    m_MyImage->sprite = m_SpriteList[index];
    // A pass ends at either end of the list, so there and back counts as two. With three sprites
    // PingPong shows 0, 1, 2, 1, 0: at 2 the step turns to -1 before the index moves, and neither
    // end is shown twice running. Forward goes from 2 to (2 + 1 + 3) % 3 = 0.
    if (index + step < 0 || index + step >= count) {
      if (passesLeft > 0) --passesLeft;
      if (turns) step = -step;
    }
    index = (index + step + count) % count;
    co_await engine::Seconds{m_PlaySpd};
  }
  End();
}
