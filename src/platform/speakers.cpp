/*
 * Plays music and effects through SDL_mixer and resamples them here when their pitch is not 1.
 * Pitched music is taken from the mixer by a hook that fills the output on the audio thread, and
 * goes back to the mixer when the pitch returns to 1; pitched effects are resampled once and kept
 * by name. Settings made before the device is open wait in State. The atomics are what the audio
 * thread reads while the main thread changes them, whereas `pitched` is replaced only while the
 * hook is off.
 */
#include "platform/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <vector>

#include "platform/log.h"
#include "platform/pitched_music.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 16;
constexpr int kForEver = -1;
constexpr int kAnyChannel = -1;

using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

// Truncates after clamping: 0.5 becomes 64 of 128, and anything above 1 becomes 128.
int ToMixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME); }

std::string BytesOf(const Sound& sound) { return sound.read ? sound.read() : std::string(); }

// Reads the bytes in place, so they must outlive the stream. Music streams from music_bytes for as
// long as it plays, while an effect is decoded in full on loading and can use a local string.
SDL_RWops* Stream(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

void ReportUnreadable(const Sound& sound) { LogError("Cannot play the sound " + sound.name + ": " + Mix_GetError()); }

}  // namespace

struct Speakers::State {
  bool Open() {
    // The outcome of the first try is kept, so a missing device is warned about once and not tried
    // again.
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

  // Our own resampling needs the device as it was asked for.
  bool CanPitch() const {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The rate is left out, because PitchedMusic is told whichever rate the device runs at.
    return IsOpen() && Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS && channels == 2;
  }

  static int OutputRate() {
    int rate = 0;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    return rate;
  }

  // Runs on the audio thread while music plays at another pitch.
  static void SDLCALL FillPitched(void* data, Uint8* stream, int bytes) {
    const State& state = *static_cast<State*>(data);
    const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    // While paused, Fill is not called, so the place in the track stands still.
    if (state.music_paused) {
      std::ranges::fill(out, 0);
    } else {
      state.pitched->Fill(out, state.music_pitch, static_cast<float>(state.music_volume) / MIX_MAX_VOLUME);
    }
  }

  // The mixer's own music hands over, from where it was, to ours, and back.
  void HookPitched(double seconds) {
    if (!CanPitch()) return;
    // Opened before the mixer's music is halted: if this fails, that music simply plays on at its
    // own pitch.
    pitched = PitchedMusic::Open(music_bytes, OutputRate(), music_loops, seconds);
    if (!pitched) return;
    Mix_HaltMusic();
    Mix_HookMusic(FillPitched, this);
  }

  void UnhookPitched() {
    if (!pitched) return;
    Mix_HookMusic(nullptr, nullptr);  // the audio thread no longer reads it once this returns
    const double seconds = pitched->Seconds();
    const bool ended = pitched->Ended();
    pitched.reset();
    // A track that has run out is not started again. The mixer counts plays of music, so 1 means
    // once.
    if (ended || !music || Mix_PlayMusic(music.get(), music_loops ? kForEver : 1) != 0) return;
    Mix_SetMusicPosition(seconds);
    // Starting the music also lifts a pause, so it has to be set again.
    if (music_paused) Mix_PauseMusic();
  }

  Chunk& PitchedEffect(const std::string& name, const Mix_Chunk& chunk) {
    const auto [entry, is_new] = pitched_effects.try_emplace(name, nullptr, Mix_FreeChunk);
    if (is_new) {
      std::vector<std::int16_t>& samples = pitched_samples[name];
      // The chunk made below points into this vector without copying it, so the samples must stay
      // put for as long as the chunk can sound. Adding other names to the map does not move them.
      samples = ResampleFrames({reinterpret_cast<const std::int16_t*>(chunk.abuf), chunk.alen / sizeof(std::int16_t)},
                               effect_pitch * static_cast<double>(kSampleRate) / OutputRate());
      entry->second.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                            static_cast<Uint32>(samples.size() * sizeof(std::int16_t))));
    }
    return entry->second;
  }

  void ApplyVolumes() const {
    if (!IsOpen()) return;
    Mix_VolumeMusic(music_volume);
    Mix_Volume(kAnyChannel, effect_volume);
  }

  std::optional<bool> open;  // unset until the device has been tried
  std::string music_bytes;   // decoded bit by bit as it plays
  Music music{nullptr, Mix_FreeMusic};
  bool music_started = false;
  std::atomic<bool> music_paused = false;
  bool music_loops = true;
  std::map<std::string, Chunk> effects;
  std::atomic<int> music_volume = MIX_MAX_VOLUME;
  int effect_volume = MIX_MAX_VOLUME;
  std::atomic<float> music_pitch = 1;
  float effect_pitch = 1;
  std::unique_ptr<PitchedMusic> pitched;  // only while the pitch is not 1
  std::map<std::string, Chunk> pitched_effects;
  std::map<std::string, std::vector<std::int16_t>> pitched_samples;
};

