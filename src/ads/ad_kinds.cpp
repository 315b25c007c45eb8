/*
 * Carries out the shows for banners, interstitials and reward videos on top of the shared choosing
 * rules. A request first tries the network it names, then goes through a list that starts with the
 * networks preferred for the device's language and ends with the remaining registered ones. The
 * try stops at the first network that takes the show. Interstitials also share one time of last
 * play, which blocks all networks alike for a short while.
 */
#include "ads/ad_kinds.h"

#include "platform/log.h"
#include "sdk/event_center.h"
#include "sdk/tools.h"

namespace Q_SDK {
namespace {

using enum ADTYPE;

constexpr int kInterstitialSpacing = 6;  // Seconds.

// The three banner kinds differ only in which adapter methods they use, so those are stored as
// pointers and the logic is written once. The pointers are to virtual methods, so a call through
// them still reaches the adapter's own override.
struct BannerKind {
  choice::ReadyTest is_ready;
  void (AdBase::*show)(ADTYPE);
  void (AdBase::*hide)();
  const char* label;

  bool ShowOne(ADTYPE adtype, const AdDictionary& dic) const {
    AdBase* adapter = choice::Registered(dic, adtype, is_ready);
    if (!adapter) return false;
    // The label follows the type's text directly, which is why one of the labels begins with a
    // space.
    platform::LogInfo("======显示 " + ToString(adtype) + label);
    (adapter->*show)(A_Auto);
    return true;
  }

  void Request(ADTYPE adtype, const AdDictionary& dic) const {
    // Banners have no configured weights, so A_Config finds no network here and shows nothing.
    if (adtype != A_Auto && choice::Readiness(dic, adtype, is_ready).ready) {
      ShowOne(adtype, dic);
      return;
    }
    // Saves building and shuffling the list when no network could show anything.
    if (!choice::FirstReady(dic, is_ready)) return;
    auto order = choice::IsSimplifiedChinese() ? std::vector{A_TTAd, A_GDT, A_Admob, A_MTGAD}
                                               : std::vector{A_Admob, A_GDT, A_TTAd, A_MTGAD};
    // The list may hold types that were never registered; ShowOne returns false for them and the
    // loop moves on.
    choice::AppendRegistered(dic, order);
    for (const ADTYPE type : Tools::RandomSortList(order)) {
      if (ShowOne(type, dic)) return;
    }
  }

