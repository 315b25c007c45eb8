#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/bundles/assets.h"
#include "engine/scene/component.h"
#include "ui/sound_name.h"

// One piece of music and any number of effects. Every request to play is dropped while sound is switched off.
class SoundManager : public engine::Component {
 public:
  static SoundManager* Instance();
  static void PlayClick();

  void Init();

  // A track that is already playing goes on undisturbed.
  void PlayBGM(SoundName name, bool loop);
  void PlayBGM(const std::string& name, bool loop);
  void PlayBGMAsync(SoundName name, bool loop);
  // Resumes the last track.
  void PlayBGM();
  void PauseBGM();
  void StopBGM();
  // Switches the setting, and pauses or resumes the music with it.
  void ToggleSound();

  // The office's five records.
  void PlayDetectiveBGM();
  void PlayNextDetectiveBGM();
  void LoadDetectiveBGM();

  void PlayEffect(SoundName name);
  void PlayEffect(const std::string& name);
  void PlayClickEffect();
  // Both the music and the effects.
  void SetPitch(float pitch);

  // The second music channel is silent.
  void PlayBGM2Async(SoundName /*name*/) {}
  void PlayBGM2(const std::string& /*name*/) {}
  void PlayBGM2() {}
  void PauseBGM2() {}
  void StopBGM2() {}

  std::string m_NowPlayBgName;
  int detectiveIndex = 0;  // 1 to 5 once a record has played

 private:
  using Cache = std::map<std::string, engine::SoundPtr>;

  static engine::SoundPtr Load(Cache& cache, const std::string& name);
  void LoadMusicAsync(SoundName name, engine::Action then);
  void PlayMusic(const std::string& name, bool loop);

  Cache m_ACDic;
  Cache m_ACEffectDic;
  std::mutex musicLock_;
  engine::SoundPtr track_;
  bool loop_ = true;
  bool paused_ = false;
};
