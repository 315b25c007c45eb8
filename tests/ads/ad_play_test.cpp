/*
 * Plays ads in a booted scene and checks what the store, the ad callbacks and the game's saved
 * data make of them. A test starts an ad through a store button, a call on the ad manager or a
 * saved operation point, then lets time pass and closes the card by a tap. How long it waits
 * before that tap decides whether the video counts as whole. Answers to callbacks are gathered in
 * one list on the fixture, so that a missing, repeated or late answer shows in its length and
 * order.
 */
#include <gmock/gmock.h>

#include "ads/ad_manager.h"
#include "ads/max/app_lovin_bridge.h"
#include "game/game_data_manager.h"
#include "local/house_ad_card.h"
#include "local/house_ad_network.h"
#include "platform/host.h"
#include "sdk/event_center.h"
#include "support/scene_fixture.h"
#include "ui/store/goods.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

constexpr const char* kCloseAd = "HouseAd/Poster/Btn_Close";

class AdPlayTest : public SceneFixture {
 protected:
  AdPlayTest() { Boot(); }

  // The cast is to a reference, so it throws if another network is installed, and the test fails
  // there.
  static local::HouseAdNetwork& Network() { return dynamic_cast<local::HouseAdNetwork&>(MaxSdk()); }
  static bool MusicPlays() { return platform::CurrentHost().audio.IsMusicPlaying(); }

  // The 0.2 seconds after the tap give the closing card and its callbacks frames to run in before
  // the caller checks anything.
  void WatchFor(double seconds) {
    Wait(seconds);
    Tap(kCloseAd);
    Wait(0.2);
  }
  void WatchToEnd() { WatchFor(local::HouseAdCard::kSeconds + 0.1); }

  AdManager::RewardCallback Noting() {
    return [this](bool rewarded) { results.push_back(rewarded); };
  }

  std::vector<bool> results;
};

TEST_F(AdPlayTest, WholeVideosInTheStoreEarnEachGoodAndTheTicketUnlocksACase) {
  const struct {
    StoreTab good;
    const char* tab;
    const char* buy;
    // Whole videos needed before the good is handed over. The abandoned one must not count towards
    // them.
    int videos;
  } offers[] = {{kHpTab, "Tab_Hp", "HpVideo/BtnBuy", 1},
                {kGoldTab, "Tab_Gold", "GoldVideo/BtnBuy", 1},
                {kTipTab, "Tab_Tip", "TipVideo/BtnBuy", 2},
                {kTicketTab, "Tab_Ticket", "TicketVideo/BtnBuy", 3}};
  Tap("Btn_Shop");
  for (const auto& [good, tab, buy, videos] : offers) {
    SCOPED_TRACE(tab);
    const int before = goods::Held(good);
    Tap(tab);
    Tap(buy);
    EXPECT_FALSE(MusicPlays());
    EXPECT_EQ(Game().Targets().size(), 1U) << "the ad is modal";
    WatchFor(4);
    EXPECT_EQ(goods::Held(good), before);
    EXPECT_TRUE(MusicPlays());

    for (int i = 0; i < videos; ++i) {
      // For the tip, with two videos, this would fail at i = 1 if the abandoned video had counted,
      // since one more would then have been enough.
      EXPECT_EQ(goods::Held(good), before);
      Tap(buy);
      WatchToEnd();
    }
    EXPECT_GT(goods::Held(good), before);
    EXPECT_TRUE(MusicPlays());
    Wait(1);
    Tap("Btn_OK");
  }

  Tap("Window_Store/Frame/Btn_Close");
  EnterOffice(7);
  for (const char* tap : {"Btn_打开地图", "MapSelButton8", "Btn_Unlock"}) {
    Wait(1);
    Tap(tap);
  }
  EXPECT_TRUE(GameDataManager::IsMissionUnLock(MissionName::Mission8));
  EXPECT_EQ(GameDataManager::Tickets(), 0);
}

