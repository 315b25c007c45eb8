/*
 * Checks which advertising network serves a request and when a request is refused, along with the
 * lookups of network settings and of the interstitial table. Fake networks registered with an
 * AdCtr write their type to a shared list, so a test typically sets who is ready, asks for
 * advertisements and compares the list. The fixture starts the game in English, and a test that
 * needs Chinese starts it again, because the fixed order depends on the language.
 */
#include <gmock/gmock.h>

#include <set>

#include "ads/ad_assets.h"
#include "ads/ad_ctr.h"
#include "ads/config_interstitial_ad.h"
#include "support/game_fixture.h"

namespace {

using enum Q_SDK::ADTYPE;
using Q_SDK::AdRandomCtr;
using Q_SDK::ADTYPE;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Answers each readiness question with one flag and logs its own type, not the one asked for, so
// an entry names the network that really served.
struct FakeNetwork : AdBase {
  FakeNetwork(ADTYPE type, std::vector<ADTYPE>& log) : shown(log) { adType = type; }

  bool IsBannerReady(ADTYPE) override { return ready; }
  bool IsInterAdReady(ADTYPE) override { return ready; }
  bool IsRewardAdReady(ADTYPE) override { return ready; }
  void ShowBannerAd(ADTYPE) override { shown.push_back(adType); }
  void ShowInterstitialAd(ADTYPE) override { shown.push_back(adType); }
  void ShowRewardAd(ADTYPE) override { shown.push_back(adType); }

  bool ready = true;
  // Borrowed from the fixture and shared by the fakes of a test, which keeps their shows in one
  // common order.
  std::vector<ADTYPE>& shown;
};

class AdChoiceTest : public GameFixture {
 protected:
  AdChoiceTest() { StartIn("en_US"); }

  // May be called again within a test. The networks and the log belong to the fixture, so they
  // carry over into the new language.
  void StartIn(const std::string& locale) {
    options.game.first_scene = "";
    options.game.device.SetLocale(locale);
    Start();
  }

  // Returns the registered object itself, so a test can change its readiness later.
  FakeNetwork& Add(ADTYPE type) {
    const auto network = std::make_shared<FakeNetwork>(type, shown);
    ads.RegisterAd(network);
    return *network;
  }

  Q_SDK::AdCtr ads;
  std::vector<ADTYPE> shown;
};

TEST_F(AdChoiceTest, TheFixedOrderGoesByLanguageAndFallsBackOnAnyReadyNetwork) {
  Add(A_OPPO);
  FakeNetwork& tt = Add(A_TTAd);
  FakeNetwork& admob = Add(A_Admob);
  // In English this picks Admob, although OPPO was registered first.
  ads.ShowRewardAd(A_Auto);
  ads.ShowRewardAd(A_OPPO);
  StartIn("zh_CN");
  ads.ShowRewardAd(A_Auto);
  tt.ready = false;
  EXPECT_FALSE(ads.IsRewardAdReady(A_TTAd));
  // TTAd is not ready, so even a request by name falls to Admob. With Admob out as well, the
  // automatic request below is left with OPPO.
  ads.ShowRewardAd(A_TTAd);
  admob.ready = false;
  ads.ShowRewardAd(A_Auto);
  EXPECT_THAT(shown, ElementsAre(A_Admob, A_OPPO, A_TTAd, A_Admob, A_OPPO));
}

TEST_F(AdChoiceTest, ANetworkJustSeenTwiceWaitsForTheOthers) {
  Add(A_Admob);
  FakeNetwork& other = Add(A_MTGAD);
  // Stands for Admob having been shown twice running, which sends the next pick to MTGAD. Once
  // that is not ready, Admob serves again in spite of its count.
  ads.lookCount = {A_Admob, 2};
  ads.ShowRewardAd(A_Auto);
  other.ready = false;
  ads.ShowRewardAd(A_Auto);
  EXPECT_THAT(shown, ElementsAre(A_MTGAD, A_Admob));
}

TEST_F(AdChoiceTest, AWeightedPickGivesWayAfterItsLimit) {
  Add(A_GDT);
  Add(A_Admob);
  // The game runs in English, so the "other" list applies. A_VIVO has 99 of the 100 parts but is
  // not registered, so the weighted picks must still come out as Admob.
  AdRandomCtr::InitRandomConfig(R"({"cn":{"key":[],"value":[]},"other":{"key":["A_Admob","A_VIVO"],"value":[1,99]}})");
  // Every third pick is among the others, of which "any" also comes to the first registered.
  for (int i = 0; i < 6; ++i) ads.ShowRewardAd(A_Config);
  EXPECT_THAT(shown, ElementsAre(A_Admob, A_Admob, A_GDT, A_Admob, A_Admob, A_GDT));
}

TEST_F(AdChoiceTest, WeightsShareOutTheDraws) {
  AdRandomCtr::InitRandomConfig(
      R"({"cn":{"key":["A_GDT","A_TTAd"],"value":[3,5]},"other":{"key":["A_GDT"],"value":[0]}})");
  const AdRandomCtr::Items& list = AdRandomCtr::Instance().cn;
  // The weight of 3 puts the border at 300: 299 belongs to the first entry, 301 to the second and
  // 300 itself to neither.
  EXPECT_EQ(AdRandomCtr::ItemAt(list, 299), &list[0]);
  EXPECT_EQ(AdRandomCtr::ItemAt(list, 300), nullptr);
  EXPECT_EQ(AdRandomCtr::ItemAt(list, 301), &list[1]);
  int first = 0;
  for (int i = 0; i < 4000; ++i) first += AdRandomCtr::GetItemRandom3(list).adtype == A_GDT;
  // Three parts of eight in 4000 draws make 1500. The standard deviation is about 31, so a margin
  // of 120 is nearly four of them and chance failures are rare.
  EXPECT_NEAR(first, 1500, 120);
  EXPECT_EQ(AdRandomCtr::GetItemRandom3(AdRandomCtr::Instance().other).adtype, A_GDT) << "no weight at all";
}

TEST_F(AdChoiceTest, AFaultyConfigurationIsLoggedAndAdsStillShow) {
  Add(A_GDT);
  // The texts range from broken JSON through missing parts to a key that names no known network;
  // each must leave an error and still let GDT serve.
  for (const char* config : {"", "{", R"({"cn":{}})", R"({"cn":{},"other":{"key":["A_GDT"]}})",
                             R"({"cn":{},"other":{"key":["A_Nobody"],"value":[1]}})"}) {
    SCOPED_TRACE(config);
    AdRandomCtr::InitRandomConfig(config);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("adsdkconfig")));
    // Emptied on each pass, so the check below sees the one show that belongs to this
    // configuration.
    shown.clear();
    ads.ShowRewardAd(A_Config);
    EXPECT_THAT(shown, ElementsAre(A_GDT));
  }
}

