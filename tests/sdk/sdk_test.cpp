/*
 * Exercises the SDK helpers: channel detection, time and colour formatting, start-up, two event
 * buses, ciphers, the device id and local notifications. The plain tests compare static functions
 * with tables, while those on the core fixture need its engine and move time on with Wait.
 * Settings, hooks and the device bridge are shared state, so a test replaces them before it calls
 * the code that reads them. Where callbacks append letters to one string, that string proves both
 * the number and the order of the calls.
 */
#include "core/assets/asset_bundle_manager.h"
#include "core/settings.h"
#include "sdk/event_center.h"
#include "sdk/game_tools.h"
#include "sdk/hooks.h"
#include "sdk/local_notification.h"
#include "sdk/native_bridge.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"
#include "support/core_fixture.h"

namespace {

using namespace Q_SDK;
using Sdk = CoreFixture;
using GameTools = Quorvia::SDK::Tools;

TEST(Channels, ComeFromTheSettingOrThePackageName) {
  using enum ChannelID;
  // A setting that names a channel wins over the package, as GooglePlay does over "a.vivo". With
  // "Other" the package decides, in either case and by mere substring: "mirror" counts as "mi" and
  // beats "baidu", while "taptap" contains no "tt" and stays C_Other.
  const std::tuple<const char*, const char*, ChannelID> cases[] = {
      {"GooglePlay", "a.vivo", C_GooglePlay}, {"TapTap", "a.vivo", C_TapTap}, {"Other", "a.mi.VIVO", C_VIVO},
      {"Other", "a.mirror.baidu", C_MI},      {"Other", "a.tt", C_TapTap},    {"Other", "a.taptap", C_Other}};
  for (const auto& [name, package, channel] : cases) EXPECT_EQ(DetectChannel(name, package), channel) << package;
}

TEST(Durations, AlwaysShowMinutesAfterHours) {
  // Negative input counts as zero, hours appear unpadded from 3600 on, and a full day wraps to
  // "00:00".
  const std::pair<int, const char*> countdowns[] = {{-5, "00:00"},     {59, "00:59"},     {60, "01:00"},
                                                    {3600, "1:00:00"}, {3605, "1:00:05"}, {86400, "00:00"}};
  for (const auto& [seconds, text] : countdowns) EXPECT_EQ(GameTools::FormatTime(seconds), text);
  EXPECT_EQ(Tools::FormatTime1(5, true), "00:00:05");
  // 90061 seconds are one day, one hour, one minute and one second.
  EXPECT_EQ(Tools::FormatTime(-90061), "-1.01:01:01");
  EXPECT_EQ(GameTools::GetTime(3599), "00:59:59");
  // Hours run on past 24 instead of turning into days, and the fraction is dropped.
  EXPECT_EQ(GameTools::GetTime(90000.5F), "25:00:00");
}

TEST(Colors, HtmlFormsAndTheFallback) {
  EXPECT_EQ(Tools::GetColorHex("#F80"), Tools::GetColor255(255, 136, 0));
  EXPECT_EQ(Tools::GetColorHex("#ff880040"), Tools::GetColor255(255, 136, 0, 64));
  EXPECT_EQ(Tools::GetColorHex("Teal"), Tools::GetColor255(0, 128, 128));
  for (const char* bad : {"", "#", "#12345", "#ggg", "ff8800"})
    EXPECT_EQ(Tools::GetColorHex(bad), engine::Color::Clear());
}

TEST_F(Sdk, StartsOnceAndThenCountsPlayTimeAndTheBackKey) {
  std::string steps;
  // Unreadable settings must not stop the start: the channel falls back to C_GooglePlay, and the
  // error is logged once although Init runs twice.
  Settings::Override("QSDK/QSDKSetting", "{broken");
  Settings::Override("TimeSources", R"({"needsNetwork":false})");
  Hooks::Get().initAnalytics = [&] { steps += 'a'; };
  Hooks::Get().createAds = [&] { steps += 'c'; };
  Hooks::Get().exitAds = [&] { steps += 'x'; };
  QSDK::Init();
  QSDK::Init();
  EXPECT_EQ(Tools::GetChannelStr(), "C_GooglePlay");
  EXPECT_EQ(Logged("配置文件错误!"), 1);

  Engine().Post({.kind = platform::InputEvent::Kind::KeyDown, .text = "escape"});
  Wait(1);
  EXPECT_EQ(steps, "ac");
  // Play time grows in steps of five that begin at the start, so one second already reads 5 and
  // eleven seconds read 15. The total also has to outlive the restart below.
  EXPECT_EQ(Tools::GameTotalTime(), 5);
  // Releasing the key triggers the exit ad; pressing it above added no 'x'.
  Engine().Post({.kind = platform::InputEvent::Kind::KeyUp, .text = "escape"});
  Wait(10);
  EXPECT_EQ(steps, "acx");
  Restart();
  EXPECT_EQ(Tools::GameTotalTime(), 15);
}

TEST_F(Sdk, TheFontWaitKeepsTheChineseFaceThatComesWithACase) {
  Settings::Override("TimeSources", R"({"needsNetwork":false})");
  QSDK* sdk = QSDK::Instance();
  const engine::TaskHandle init = engine::StartGlobalRoutine(AssetBundleManager::Instance().Init());
  ASSERT_TRUE(RunUntil([&] { return !init.IsRunning(); }));
  Wait(1);
  EXPECT_FALSE(sdk->font);
  AssetBundleManager::Instance().LoadABAsync("mission1prefabs", [] {});
  ASSERT_TRUE(RunUntil([&] { return sdk->font != nullptr; }));
  EXPECT_EQ(sdk->font->name, "HanSans");
  EXPECT_THAT(sdk->font->family, testing::StartsWith("Noto Sans CJK"));
}

TEST_F(Sdk, TheEventBusKeysByNameAndSkipsTheDead) {
  std::string heard;
  const auto note = [&](char letter) { return [&heard, letter] { heard += letter; }; };
  engine::Node* gone = engine::Node::Create("Hint");
  EventCenter::AddEvent(gone, "RewardClose", note('x'));
  EventCenter::AddEvent(nullptr, "RewardClose", note('x'));
  EventCenter::AddEvent(this, "RewardClose", note('a'));
  EventCenter::AddEvent(&heard, EventCenterName::RewardClose, note('b'));
  // The node dies after it registered and before the first send, so the bus has to notice dead
  // owners when it sends.
  engine::DestroyImmediate(gone);
  EventCenter::SendEvent(EventCenterName::RewardClose);
  EventCenter::RemoveEvent(this);
  EventCenter::SendEvent("RewardClose");
  // SetEvent replaces the listeners of other owners too: the sends give "ab", then "b" once this
  // owner is removed, then "c" alone.
  EventCenter::SetEvent(this, "RewardClose", note('c'));
  EventCenter::SendEvent("RewardClose");
  EXPECT_EQ(heard, "abbc");
}

TEST_F(Sdk, TheSmallBusRefusesChangesDuringASend) {
  using Quorvia::SDK::NotificationName;
  auto& bus = Quorvia::SDK::NotificationCenter::Instance();
  bus.addObserver([&] { bus.RemoveObserver(nullptr); }, nullptr, NotificationName::RefreshGlod);
  EXPECT_NO_THROW(bus.DoNotificationCenter(NotificationName::RefreshLanguage));
  EXPECT_THROW(bus.DoNotificationCenter(NotificationName::RefreshGlod), std::logic_error);
}

TEST_F(Sdk, DigestsAndCiphers) {
  // The digest keeps its leading zeros and so its full 32 digits.
  EXPECT_EQ(Tools::md5("jk8ssl"), "0000000018e6137ac2caab16074784a6");
  EXPECT_EQ(Tools::md5(""), "");
  EXPECT_THROW(Tools::md5file(root / "missing"), std::runtime_error);
  EXPECT_EQ(Tools::AesDecrypt(*Tools::AesEncrypt("证据"), "c41e0b7f25ad3e98"), "证据");
  EXPECT_NE(Tools::AesEncrypt("证据", {}, CipherMode::CBC), Tools::AesEncrypt("证据"));
  EXPECT_FALSE(Tools::AesEncrypt("证据", ""));
  EXPECT_THROW(Tools::AesDecrypt("not base64!"), std::runtime_error);
}

TEST_F(Sdk, TheDeviceIdSurvivesALostFileButNotAForeignOne) {
  const std::string id = Tools::GetDeviceID();
  EXPECT_EQ(id.size(), 32U);
  // The id must also be kept outside this file, since it comes back unchanged and the file is
  // written anew.
  platform::RemovePath(folders.saves + "/device");
  EXPECT_EQ(Tools::GetDeviceID(), id);
  EXPECT_EQ(ReadSave("device"), id);
  WriteSave("device", "another device's");
  EXPECT_THAT(Tools::GetDeviceID(), testing::AllOf(testing::Ne(id), testing::SizeIs(32)));
}

TEST_F(Sdk, NothingIsScheduledWhileNotificationsAreOff) {
  struct Muted : platform::DeviceBridge {
    bool IsNotificationOpen() override { return false; }
    void SetNotification(const platform::NotificationRequest& request) override { ids.push_back(request.id); }
    std::vector<int> ids;
  };
  const auto device = std::make_shared<Muted>();
  AndroidJavaClassMgr::Instance().SetAppUtils(device);
  EXPECT_EQ(LocalNotification::SendNotification(4, 60, "", "text"), 0);
  // The test reminder skips the check that made the ordinary one return 0, so 999 is the one id
  // that the bridge receives.
  LocalNotification::SendTestNotification();
  EXPECT_THAT(device->ids, testing::ElementsAre(999));
}

}  // namespace
