#include "platform/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 16;
constexpr int kForEver = -1;
constexpr int kAnyChannel = -1;

using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

int ToMixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME); }

std::string BytesOf(const Sound& sound) { return sound.read ? sound.read() : std::string(); }

SDL_RWops* Stream(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

void ReportUnreadable(const Sound& sound) { LogError("Cannot play the sound " + sound.name + ": " + Mix_GetError()); }

}  // namespace

struct Speakers::State {
  bool Open() {
    if (!open) {
      open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
      if (*open) {
        Mix_AllocateChannels(kEffectChannels);
        ApplyVolumes();
      } else {
        LogWarning(std::string("Playing without sound: ") + SDL_GetError());
      }
    }
    return *open;
  }

  bool IsOpen() const { return open.value_or(false); }

  void ApplyVolumes() const {
    if (!IsOpen()) return;
    Mix_VolumeMusic(music_volume);
    Mix_Volume(kAnyChannel, effect_volume);
  }

  std::optional<bool> open;  // unset until the device has been tried
  std::string music_bytes;   // decoded bit by bit as it plays
  Music music{nullptr, Mix_FreeMusic};
  bool music_started = false;
  bool music_paused = false;
  std::map<std::string, Chunk> effects;
  int music_volume = MIX_MAX_VOLUME;
  int effect_volume = MIX_MAX_VOLUME;
};

Speakers::Speakers() : state_(std::make_unique<State>()) {}

Speakers::~Speakers() {
  StopMusic();
  state_->effects.clear();
  if (state_->IsOpen()) Mix_CloseAudio();
  if (state_->open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::PlayMusic(const std::shared_ptr<const Sound>& sound, bool loop) {
  StopMusic();
  if (!sound) return;
  state_->music_started = true;
  state_->music_paused = false;
  if (!state_->Open()) return;
  state_->music_bytes = BytesOf(*sound);
  state_->music.reset(Mix_LoadMUSType_RW(Stream(state_->music_bytes), MUS_OGG, SDL_TRUE));
  if (!state_->music || Mix_PlayMusic(state_->music.get(), loop ? kForEver : 1) != 0) ReportUnreadable(*sound);
  Mix_ResumeMusic();
}

void Speakers::StopMusic() {
  state_->music.reset();
  state_->music_started = false;
}

void Speakers::PauseMusic(bool paused) {
  state_->music_paused = paused;
  if (state_->IsOpen()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Speakers::IsMusicPlaying() const {
  return state_->music_started && !state_->music_paused && (!state_->IsOpen() || Mix_PlayingMusic());
}

void Speakers::SetMusicVolume(float volume) {
  state_->music_volume = ToMixerVolume(volume);
  state_->ApplyVolumes();
}

void Speakers::PlayEffect(const std::shared_ptr<const Sound>& sound, bool loop) {
  if (!sound || !state_->Open()) return;
  const auto [entry, is_new] = state_->effects.try_emplace(sound->name, nullptr, Mix_FreeChunk);
  Chunk& chunk = entry->second;
  if (is_new) {
    const std::string bytes = BytesOf(*sound);
    chunk.reset(Mix_LoadWAV_RW(Stream(bytes), SDL_TRUE));
    if (!chunk) ReportUnreadable(*sound);
  }
  if (chunk) Mix_PlayChannel(kAnyChannel, chunk.get(), loop ? kForEver : 0);
}

void Speakers::StopEffects() {
  if (state_->IsOpen()) Mix_HaltChannel(kAnyChannel);
}

void Speakers::SetEffectVolume(float volume) {
  state_->effect_volume = ToMixerVolume(volume);
  state_->ApplyVolumes();
}

}  // namespace platform
