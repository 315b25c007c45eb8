#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform {

// Plays nothing and remembers what it was asked: for a machine without sound, for tests and for the driver.
class NullAudio final : public Audio {
 public:
  void PlayMusic(const std::shared_ptr<const Sound>& sound, bool loop) override {
    music = sound ? sound->name : "";
    music_loops = loop;
    music_paused = false;
    ++music_starts;
  }
  void StopMusic() override { music.clear(); }
  void PauseMusic(bool paused) override { music_paused = paused; }
  bool IsMusicPlaying() const override { return !music.empty() && !music_paused; }
  void SetMusicVolume(float) override {}
  void SetMusicPitch(float pitch) override { music_pitch = pitch; }

  void PlayEffect(const std::shared_ptr<const Sound>& sound, bool /*loop*/ = false) override {
    if (effects.size() == kRememberedEffects) effects.erase(effects.begin());
    if (sound) effects.push_back(sound->name);
  }
  void StopEffects() override {}
  void SetEffectVolume(float) override {}
  void SetEffectPitch(float pitch) override { effect_pitch = pitch; }

  static constexpr std::size_t kRememberedEffects = 256;

  std::string music;  // empty when stopped
  bool music_loops = false;
  bool music_paused = false;
  int music_starts = 0;
  float music_pitch = 1;
  float effect_pitch = 1;
  std::vector<std::string> effects;  // the newest last
};

}  // namespace platform
