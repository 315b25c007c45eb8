/*
 * Sets up the networks and routes each request to the controller for its kind of ad. Init has to
 * run before the other calls can find the built-in networks, since they all work on the one
 * dictionary it passes around. Readiness questions are also logged here, so the controllers
 * themselves can stay silent about them.
 */
#include "ads/ad_ctr.h"

#include "ads/other_networks.h"
#include "core/log.h"
#include "platform/log.h"
#include "services/analytics/attribution.h"

namespace Q_SDK {
namespace {

bool Logged(const AdReadiness& answer, const char* kind) {
  // Lists every ready network, so a line can appear even when the answer for the requested type is
  // false.
  if (!answer.names.empty()) Log::i(std::string("======准备好了的") + kind + "广告======:" + answer.names);
  return answer.ready;
}

// The && keeps the log quiet unless the answer is yes.
bool LoggedIfReady(const AdReadiness& answer, const char* kind) { return answer.ready && Logged(answer, kind); }

}  // namespace

void AdCtr::Init() {
  lookCount = lookInterstitialCount = {};
  // The order of these calls matters: the dictionary keeps it, and the first ready network is
  // found by walking it.
  Google_AdmobAdMgr::Create(ADTYPE::A_Admob, m_AdDic);
  TTAdsMgr::Create(ADTYPE::A_TTAd, m_AdDic);
  KelvoAdMgr::Create(ADTYPE::A_KelvoAd, m_AdDic);
  VungleAdMgr::Create(ADTYPE::A_VungleAd, m_AdDic);
  MorskADManager::Create(ADTYPE::A_MorskAD, m_AdDic);
  MintegralAdMgr::Create(ADTYPE::A_MTGAD, m_AdDic);
  VIVOAdsMgr::Create(ADTYPE::A_VIVO, m_AdDic);
  M4399Ads::Create(ADTYPE::A_M4399, m_AdDic);
  GDTActionTrackAdapter::Init();
  BDTrackAdapter::Init();

  std::string names;
  for (const auto& [type, adapter] : m_AdDic) {
    // A second pass, so RegisterInit runs only after all the Create calls above have returned.
    adapter->RegisterInit();
    names += ToString(type) + "  ";
  }
  Log::i("===使用了的广告:" + names);
}

void AdCtr::RegisterAd(const std::shared_ptr<AdBase>& adapter) {
  // Null is turned away because the loops in this class use each adapter without checking it.
  if (!adapter) return;
  if (m_AdDic.contains(adapter->adType)) return platform::LogWarning("==  已经创建过了:" + ToString(adapter->adType));
  m_AdDic[adapter->adType] = adapter;
}

void AdCtr::Update() {
  for (const auto& [type, adapter] : m_AdDic) adapter->Update();
}

void AdCtr::OnExitGame() {
  for (const auto& [type, adapter] : m_AdDic) adapter->OnExitGame();
}

bool AdCtr::IsBannerReady(ADTYPE adtype) { return LoggedIfReady(AdBanner::IsBannerReady(m_AdDic, adtype), "Banner"); }

void AdCtr::ShowBannerAd(ADTYPE adtype) {
  // A named network that is not ready ends the request here, before the fallback in AdBanner can
  // try others.
  if (IsBannerReady(adtype)) AdBanner::ShowBannerAd(m_AdDic, adtype);
}

bool AdCtr::IsCubeReady(ADTYPE adtype) {
  return LoggedIfReady(AdBanner::IsCubeBannerReady(m_AdDic, adtype), " 中间方形 Banner");
}

bool AdCtr::IsExpressFeedReady(ADTYPE adtype) {
  return LoggedIfReady(AdBanner::IsExpressFeedReady(m_AdDic, adtype), " 信息流");
}

bool AdCtr::IsInterAdReady(ADTYPE adtype) { return Logged(AdInterstitial::IsInterAdReady(adtype, m_AdDic), "插页"); }

void AdCtr::ShowInterstitialAd(ADTYPE adtype) {
  // Only the weighted path changes lookInterstitialCount; a request for a named type or A_Auto
  // leaves the streak alone.
  if (adtype == ADTYPE::A_Config) return ShowInterstitialAdConfig();
  AdInterstitial::ShowInterstitialAd(adtype, m_AdDic);
}

bool AdCtr::IsRewardAdReady(ADTYPE adtype) { return Logged(AdReward::IsRewardAdReady(adtype, m_AdDic), "激励"); }

void AdCtr::ShowRewardAd(ADTYPE adtype) {
  if (adtype == ADTYPE::A_Config) return ShowRewardAdConfig();
  // lookCount is only read on this path: it decides who is tried last, but this show does not add
  // to it.
  AdReward::ShowRewardAd(lookCount, adtype, m_AdDic);
}

}  // namespace Q_SDK
