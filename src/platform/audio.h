#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct Sound {
  std::string name;
  std::function<std::string()> read;  // Ogg Vorbis; empty when unreadable
};

// One streamed piece of music and any number of effects. An unreadable sound is logged and skipped.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual void PlayMusic(const std::shared_ptr<const Sound>& sound, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void PauseMusic(bool paused) = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
  // A pitch of 2 plays twice as fast, an octave up; 0 or less is silent.
  virtual void SetMusicPitch(float pitch) = 0;

  virtual void PlayEffect(const std::shared_ptr<const Sound>& sound, bool loop = false) = 0;
  virtual void StopEffects() = 0;
  virtual void SetEffectVolume(float volume) = 0;
  virtual void SetEffectPitch(float pitch) = 0;
};

}  // namespace platform