  void Hide(const AdDictionary& dic) const {
    for (const auto& [type, adapter] : dic) {
      if (adapter) (*adapter.*hide)();
    }
  }
};

constexpr BannerKind kBanner{[](AdBase& ad) { return ad.IsBannerReady(A_Auto); }, &AdBase::ShowBannerAd,
                             &AdBase::HideBannerAd, " Banner"};
constexpr BannerKind kCube{[](AdBase& ad) { return ad.IsCubeReady(A_Auto); }, &AdBase::ShowClueAd, &AdBase::HideClueAd,
                           "中间方形 Banner"};
constexpr BannerKind kFeed{[](AdBase& ad) { return ad.IsExpressFeedReady(A_Auto); }, &AdBase::ShowExpressFeedAd,
                           &AdBase::HideExpressFeedAd, "信息流广告"};

// Either format makes a network count as ready, and InterstitialShow then has to find out which
// one it is.
bool HasInterstitial(AdBase& ad) { return ad.IsFullScreenVideoAdReady() || ad.IsInterAdReady(A_Auto); }
bool HasVideo(AdBase& ad) { return ad.IsRewardAdReady(A_Auto); }

// With a show at second 100, requests up to second 105 are refused and one at 106 passes. The time
// starts at 0, so the first show is not held back.
bool IsTooSoon() { return Tools::GetNowTimeStamp() - AdInterstitial::lastPlayTime() < kInterstitialSpacing; }

// Narrows a readiness function to the one-argument test that the pickers take. The dictionary is
// captured by reference, so the returned test must not outlive it.
choice::TypeTest Asking(AdReadiness (*readiness)(ADTYPE, const AdDictionary&), const AdDictionary& dic) {
  return [readiness, &dic](ADTYPE type) { return readiness(type, dic).ready; };
}

}  // namespace

AdReadiness AdBanner::IsBannerReady(const AdDictionary& dic, ADTYPE adtype) {
  return choice::Readiness(dic, adtype, kBanner.is_ready);
}
AdReadiness AdBanner::IsCubeBannerReady(const AdDictionary& dic, ADTYPE adtype) {
  return choice::Readiness(dic, adtype, kCube.is_ready);
}
AdReadiness AdBanner::IsExpressFeedReady(const AdDictionary& dic, ADTYPE adtype) {
  return choice::Readiness(dic, adtype, kFeed.is_ready);
}
bool AdBanner::BannerShow(ADTYPE adtype, const AdDictionary& dic) { return kBanner.ShowOne(adtype, dic); }
bool AdBanner::CubeBannerShow(ADTYPE adtype, const AdDictionary& dic) { return kCube.ShowOne(adtype, dic); }
bool AdBanner::ExpressFeedShow(ADTYPE adtype, const AdDictionary& dic) { return kFeed.ShowOne(adtype, dic); }
void AdBanner::ShowBannerAd(const AdDictionary& dic, ADTYPE adtype) { kBanner.Request(adtype, dic); }
void AdBanner::ShowCubeBannerAd(const AdDictionary& dic, ADTYPE adtype) { kCube.Request(adtype, dic); }
void AdBanner::ShowExpressFeedAd(ADTYPE adtype, const AdDictionary& dic) { kFeed.Request(adtype, dic); }
void AdBanner::HideBannerAd(const AdDictionary& dic) { kBanner.Hide(dic); }
void AdBanner::HideCubeBannerAd(const AdDictionary& dic) { kCube.Hide(dic); }
void AdBanner::HideExpressFeedAd(const AdDictionary& dic) { kFeed.Hide(dic); }

std::int64_t& AdInterstitial::lastPlayTime() {
  // A type of its own lets engine::Global hold this time separately from any other std::int64_t.
  struct State {
    std::int64_t time = 0;
  };
  return engine::Global<State>().time;
}

AdReadiness AdInterstitial::IsInterAdReady(ADTYPE adtype, const AdDictionary& dic) {
  // During the pause the answer has no names either, so the controller above logs nothing.
  return IsTooSoon() ? AdReadiness() : choice::Readiness(dic, adtype, HasInterstitial);
}

// Does not look at the pause, so a network returned here may still be refused by InterstitialShow.
AdBase* AdInterstitial::GetFirstReadyAd(const AdDictionary& dic) { return choice::FirstReady(dic, HasInterstitial); }

bool AdInterstitial::InterstitialShow(ADTYPE adtype, const AdDictionary& dic) {
  AdBase* adapter = choice::Serving(dic, adtype, HasInterstitial);
  if (!adapter || IsTooSoon()) return false;
  // Noted before the show begins, so any request that follows already meets the pause.
  lastPlayTime() = Tools::GetNowTimeStamp();
  // A network with both formats ready plays the full-screen video.
  if (adapter->IsFullScreenVideoAdReady()) {
    adapter->ShowFullScreenVideoAd();
  } else {
    adapter->ShowInterstitialAd(adtype);
  }
  EventCenter::SendEvent(EventCenterName::PlayAd);
  return true;
}

void AdInterstitial::ShowInterstitialAd(ADTYPE adtype, const AdDictionary& dic) {
  // A_Auto skips this try because it would take the first ready network by registration order,
  // ahead of the preferred order below. During the pause every try fails, and so the whole request
  // shows nothing.
  if (adtype != A_Auto && InterstitialShow(adtype, dic)) return;
  AddAdTypeToListAndShow(dic, choice::IsSimplifiedChinese()
                                  ? std::vector{A_TTAd, A_Admob, A_GDT, A_KelvoAd, A_VungleAd}
                                  : std::vector{A_Admob, A_GDT, A_TTAd, A_KelvoAd, A_VungleAd});
}

void AdInterstitial::ShowInterstitialAdConfig(LookCount& lookCount, const AdDictionary& dic) {
  const AdRandomCtr& weights = AdRandomCtr::Instance();
  const choice::WeightedKind kind{weights.cnInterstitialAd, weights.otherInterstitialAd,
                                  weights.oneAdPlayMaxCountInterstitialAd, true};
  // If no weighted network is ready the pick is A_Auto, which sends the request on to the
  // preferred list. The same happens during the pause, when the test rejects every type and the
  // streak is left unchanged.
  ShowInterstitialAd(choice::PickByWeight(kind, lookCount, Asking(IsInterAdReady, dic)), dic);
}

void AdInterstitial::AddAdTypeToListAndShow(const AdDictionary& dic, std::vector<ADTYPE> list) {
  choice::AppendRegistered(dic, list);
  for (const ADTYPE type : list) {
    // Stops at the first success, so one request gives at most one show.
    if (InterstitialShow(type, dic)) return;
  }
}

ADTYPE AdInterstitial::GetInterstitialOkExclude(ADTYPE adtype, const AdDictionary& dic) {
  // Gives A_Auto when no other network is ready or the pause is still running.
  return choice::PickExcluding(adtype, Asking(IsInterAdReady, dic));
}

AdReadiness AdReward::IsRewardAdReady(ADTYPE adtype, const AdDictionary& dic) {
  return choice::Readiness(dic, adtype, HasVideo);
}

AdBase* AdReward::GetFirstReadyAd(const AdDictionary& dic) { return choice::FirstReady(dic, HasVideo); }

bool AdReward::RewardVideoShow(ADTYPE adtype, const AdDictionary& dic) {
  AdBase* adapter = choice::Serving(dic, adtype, HasVideo);
  if (!adapter) return false;
  // Passes on the type as requested, so an adapter chosen for A_Auto receives A_Auto and not its
  // own type.
  adapter->ShowRewardAd(adtype);
  EventCenter::SendEvent(EventCenterName::PlayAd);
  return true;
}

void AdReward::ShowRewardAd(const LookCount& lookCount, ADTYPE adtype, const AdDictionary& dic) {
  // A named network that is not ready does not end the request; the list below gives the others a
  // chance.
  if (adtype != A_Auto && RewardVideoShow(adtype, dic)) return;
  AddAdTypeToListAndShow(lookCount, dic,
                         choice::IsSimplifiedChinese()
                             ? std::vector{A_TTAd, A_GDT, A_Admob, A_KelvoAd, A_VungleAd}
                             : std::vector{A_Admob, A_FaceBook, A_KelvoAd, A_MTGAD, A_VungleAd});
}

void AdReward::ShowRewardAdConfig(LookCount& lookCount, const AdDictionary& dic) {
  const AdRandomCtr& weights = AdRandomCtr::Instance();
  const choice::WeightedKind kind{weights.cn, weights.other, weights.oneAdPlayMaxCount, false};
  // An A_Auto pick is served here by the first ready network in registration order, without the
  // language-based list that ShowRewardAd uses.
  RewardVideoShow(choice::PickByWeight(kind, lookCount, Asking(IsRewardAdReady, dic)), dic);
}

void AdReward::AddAdTypeToListAndShow(const LookCount& lookCount, const AdDictionary& dic, std::vector<ADTYPE> list) {
  choice::AppendRegistered(dic, list);
  // A network that has just been seen twice gets its turn last.
  std::ranges::stable_partition(list,
                                [&lookCount](ADTYPE type) { return type != lookCount.type || lookCount.count <= 1; });
  for (const ADTYPE type : list) {
    if (RewardVideoShow(type, dic)) return;
  }
}

ADTYPE AdReward::GetRewardOkExclude(ADTYPE adtype, const AdDictionary& dic) {
  // Reward videos have no pause, so A_Auto here means only that no other network is ready.
  return choice::PickExcluding(adtype, Asking(IsRewardAdReady, dic));
}

}  // namespace Q_SDK
