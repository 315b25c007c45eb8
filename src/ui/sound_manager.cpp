/*
 * Plays one music track and separate effects through the host's audio, loading clips from the
 * sounds bundle on first use. Music and effects have a cache each, filled by the same Load. Named
 * requests for music end in PlayMusic, which records the track, its loop flag and that it is not
 * paused; PlayBGM without arguments uses that record to resume or restart. The sound setting is
 * checked at the moment of playing, so a request made while it is off leaves no track to resume.
 */
#include "ui/sound_manager.h"

#include "ads/ad_manager.h"
#include "core/assets/asset_bundle_manager.h"
#include "game/game_data_manager.h"
#include "platform/host.h"
#include "platform/log.h"
#include "ui/the_one.h"

namespace {

constexpr int kRecordCount = 5;

std::string RecordName(int number) { return "zhentanshi" + std::to_string(number); }
platform::Audio& Speaker() { return platform::CurrentHost().audio; }

}  // namespace

SoundManager* SoundManager::Instance() { return TheManager<SoundManager>(); }

void SoundManager::PlayClick() { Instance()->PlayClickEffect(); }

void SoundManager::Init() {
  // Closing an ad brings the music back. If it never stopped, PlayBGM returns without touching it.
  AdManager::OnAdClose() = Guard([this] {
    platform::LogInfo("===关闭广告 播放背景音乐");
    PlayBGM();
  });
  // Fetches this clip ahead of time; the empty action means nothing is played when it arrives.
  LoadMusicAsync(SoundName::dierole_s, {});
}

engine::SoundPtr SoundManager::Load(Cache& cache, const std::string& name) {
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  auto clip = AssetBundleManager::Instance().LoadAsset<engine::Sound>(AssetBundleNames::sounds, name);
  // A failed load is not cached, so the next request for that name tries the bundle again.
  if (clip) cache.emplace(name, clip);
  return clip;
}

void SoundManager::LoadMusicAsync(SoundName name, engine::Action then) {
  AssetBundleManager::Instance().LoadAssetAsync<engine::Sound>(AssetBundleNames::sounds, ToString(name),
                                                               Guard([this, name, then](const engine::SoundPtr& clip) {
                                                                 // On a failed load `then` never runs, so the current
                                                                 // music simply goes on.
                                                                 if (!clip) return;
                                                                 const std::scoped_lock lock(musicLock_);
                                                                 m_ACDic.emplace(ToString(name), clip);
                                                                 // `then` runs with musicLock_ held, and std::mutex
                                                                 // is not recursive, so the action must not start
                                                                 // anything that locks it again.
                                                                 engine::Call(then);
                                                               }));
}

void SoundManager::PlayMusic(const std::string& name, bool loop) {
  if (!GameDataManager::IsOpenSound()) return;
  const engine::SoundPtr clip = Load(m_ACDic, name);
  // A missing clip leaves the current track alone. If the same clip is already playing, the new
  // `loop` value is ignored as well.
  if (!clip || (clip == track_ && !paused_ && Speaker().IsMusicPlaying())) return;
  m_NowPlayBgName = name;
  track_ = clip;
  loop_ = loop;
  paused_ = false;
  Speaker().PlayMusic(track_, loop_);
}

void SoundManager::PlayBGM(SoundName name, bool loop) { PlayMusic(ToString(name), loop); }

void SoundManager::SetPitch(float pitch) {
  Speaker().SetMusicPitch(pitch);
  Speaker().SetEffectPitch(pitch);
}

void SoundManager::PlayBGM(const std::string& name, bool loop) {
  platform::LogInfo("PlayBGM--->" + name);
  PlayMusic(name, loop);
}

void SoundManager::PlayBGMAsync(SoundName name, bool loop) {
  if (name == SoundName::none || !GameDataManager::IsOpenSound()) return;
  if (m_ACDic.contains(ToString(name))) {
    PlayBGM(name, loop);
  } else {
    // The setting is checked again in PlayMusic when the clip arrives, so switching sound off
    // during the load cancels the start.
    LoadMusicAsync(name, [this, name, loop] { PlayBGM(ToString(name), loop); });
  }
}

void SoundManager::PlayBGM() {
  if (!GameDataManager::IsOpenSound() || (!paused_ && Speaker().IsMusicPlaying())) return;
  platform::LogInfo("播放游戏背景声音");
  // A paused track continues where it was. Otherwise the last track, if there is one, is started
  // again, which also covers music ended by StopBGM.
  if (std::exchange(paused_, false)) {
    Speaker().PauseMusic(false);
  } else if (track_) {
    Speaker().PlayMusic(track_, loop_);
  }
}

void SoundManager::PauseBGM() {
  platform::LogInfo("===暂停游戏背景声音");
  if (!Speaker().IsMusicPlaying()) return;
  // Set only when music was really playing, so a later PlayBGM does not try to resume something
  // that was never paused.
  paused_ = true;
  Speaker().PauseMusic(true);
}

void SoundManager::StopBGM() {
  // track_ is kept, so PlayBGM without arguments can start the same track again.
  paused_ = false;
  Speaker().StopMusic();
}

void SoundManager::PlayDetectiveBGM() {
  // The upper bound is exclusive, hence the + 1: the result is 1 to 5.
  detectiveIndex = static_cast<int>(engine::RandomInt(1, kRecordCount + 1));
  PlayBGM(RecordName(detectiveIndex), true);
}

void SoundManager::PlayNextDetectiveBGM() {
  // Steps through 1 to 5 and wraps: 3 gives 4, and 5 gives 5 % 5 + 1 = 1. From the initial 0 it
  // gives 1.
  detectiveIndex = detectiveIndex % kRecordCount + 1;
  PlayBGM(RecordName(detectiveIndex), true);
}

void SoundManager::LoadDetectiveBGM() {
  // Loads the records into the music cache, so playing one later does not wait for the bundle.
  for (int number = 1; number <= kRecordCount; ++number) Load(m_ACDic, RecordName(number));
}

void SoundManager::PlayEffect(SoundName name) {
  if (name != SoundName::none) PlayEffect(ToString(name));
}

void SoundManager::PlayEffect(const std::string& name) {
  if (!GameDataManager::IsOpenSound()) return;
  if (const engine::SoundPtr clip = Load(m_ACEffectDic, name)) Speaker().PlayEffect(clip);
}

void SoundManager::PlayClickEffect() { PlayEffect(SoundName::button); }

void SoundManager::ToggleSound() {
  // The setting must change first, because PlayBGM returns at once while sound is off.
  GameDataManager::SetIsOpenSound(!GameDataManager::IsOpenSound());
  if (GameDataManager::IsOpenSound()) {
    PlayBGM();
  } else {
    PauseBGM();
  }
}
