#include "platform/host.h"

#include <gmock/gmock.h>

#include <future>
#include <optional>
#include <thread>

#include "platform/log.h"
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
  const auto note = [&] { threads.push_back(std::this_thread::get_id()); };
  host.dispatcher.RunInBackground([] { throw std::runtime_error("expected by the test"); }, note);
  host.dispatcher.RunInBackground(note, [&] { host.dispatcher.Post(note); });

  ASSERT_TRUE(host.Settle(30));
  const auto main = std::this_thread::get_id();
  host.BeginFrame();
  EXPECT_THAT(threads, ElementsAre(testing::Ne(main), main));
  host.BeginFrame();
  EXPECT_EQ(threads.size(), 3U);
  EXPECT_EQ(LoggedErrorCount(), errors + 1);
}

TEST(Host, ADetachedThreadMayOutliveTheDispatcher) {
  std::promise<void> gone;
  auto finished = std::make_shared<std::promise<void>>();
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
  for (int frame = 0; frame < 60; ++frame) clock.Advance(1.0 / 60);
  EXPECT_EQ(clock.UnixSeconds(), 1001);
  clock.SetUnixSeconds(5);
  EXPECT_EQ(clock.UnixSeconds(), 5);
  EXPECT_NEAR(clock.Seconds(), 1, 1e-6);
}

TEST(Host, ReadsLocaleNames) {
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
  EXPECT_EQ(RunProgram({"echo", "$(id); *"}).output, "$(id); *\n");
  EXPECT_EQ(RunProgram({"false"}).status, 1);
  EXPECT_THAT(RunProgram({"no-such-program"}).output, HasSubstr("no-such-program"));
}

TEST(Host, SoundSurvivesAMissingDeviceAndADamagedFile) {
  const auto damaged = std::make_shared<Sound>(Sound{"damaged", [] { return "OggS rubbish"; }});
  for (const auto& [driver, expected_errors] : {std::pair{"none", 0}, {"dummy", 2}}) {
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

}  // namespace
}  // namespace platform
