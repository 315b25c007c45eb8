/*
 * Exercises the host services in one process: background work and its return to the main thread,
 * log listeners, a virtual clock, locale names, links, child programs and sound. Where logged
 * errors matter, a test takes LoggedErrorCount first and checks only the difference. The sound
 * tests pick SDL's driver through the environment before they construct Speakers, because SDL
 * reads it when audio starts. The pitch tests need the oggenc program: they encode a tone, play it
 * at several speeds, and judge the samples by counted cycles and silent frames.
 */
#include "platform/host.h"

#include <gmock/gmock.h>

#include <cmath>
#include <future>
#include <numbers>
#include <optional>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/pitched_music.h"
#include "platform/process.h"
#include "platform/speakers.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Host, BackgroundWorkEndsOnTheMainThreadEvenWhenItThrows) {
  const TemporaryFolder folder;
  VirtualClock clock(0);
  NullDesktop desktop;
  Host host(Folders::Under(folder.Path()), {}, clock, desktop);
  const int errors = LoggedErrorCount();
  std::vector<std::thread::id> threads;
  // The vector has no lock, so the main thread may read it only after Settle has reported the work
  // finished.
  const auto note = [&] { threads.push_back(std::this_thread::get_id()); };
  host.dispatcher.RunInBackground([] { throw std::runtime_error("expected by the test"); }, note);
  host.dispatcher.RunInBackground(note, [&] { host.dispatcher.Post(note); });

  ASSERT_TRUE(host.Settle(30));
  const auto main = std::this_thread::get_id();
  host.BeginFrame();
  // The first entry is the second job's work, noted on a worker. The other is the first job's
  // completion, which runs on this thread although its work threw. The note posted by the second
  // completion is still missing: a task posted during a frame waits for the next one, which brings
  // the count to three.
  EXPECT_THAT(threads, ElementsAre(testing::Ne(main), main));
  host.BeginFrame();
  EXPECT_EQ(threads.size(), 3U);
  EXPECT_EQ(LoggedErrorCount(), errors + 1);
}

TEST(Host, ADetachedThreadMayOutliveTheDispatcher) {
  std::promise<void> gone;
  // Shared, because the test may return while the thread is still inside set_value; a promise on
  // this stack could be destroyed under it.
  auto finished = std::make_shared<std::promise<void>>();
  // The Dispatcher is a temporary that dies at the end of this statement, and the thread waits for
  // that before it posts. The posted task has to be dropped, since running it would fail the test.
  Dispatcher().RunDetached([wait = gone.get_future().share(), finished](const Dispatcher::Mailbox& post) {
    wait.wait();
    post([] { ADD_FAILURE(); });
    finished->set_value();
  });
  gone.set_value();
  finished->get_future().wait();
}

TEST(Host, ALogListenerMayLogAndRemoveItself) {
  std::vector<std::string> heard;
  std::optional<LogListener> listener;
  // The listener destroys itself in the middle of its own call and then still uses its captures
  // and the message, so both have to outlive the reset. Its own "echo" must not come back to it,
  // or it would call itself without end.
  listener.emplace([&](LogLevel, std::string_view message) {
    LogInfo("echo");
    listener.reset();
    heard.emplace_back(message);
  });
  LogInfo("first");
  LogInfo("second");
  EXPECT_THAT(heard, ElementsAre("first"));
}

TEST(Host, SettingTheDateDoesNotMoveElapsedTime) {
  VirtualClock clock(1000);
  // Sixty sixtieths may add up to a hair off 1 in floating point, and the date must still reach
  // 1001.
  for (int frame = 0; frame < 60; ++frame) clock.Advance(1.0 / 60);
  EXPECT_EQ(clock.UnixSeconds(), 1001);
  clock.SetUnixSeconds(5);
  EXPECT_EQ(clock.UnixSeconds(), 5);
  EXPECT_NEAR(clock.Seconds(), 1, 1e-6);
}

TEST(Host, ReadsLocaleNames) {
  // The language is the part before the first separator, so "ja:en_GB" counts by its first choice.
  // C, POSIX and an empty name fall back to English. Traditional Chinese is recognised by the
  // region TW as well as by the script Hant.
  for (const auto& [locale, language, traditional] : {std::tuple{"zh_TW.UTF-8", "zh", true},
                                                      {"zh-Hant", "zh", true},
                                                      {"zh_CN.GB18030", "zh", false},
                                                      {"ja:en_GB", "ja", false},
                                                      {"C.UTF-8", "en", false},
                                                      {"POSIX", "en", false},
                                                      {"", "en", false}}) {
    Device device;
    device.SetLocale(locale);
    EXPECT_EQ(device.language, language) << locale;
    EXPECT_EQ(device.UsesTraditionalChinese(), traditional) << locale;
  }
}