TEST_F(AdPlayTest, AResultIsGivenOnceAndNeverForAnotherVideo) {
  AdManager& ads = AdManager::Instance();
  ads.ShowRewardAd(Noting());
  WatchFor(1);
  // This show brings no callback of its own. Had the abandoned video's callback been kept, the
  // whole video would answer it and the list would not be empty.
  ads.ShowRewardAd2();
  WatchToEnd();
  EXPECT_THAT(results, IsEmpty());

  ads.ShowRewardAd(Noting());
  WatchToEnd();
  // A second completion for a video that has been answered already, which must add nothing to the
  // list.
  ads.node()->SendMessage("NativeRewardComplete");
  Wait(0.1);
  EXPECT_THAT(results, ElementsAre(true));

  ads.OnAdRewarded = Noting();
  Q_SDK::EventCenter::SendEvent(Q_SDK::EventCenterName::RewardFail);
  EXPECT_EQ(results.size(), 1U) << "not inside the network's own callback";
  Wait(0.1);
  EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(AdPlayTest, AListedPointShowsItsInterstitialOnceForGood) {
  const auto shows_at = [this](const std::string& point) {
    GameDataManager::SaveOperationData(point, "1");
    Wait(0.5);
    const bool shown = CanTap(kCloseAd);
    if (shown) WatchFor(0);
    return shown;
  };
  GameDataManager::ClearGuide();
  EXPECT_FALSE(shows_at("StartCase_Mission2")) << "during the tutorial";
  GameDataManager::SaveGuideData("GuideOK");
  EXPECT_FALSE(shows_at("Unlisted"));
  // The refusal during the tutorial did not use the point up.
  EXPECT_TRUE(shows_at("StartCase_Mission2"));
  EXPECT_FALSE(shows_at("StartCase_Mission3")) << "too soon after the last";

  // A new boot ends the wait since the last ad but keeps the record of points shown. Mission2 is
  // asked first, so that its refusal can't come from an ad shown just before.
  Boot();
  EXPECT_FALSE(shows_at("StartCase_Mission2"));
  EXPECT_TRUE(shows_at("StartCase_Mission3"));
}

TEST_F(AdPlayTest, FailedLoadsBackOffAndASuccessResetsTheDelay) {
  std::vector<double> gaps;
  double last = 0;
  // A failed show starts the measure and each failed load adds the time since the one before. With
  // a show failing at 10 and loads at 10, 12 and 16, the gaps are 0, 2 and 4. The listener refers
  // to locals of this test, so no event may reach it after they are gone.
  Network().listeners.emplace_back([&](const platform::AdEvent& event) {
    if (event.kind == platform::AdEvent::Kind::kDisplayFailed) last = engine::Time();
    if (event.kind == platform::AdEvent::Kind::kLoadFailed)
      gaps.push_back(engine::Time() - std::exchange(last, engine::Time()));
  });
  const auto fail_for = [&](size_t loads) {
    gaps.clear();
    Network().fail_loads = Network().fail_shows = true;
    AdManager::Instance().ShowRewardAd(Noting());
    // The eight gaps add up to 190 seconds, well within 300. The 65 seconds below outlast the
    // longest delay, 64.
    WaitUntil([&] { return gaps.size() == loads; }, 300);
    EXPECT_FALSE(AdManager::Instance().IsRewardAdOk());
    Network().fail_loads = false;
    EXPECT_TRUE(WaitUntil([] { return AdManager::Instance().IsRewardAdOk(); }, 65));
    return gaps;
  };
  EXPECT_THAT(fail_for(8), Pointwise(DoubleNear(0.1), {0, 2, 4, 8, 16, 32, 64, 64}));
  // Starting again at 0 and 2, not at 64, shows that the successful load reset the delay.
  EXPECT_THAT(fail_for(2), Pointwise(DoubleNear(0.1), {0, 2}));
  EXPECT_THAT(results, IsEmpty());
  Stop();
}

TEST_F(AdPlayTest, TheWaitGateOpensAfterItsCountdownAndShutsOnAShow) {
  AdManager& ads = AdManager::Instance();
  ads.SetInterstitialAdWaitTime(8);
  Wait(7);
  EXPECT_FALSE(ads.IsInterAd_WaitTimeOk());
  Wait(1.1);
  EXPECT_TRUE(ads.IsInterAd_WaitTimeOk());
  ads.ShowInterstitialAd_WaitTime([this] { results.push_back(true); });
  WatchFor(6.5);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(ads.IsInterAd_WaitTimeOk());
}

}  // namespace
