#pragma once

#include <vector>

#include "engine/engine.h"

enum class PlayFrameType { Forward, PingPong };
enum class PlayFrameEndType { None, Disable, Destroy };
std::span<const std::string_view> EnumNames(PlayFrameType);
std::span<const std::string_view> EnumNames(PlayFrameEndType);

// A flip book that runs by itself while its node is active.
class PlayFrameBySprites : public engine::Component {
 public:
  static void Describe(engine::Type<PlayFrameBySprites>& type);

  void OnEnable() override;

  void Play();
  // Goes back to the first sprite.
  void Stop();
  void End();

  engine::Ref<engine::Image> m_MyImage;
  std::vector<engine::SpritePtr> m_SpriteList;
  PlayFrameType m_PlayType = PlayFrameType::Forward;
  PlayFrameEndType m_EndType = PlayFrameEndType::None;
  float m_PlaySpd = 0;  // seconds a frame
  bool m_PlayOnEnable = true;
  float m_Delay = 0;
  int m_RepeatTime = -1;  // negative for ever

 private:
  engine::Routine AnimStart();
};