TEST(Host, LinksAndArgumentsNeverReachAShell) {
  for (const char* bad : {"--help", "file:///etc/passwd", "/bin/sh", "", "https://a\nb"}) {
    EXPECT_FALSE(IsOpenableLink(bad)) << bad;
  }
  // The text comes back as it went in: no shell ran the command in brackets or replaced the star
  // with file names.
  EXPECT_EQ(RunProgram({"echo", "$(id); *"}).output, "$(id); *\n");
  EXPECT_EQ(RunProgram({"false"}).status, 1);
  // A program that cannot be started is reported through the output, by name, and not by an
  // exception.
  EXPECT_THAT(RunProgram({"no-such-program"}).output, HasSubstr("no-such-program"));
}

TEST(Host, SoundSurvivesAMissingDeviceAndADamagedFile) {
  const auto damaged = std::make_shared<Sound>(Sound{"damaged", [] { return "OggS rubbish"; }});
  // With no device nothing is logged. With the dummy driver, three attempts to play the damaged
  // sound log two errors, so not every failed attempt adds one.
  for (const auto& [driver, expected_errors] : {std::pair{"none", 0}, {"dummy", 2}}) {
    // The last argument allows overwriting; without it the second pass would keep the first pass's
    // driver.
    setenv("SDL_AUDIODRIVER", driver, 1);
    const int errors = LoggedErrorCount();
    Speakers speakers;
    speakers.PlayMusic(damaged, true);
    speakers.PlayEffect(damaged);
    speakers.PlayEffect(damaged);
    speakers.PauseMusic(true);
    EXPECT_FALSE(speakers.IsMusicPlaying());
    EXPECT_EQ(LoggedErrorCount() - errors, expected_errors) << driver;
  }
}

constexpr int kRate = 44'100;
// One cycle takes 44,100 / 441 = 100 frames, and a second holds 441 whole cycles, so the end of
// the tone joins its start without a jump when it loops.
constexpr double kTone = 441;

// A second of a steady tone, encoded as the packer encodes every sound.
std::string ToneOgg() {
  std::string raw;
  for (int frame = 0; frame < kRate; ++frame) {
    const auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * kTone * frame / kRate));
    // Both channels carry the same sample, interleaved, which makes 44,100 * 2 * 2 = 176,400
    // bytes.
    for (int channel = 0; channel < 2; ++channel) raw.append(reinterpret_cast<const char*>(&sample), 2);
  }
  const TemporaryFolder folder;
  EXPECT_TRUE(ReplaceFile(folder.Path() + "/tone.raw", raw));
  // Only the rate is given, as oggenc takes raw input to be 16-bit stereo by default.
  const ProgramResult encoded = RunProgram({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(kRate), "-o",
                                            folder.Path() + "/tone.ogg", folder.Path() + "/tone.raw"});
  EXPECT_EQ(encoded.status, 0) << encoded.output;
  return ReadFile(folder.Path() + "/tone.ogg").value_or("");
}

// Cycles of the tone in the left channel, and the longest run of silence.
std::pair<double, std::size_t> CyclesAndSilence(const std::vector<std::int16_t>& stereo) {
  int rises = 0;
  std::size_t silence = 0;
  std::size_t longest = 0;
  // Visits left samples only and compares each with the one before, so the first frame is never
  // counted as silent: a buffer of n zeros gives a run of n / 2 - 1.
  for (std::size_t index = 2; index < stereo.size(); index += 2) {
    rises += stereo[index - 2] < 0 && stereo[index] >= 0;
    silence = stereo[index] == 0 ? silence + 1 : 0;
    longest = std::max(longest, silence);
  }
  return {rises, longest};
}