TEST_F(AdChoiceTest, InterstitialsKeepSixSecondsApart) {
  Add(A_GDT);
  ads.ShowInterstitialAd(A_Auto);
  Game().Clock().Advance(5);
  EXPECT_FALSE(ads.IsInterAdReady(A_Auto));
  // After five seconds a request by name is held back just like the automatic one. One second more
  // makes six, which is already enough.
  ads.ShowInterstitialAd(A_GDT);
  EXPECT_EQ(shown.size(), 1U);
  Game().Clock().Advance(1);
  ads.ShowInterstitialAd(A_Config);
  EXPECT_EQ(shown.size(), 2U);
}

TEST_F(AdChoiceTest, BannersComeFromEveryReadyNetworkInTurn) {
  Add(A_GDT);
  Add(A_OPPO);
  Add(A_Admob).ready = false;
  // Thirty calls give both ready networks ample chance to appear. The order is left unchecked;
  // what counts is that each call shows a banner and that Admob stays out.
  for (int i = 0; i < 30; ++i) ads.ShowBannerAd(A_Auto);
  EXPECT_EQ(shown.size(), 30U);
  EXPECT_THAT(std::set(shown.begin(), shown.end()), UnorderedElementsAre(A_GDT, A_OPPO));
}

TEST_F(AdChoiceTest, ABannerByNameComesFromThatNetworkOrAStandInButNeverByWeight) {
  Add(A_GDT);
  Add(A_Admob).ready = false;
  // Three requests give two banners: GDT for itself, GDT in place of Admob, and none for A_Config.
  for (const ADTYPE type : {A_GDT, A_Admob, A_Config}) Q_SDK::AdBanner::ShowBannerAd(ads.m_AdDic, type);
  EXPECT_THAT(shown, ElementsAre(A_GDT, A_GDT));
}

TEST_F(AdChoiceTest, ANetworksSettingsAreFoundByChannelOrMissedWithAnAlert) {
  std::string json;
  // The path names the platform and the channel before the network, which is what the lookup by
  // "Kelvo" alone has to put together.
  Settings::Override("QSDK/Linux/GooglePlay/Kelvo", R"({"AdId":"7"})");
  EXPECT_EQ(AdBase::GetConfig<KelvoAdAsset>("Kelvo", json).value().AdId, "7");
  EXPECT_EQ(json, R"({"AdId":"7"})");
  EXPECT_FALSE(AdBase::GetConfig<KelvoAdAsset>("Absent", json));
  // A miss replaces the text left by the earlier success, so old settings cannot be taken for new
  // ones.
  EXPECT_EQ(json, "{}");
  Wait(0.1);
  EXPECT_TRUE(Shows("QSDK/Linux/GooglePlay/Absent"));
}

TEST_F(AdChoiceTest, OnlyLivePointsOfTheTableAreListed) {
  // "Free" is listed twice: the repeat is logged and the first entry holds, so its state is 0 and
  // not 1. The deprecated point and the one without a condition are not listed, and "free" shows
  // that case matters.
  const auto table = Config_InterstitialAd::FromText("Points", R"({"InterstitialAdConfig":[
      {"condition":"Free"}, {"condition":"Free","isPay":1}, {"condition":"Old","deprecated":1}, {"ID":"4"}]})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Free")));
  EXPECT_EQ(table->GetPlayState("Free"), 0);
  for (const char* key : {"Old", "free", ""}) EXPECT_EQ(table->GetPlayState(key), Config_InterstitialAd::kNotListed);
  EXPECT_FALSE(Config_InterstitialAd::FromText("Points", ""));
  EXPECT_THAT(TakeErrors(), ElementsAre("==Points : 加载失败!=="));
}

}  // namespace
