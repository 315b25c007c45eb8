#pragma once

#include <vector>

#include "engine/engine.h"

// A flip book that can be paused and reversed, and sizes its image to each frame.
class UIImageAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<UIImageAnimation>& type);

  void OnConstructed() override;
  void Start() override;
  void Update() override;

  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
  void Play();
  void play() { Play(); }
  void playByDelayTime(float seconds);
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();
  void SetSprite(int frame);
  // Runs once, at the next end.
  void setEndCallBack(engine::Action callback) { m_EndCallBack = std::move(callback); }

  engine::Ref<engine::Image> ImageSource;
  std::vector<engine::SpritePtr> SpriteFrames;
  float FPS = 5;
  bool AutoPlay = false;
  int LoopTime = 1;  // -1 for ever
  engine::Event m_EventTrigger;
  bool IsPlaying = false;
  bool Foward = true;

 private:
  engine::Action m_EndCallBack;
  int mCurFrame = 0;
  float mDelta = 0;
  int tempLoopTime = 0;
};