TEST(Host, ResamplingBlendsBetweenFrames) {
  // Output frame i is read at source position i * step. With a step of 0.5, frame 1 lies halfway
  // between 0 and 100 and becomes 50; five frames fit, because position 2.5 is past the last
  // source frame.
  EXPECT_EQ(ResampleFrames(std::vector<std::int16_t>{0, 0, 100, -100, 200, -200}, 0.5),
            (std::vector<std::int16_t>{0, 0, 50, -50, 100, -100, 150, -150, 200, -200}));
  EXPECT_EQ(ResampleFrames(std::vector<std::int16_t>{0, 0, 100, -100, 200, -200}, 2),
            (std::vector<std::int16_t>{0, 0, 200, -200}));
  // A step of zero would never reach the end of the input, so it has to give no frames at all.
  EXPECT_TRUE(ResampleFrames(std::vector<std::int16_t>{1, 1}, 0).empty());
}

TEST(Host, MusicAtAnotherPitchRunsFasterAndHigherAndLoops) {
  const std::string ogg = ToneOgg();
  ASSERT_FALSE(ogg.empty());
  EXPECT_FALSE(PitchedMusic::Open("OggS rubbish", kRate, true, 0));

  std::vector<std::int16_t> quarter(kRate / 2);  // a quarter of a second, in stereo
  auto once = PitchedMusic::Open(ogg, kRate, false, 0);
  ASSERT_TRUE(once);
  once->Fill(quarter, 2, 1);
  // A quarter of a second at double speed uses up half a second of the tone: 2 * 441 / 4 = 220.5
  // cycles, heard an octave higher, and the position moves to 0.5.
  EXPECT_NEAR(CyclesAndSilence(quarter).first, 2 * kTone / 4, 3);
  EXPECT_NEAR(once->Seconds(), 0.5, 0.01);
  once->Fill(quarter, 0.5F, 1);
  EXPECT_NEAR(CyclesAndSilence(quarter).first, kTone / 2 / 4, 3);
  // Half speed uses only 0.125 s of the tone in the same buffer, hence 0.5 + 0.125.
  EXPECT_NEAR(once->Seconds(), 0.625, 0.01);
  once->Fill(quarter, 4, 1);  // runs out half way through
  EXPECT_TRUE(once->Ended());
  // At 0.625 there is 0.375 s left, which lasts about 0.094 s at four times the speed. The rest of
  // the buffer must be overwritten with zeros, or samples of the previous fill would sound again.
  EXPECT_GT(CyclesAndSilence(quarter).second, quarter.size() / 8);

  auto looping = PitchedMusic::Open(ogg, kRate, true, 0.75);
  ASSERT_TRUE(looping);
  EXPECT_NEAR(looping->Seconds(), 0.75, 0.01);
  // Each fill uses up 0.5 s, so four of them advance 2 s, pass the end twice and come back to
  // 0.75. A run of ten silent frames would mean a gap at the join.
  for (int round = 0; round < 4; ++round) {
    looping->Fill(quarter, 2, 1);
    EXPECT_LT(CyclesAndSilence(quarter).second, 10u) << round;
  }
  EXPECT_FALSE(looping->Ended());
  EXPECT_NEAR(looping->Seconds(), 0.75, 0.01);
  // A pitch of zero must give silence and not a held sample.
  looping->Fill(quarter, 0, 1);
  EXPECT_EQ(CyclesAndSilence(quarter).second, quarter.size() / 2 - 1);
}

TEST(Host, TheSpeakersChangePitchWhilePlaying) {
  std::string ogg = ToneOgg();
  // The reader refers to the local string, which is declared before the speakers and so outlives
  // them.
  const auto tone = std::make_shared<Sound>(Sound{"tone", [&] { return ogg; }});
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const int errors = LoggedErrorCount();
  Speakers speakers;
  speakers.PlayMusic(tone, true);
  for (const float pitch : {2.0F, 0.5F, 1.0F, 3.0F}) {
    speakers.SetMusicPitch(pitch);
    speakers.SetEffectPitch(pitch);
    speakers.PlayEffect(tone);
    // Gives SDL's audio thread time to ask for samples at this pitch.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(speakers.IsMusicPlaying()) << pitch;
  }
  // The pitch is still 3, so this one-second tone lasts a third of a second; the checks below must
  // come sooner than that.
  speakers.PlayMusic(tone, false);  // starts at the pitch already set
  speakers.PauseMusic(true);
  EXPECT_FALSE(speakers.IsMusicPlaying());
  speakers.PauseMusic(false);
  EXPECT_TRUE(speakers.IsMusicPlaying());
  EXPECT_EQ(LoggedErrorCount(), errors);
}

}  // namespace
}  // namespace platform
