/*
 * Drives the SDK test page through a rewarded video, a banner and a clicked reminder, and reads
 * each outcome from the page's output text.
 */
#include "app/sdk_test_page.h"
#include "support/game_fixture.h"

namespace {

class SdkTestPage : public GameFixture {};

TEST_F(SdkTestPage, ItsOutputFollowsARewardedVideoAndAReminder) {
  using Page = Q_SDK::Test;
  options.game.first_scene = "";
  Start();
  Page::Start(engine::Node::Create("Output")->Add<engine::Text>());
  // Closing the poster after one second reports a closed video, while after six seconds the last
  // output is the granted reward.
  for (const auto& [watched, output] : {std::pair(1, "激励视频关闭了"), std::pair(6, "服务器配置广告->发放了奖励")}) {
    ASSERT_TRUE(WaitUntil([] { return AdManager::Instance().IsRewardAdOk(); }));
    Page::Btn_ShowRewardAd();
    Wait(watched);
    Tap("Poster/Btn_Close");
    Wait(1);
    EXPECT_EQ(Page::Output(), output);
  }

  Page::Btn_ShowBanner();
  EXPECT_TRUE(AdManager::Instance().isShowBanner);
  Page::Btn_HideBanner();
  EXPECT_FALSE(AdManager::Instance().isShowBanner);
  EXPECT_EQ(Page::Output(), "隐藏底部广告");

  LocalNotification::SendTestNotification();
  // The desktop passes back the id under which the test reminder was sent.
  Game().Desktop().on_reminder_clicked(999);
  Wait(0.1);
  EXPECT_EQ(Page::Output(), "这是点击通知的ID:999");
}

}  // namespace
