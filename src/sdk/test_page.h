/*
 * Backs a manual test page whose button handlers each call the SDK, the ad facade or an
 * attribution adapter with fixed sample values. Start comes first: it stores the text widget,
 * initialises the SDK and registers the listeners. Results reach the page through Show, which
 * writes to the stored widget, and Output reads the same widget back. Several handlers write only
 * to the log, so the page text does not change for every button.
 */
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "platform/log.h"
#include "sdk/event_center.h"
#include "sdk/local_notification.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"

namespace Q_SDK {

// The SDK's manual test page: one operation for each button, and one text for their output. The ad facade and the two
// attribution adapters belong to subsystems above this one, so the application names them (see app/sdk_test_page.h).
template <class Ads, class BDTrack, class GDTTrack>
class TestPage {
  using ADTYPE = typename Ads::ADTYPE;

 public:
  static void Start(engine::Text* output) {
    // Stored before the callbacks are registered, so that Show has a widget to write to when one
    // of them runs.
    engine::Global<State>().m_Text = output;
    QSDK::Init();
    LocalNotification::SetOnNotificationClick([](int id) {
      platform::LogInfo("============OnNotificationClick======================:" + std::to_string(id));
      Show("这是点击通知的ID:" + std::to_string(id));
    });
    const auto videoClosed = [] { Show("激励视频关闭了"); };
    // An assignment, so it replaces whatever close handler was set there before.
    Ads::OnRewardClose() = videoClosed;
    // Added, not set: the ad facade has to go on hearing this event.
    EventCenter::AddEvent(nullptr, EventCenterName::RewardClose, videoClosed);
    platform::LogInfo("AppVersionCode:" + Tools::GetAppVersionCode());
    platform::LogInfo("=========Test.Start()==============");
    // QSDK::Init adds its own listener for this event, so a played video is logged by both, each
    // with its own text.
    EventCenter::AddEvent(nullptr, EventCenterName::PlayVideoName, [](const std::any& network) {
      platform::LogInfo("=========================播放 " + EventCenter::TextOf(network) + " 广告");
    });
  }

  static void Btn_ShowBanner() { Ads::Instance().ShowBannerAd(); }
  static void Btn_HideBanner() {
    Ads::Instance().HideBannerAd();
    Show("隐藏底部广告");
  }
  static void Btn_ShowCubeAd() { Ads::Instance().ShowClueAd(); }
  static void Btn_HideCubeAd() { Ads::Instance().HideClueAd(); }
  static void Btn_ShowFeedAd() { Ads::Instance().ShowExpressFeedAd(ADTYPE::A_Auto); }
  static void Btn_HideFeedAd() { Ads::Instance().HideExpressFeedAd(); }

  static void Btn_ShowInter() {
    // Returning the void log call ends the handler, so no ad is requested until one is ready.
    if (!Ads::Instance().IsInterAdOk(ADTYPE::A_Auto)) return platform::LogInfo("插页广告未准备好");
    Ads::Instance().ShowInterstitialAd(ADTYPE::A_Auto);
  }
  static void Btn_ShowRewardAd() {
    // Leaves silently, unlike Btn_ShowInter: a press with no ad ready changes neither the page nor
    // the log.
    if (!Ads::Instance().IsRewardAdOk(ADTYPE::A_Auto)) return;
    Ads::Instance().ShowRewardAd([](bool) { Show("服务器配置广告->发放了奖励"); }, ADTYPE::A_Config);
  }
  static void Btn_VungleRewardAd() {
    // Asks about the same ad type that it shows, so an ad that is ready on another network does
    // not count.
    if (!Ads::Instance().IsRewardAdOk(ADTYPE::A_VungleAd)) return;
    platform::LogInfo("-----ad----");
    Ads::Instance().ShowRewardAd([](bool) { platform::LogInfo("发放奖励物品"); }, ADTYPE::A_VungleAd);
  }

  static void ShowWeb(const std::string& url) { QSDK::ShowWeb(url); }
  static void Btn_IsNotificationOpen() { Show(Tools::IsNotificationOpen() ? "通知打开了" : "通知未打开"); }
  static void Btn_OpenNotificationSetting() { Tools::OpenNotificationSetting(); }

  // That adapter needs no start.
  static void Btn_InitBDTrack() {}
  static void Btn_loginEvent() { BDTrack::loginEventByMethod("teacher_login"); }
  // Raised before it is sent: the counter starts at 0, so successive presses report 1, 2, 3 and so
  // on.
  static void Btn_updateLevelEvent() { BDTrack::updateLevelEventWithLevel(++engine::Global<State>().level); }
  static void Btn_questEvent() {
    BDTrack::questEventWithQuestID("questid_1", "questtype_type", "questname_name", 1, "first_quest");
  }
  static void Btn_EventV3() { BDTrack::EventV3("test_eventid", {{"lookvideo1", "testvalue"}}); }

  // The index selects one sample event. The cases have a gap, so 8 to 11 fall to the default and
  // do nothing, as does any index below 0 or above 13.
  static void Btn_GDTActionTrack(int index) {
    switch (index) {
      case 0:
        return GDTTrack::Init();
      case 1:
        return GDTTrack::registerEventByMethod("APP");
      case 2:
        return GDTTrack::loginEventByMethod("APPLogin");
      case 3:
        return GDTTrack::reportBindSocialAccountEventByMethod("QQ");
      case 4:
        return GDTTrack::reportFinishQuestActionWithQuestID("1_1001", "Level", "Level1", 2, "第二节点");
      case 5:
        return GDTTrack::reportCreateRoleActionWithRole("CreateRole001");
      case 6:
        return GDTTrack::reportUpgradeLevelActionWithLevel(1);
      case 7:
        return GDTTrack::reportViewContentActionWithContentType("皮肤", "皮肤1号", "P_1001");
      case 12:
        return GDTTrack::reportRateActionWithRate(4.5F);
      case 13:
        return GDTTrack::reportShareActionWithChannel("QQ");
      default:
        return;
    }
  }

  // What the buttons last wrote.
  static std::string Output() {
    engine::Text* output = engine::Global<State>().m_Text;
    // An empty result can mean either that no widget is set or that nothing has been written to it
    // yet.
    return output ? output->GetText() : "";
  }

 private:
  // Nested in the template, so each set of template arguments has its own state type. Pages built
  // with different adapters share neither the widget nor the level counter.
  struct State {
    engine::Ref<engine::Text> m_Text;
    int level = 0;
  };

  static void Show(std::string text) {
    // Replaces the previous text, so only the latest message can be read. With no widget the
    // message is dropped, which lets callbacks run without a page.
    if (engine::Text* output = engine::Global<State>().m_Text) output->SetText(std::move(text));
  }
};

}  // namespace Q_SDK
