/*
 * Checks what the desktop build offers in place of a phone's services: alerts, a loading dialog,
 * reminders, a device id, web links and a crash log. The fixture starts the game without a first
 * scene, so the targets on screen are the bridge's own or a test's. Game().Desktop() keeps what
 * would go to the system, such as reminders and opened links, for the tests to read.
 */
#include <gmock/gmock.h>

#include "core/build_setting.h"
#include "core/http_client.h"
#include "engine/engine.h"
#include "sdk/local_notification.h"
#include "sdk/native_bridge.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"
#include "support/game_fixture.h"

namespace {

using Q_SDK::Tools;
using testing::ElementsAre;

class DesktopDevice : public GameFixture {
 protected:
  DesktopDevice() {
    // Has to be set before Start(), which brings the game up with these options.
    options.game.first_scene = "";
    Start();
  }
};

TEST_F(DesktopDevice, TheLatestAlertIsAnsweredByItsButtons) {
  std::string heard;
  Tools::ShowNativeAlert("Old", "replaced", "OK", "", [&] { heard += 'x'; });
  // Comes before the first alert has had a frame to itself and replaces it, so the first callback
  // must never add its x.
  Tools::ShowNativeAlert(
      "Saves", "Try again?", "Yes", "No", [&] { heard += '1'; }, [&] { heard += '2'; });
  Wait(0.1);
  EXPECT_TRUE(Shows("Try again?"));
  Tap("Second");
  EXPECT_EQ(heard, "2");
  // Answering removes the alert altogether and does not bring the older one back.
  EXPECT_TRUE(Game().Targets().empty());

  // Without a second label there is one button, and its callback ends the game.
  Tools::ShowNativeAlert("Saves", "The game must close.", "Quit", "", Tools::ExitGame);
  Wait(0.1);
  EXPECT_FALSE(CanTap("Second"));
  Tap("First");
  EXPECT_FALSE(Game().IsRunning());
}

TEST_F(DesktopDevice, TheLoadingDialogKeepsTapsFromTheGame) {
  engine::Node* door = engine::Node::Create("Door");
  door->size = {200, 200};
  // Image and button together make the node something that can be tapped, so CanTap can tell
  // whether the dialog covers it.
  door->Add<engine::Image>()->hit = true;
  door->Add<engine::Button>();
  NativeLoadingDialog::ShowLoading("", "Uploading");
  NativeLoadingDialog::ShowLoading("", "Still uploading");
  Wait(0.1);
  EXPECT_TRUE(Shows("Still uploading"));
  EXPECT_FALSE(CanTap("Door"));
  // Two calls to show and one to hide: the calls are not counted, and the second just changes the
  // text.
  NativeLoadingDialog::HideLoading();
  Wait(0.1);
  EXPECT_TRUE(CanTap("Door"));
}

TEST_F(DesktopDevice, RemindersGoOutAndTheirClicksComeBackLatestFirst) {
  auto& reminders = Game().Desktop().reminders;
  // A time already past must not stay negative: it becomes a delay of 0, while the thirty days of
  // the next reminder, 2,592,000 seconds, are kept as given.
  LocalNotification::SendNotification(1, -1'700'000'000, "", "Analysed");
  LocalNotification::SendNotification(4, 30 * 86400, "", "Come back");
  EXPECT_EQ(reminders.at(1).delay_seconds, 0);
  EXPECT_EQ(reminders.at(4).delay_seconds, 30 * 86400);
  LocalNotification::CancelNotification(4);
  EXPECT_FALSE(reminders.contains(4));

  std::vector<int> clicked;
  // Both clicks arrive before anyone listens, so they have to be held until a handler is set.
  Game().Desktop().on_reminder_clicked(1);
  Game().Desktop().on_reminder_clicked(4);
  Wait(1);
  LocalNotification::SetOnNotificationClick([&](int id) { clicked.push_back(id); });
  // A single frame hands over a single click, the latest; the older one follows within the next
  // second.
  Wait(1.0 / Driver::kFramesPerSecond);
  EXPECT_THAT(clicked, ElementsAre(4));
  Wait(1);
  EXPECT_THAT(clicked, ElementsAre(4, 1));
}

TEST_F(DesktopDevice, ItsIdOutlivesARestartAndHidesTheDeviceKey) {
  const std::string id = Tools::GetIdfa();
  // Looks for the first eight characters of the id in the device key, so an id that merely repeats
  // the key would fail.
  EXPECT_THAT(platform::DeviceKey(options.game.folders.config), testing::Not(testing::HasSubstr(id.substr(0, 8))));
  Wait(2);
  Tools::ReStart();
  Wait(0.1);
  // More than two seconds had passed before the restart, so a clock below 1 shows that the engine
  // really began anew.
  EXPECT_LT(engine::RealTime(), 1);
  EXPECT_EQ(Tools::GetIdfa(), id);
}

TEST_F(DesktopDevice, ThePrivacyLinkOpensAPageThatIsServed) {
  QSDK::ShowWeb(QuorVia::Core::BuildSetting::PrivacyUrl());
  ASSERT_EQ(Game().Desktop().opened_links.size(), 1U);
  std::string page;
  // Opening the link is merely recorded, so the test fetches the page itself to see that something
  // answers there.
  QuorVia::Core::HttpClient::Get(Game().Desktop().opened_links[0], [&](const auto& reply) { page = reply.text(); });
  Wait(1);
  EXPECT_THAT(page, testing::HasSubstr("<h1>Privacy</h1>"));
  EXPECT_TRUE(Tools::IsGetServerTime());
}

TEST_F(DesktopDevice, ACrashLeavesItsStackInTheStateFolder) {
  Wait(1);
  // The crash happens in a child process, so this one lives on to read the log the child left.
  // Signal 6 is SIGABRT. A missing log reads as empty text and fails the match.
  EXPECT_DEATH(Tools::TestCrash(), "");
  EXPECT_THAT(platform::ReadFile(options.game.folders.state + "/fatal-signals.log").value_or(""),
              testing::AllOf(testing::StartsWith("fatal signal 06\n"), testing::HasSubstr("[0x")));
}

}  // namespace
