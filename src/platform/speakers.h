#pragma once

#include "platform/audio.h"

namespace platform {

// The sound device, opened when the first sound plays. Without one, everything works and nothing is heard.
class Speakers final : public Audio {
 public:
  Speakers();
  ~Speakers() override;

  void PlayMusic(const std::shared_ptr<const Sound>& sound, bool loop) override;
  void StopMusic() override;
  void PauseMusic(bool paused) override;
  bool IsMusicPlaying() const override;
  void SetMusicVolume(float volume) override;
  void SetMusicPitch(float pitch) override;

  void PlayEffect(const std::shared_ptr<const Sound>& sound, bool loop = false) override;
  void StopEffects() override;
  void SetEffectVolume(float volume) override;
  void SetEffectPitch(float pitch) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