Speakers::Speakers() : state_(std::make_unique<State>()) {}

Speakers::~Speakers() {
  // Music and effects are released while the mixer is still open.
  StopMusic();
  state_->effects.clear();
  if (state_->IsOpen()) Mix_CloseAudio();
  if (state_->open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::PlayMusic(const std::shared_ptr<const Sound>& sound, bool loop) {
  // The old music still reads from music_bytes, so it must be gone before they are overwritten.
  StopMusic();
  if (!sound) return;
  // Set before the device is tried, so that music without a device still counts as playing.
  state_->music_started = true;
  state_->music_paused = false;
  if (!state_->Open()) return;
  state_->music_bytes = BytesOf(*sound);
  state_->music_loops = loop;
  state_->music.reset(Mix_LoadMUSType_RW(Stream(state_->music_bytes), MUS_OGG, SDL_TRUE));
  if (!state_->music || Mix_PlayMusic(state_->music.get(), loop ? kForEver : 1) != 0) ReportUnreadable(*sound);
  Mix_ResumeMusic();
  // The mixer has started the track already; HookPitched halts it and begins again from 0.
  if (state_->music && state_->music_pitch != 1) state_->HookPitched(0);
}

void Speakers::StopMusic() {
  // The hook must go first, or the audio thread could fill from music that is being destroyed.
  if (state_->pitched) Mix_HookMusic(nullptr, nullptr);
  state_->pitched.reset();
  state_->music.reset();
  state_->music_started = false;
}

void Speakers::PauseMusic(bool paused) {
  state_->music_paused = paused;
  if (state_->IsOpen()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Speakers::IsMusicPlaying() const {
  const bool sounding = state_->pitched ? !state_->pitched->Ended() : Mix_PlayingMusic() != 0;
  // Without a device, started music counts as playing until it is paused or stopped, even if it
  // does not loop.
  return state_->music_started && !state_->music_paused && (!state_->IsOpen() || sounding);
}

void Speakers::SetMusicVolume(float volume) {
  state_->music_volume = ToMixerVolume(volume);
  state_->ApplyVolumes();
}

void Speakers::SetMusicPitch(float pitch) {
  const bool was_pitched = state_->music_pitch != 1;
  state_->music_pitch = pitch;
  // Only a change to or from 1 swaps players. From 1.2 to 1.5, the audio thread picks up the new
  // value on its next fill.
  if (was_pitched == (pitch != 1) || !state_->music || !state_->IsOpen()) return;
  // The mixer counts paused music as playing, so it is handed over too and stays silent in
  // FillPitched.
  if (!was_pitched && Mix_PlayingMusic()) state_->HookPitched(Mix_GetMusicPosition(state_->music.get()));
  if (was_pitched) state_->UnhookPitched();
}

void Speakers::PlayEffect(const std::shared_ptr<const Sound>& sound, bool loop) {
  if (!sound || !state_->Open()) return;
  const auto [entry, is_new] = state_->effects.try_emplace(sound->name, nullptr, Mix_FreeChunk);
  Chunk& chunk = entry->second;
  // A sound that fails to load keeps its null entry, so it is read and reported only once.
  if (is_new) {
    const std::string bytes = BytesOf(*sound);
    chunk.reset(Mix_LoadWAV_RW(Stream(bytes), SDL_TRUE));
    if (!chunk) ReportUnreadable(*sound);
  }
  if (!chunk || state_->effect_pitch <= 0) return;
  // If the device's format rules out resampling, the effect plays at its own pitch.
  const bool pitched = state_->effect_pitch != 1 && state_->CanPitch();
  Mix_Chunk* playing = pitched ? state_->PitchedEffect(sound->name, *chunk).get() : chunk.get();
  // Channels count repeats, not plays, so 0 means once. With all channels busy, the effect is
  // dropped.
  if (playing) Mix_PlayChannel(kAnyChannel, playing, loop ? kForEver : 0);
}

void Speakers::StopEffects() {
  if (state_->IsOpen()) Mix_HaltChannel(kAnyChannel);
}

void Speakers::SetEffectVolume(float volume) {
  state_->effect_volume = ToMixerVolume(volume);
  state_->ApplyVolumes();
}

void Speakers::SetEffectPitch(float pitch) {
  if (pitch == state_->effect_pitch) return;
  state_->effect_pitch = pitch;
  // Cleared before the samples, which these chunks point into.
  state_->pitched_effects.clear();  // halts whatever of them still sounds
  state_->pitched_samples.clear();
}

}  // namespace platform
