/*
 * Gathers rules that several subsystems share: whether a dialogue is on its way, whether a case
 * can be closed, when an interstitial can be shown and which store page a channel opens. The
 * functions are static and share one State, reached through Statics(), which keeps the ad
 * cool-down and the list of dialogue holds. The low-HP tutorial is a chain of callbacks that
 * starts in ShowGuideHP and ends in FinishHpTutorial.
 */
#include "game/game_factory.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/ad_manager.h"
#include "core/assets/asset_bundle_manager.h"
#include "core/log.h"
#include "game/app_const.h"
#include "game/game_data_manager.h"
#include "game/game_manager.h"
#include "game/language_manager.h"
#include "game/links.h"
#include "game/store_support.h"
#include "investigation/analysis/analyze_panel.h"
#include "investigation/analysis/window_analyze.h"
#include "missions/m1/m1_main_panel.h"
#include "missions/mission_manager.h"
#include "sdk/tools.h"
#include "services/analytics/game_analysis.h"
#include "ui/guide.h"
#include "ui/sound_manager.h"
#include "ui/store/window_store.h"
#include "ui/ui_root.h"

namespace {

constexpr const char* kOrdinaryScenePoint = "普通场景插页";

// The low-HP tutorial. The windows' layouts must keep these things under these places.
constexpr const char* kHpTutorialDone = "ShowGuideHP";
constexpr float kSpotRadius = 60;
constexpr engine::Vec2 kHpCounter{-478.2278F, 283.3781F};
constexpr engine::Vec2 kHpCounterInAnalysis{-356, 283};
constexpr engine::Vec2 kGuidedStoreItem{67, 0};
constexpr engine::Vec2 kMessageBoxOk{0, -105};

// The end of the chain: S5001, the HP counter, S5002, the store item, the OK button, then here.
// The done mark is written this late so that a tutorial broken off midway is not recorded as
// finished.
void FinishHpTutorial() {
  if (Window_Store* store = Window_Store::GetWindow()) store->BackSetGuideBuyFree();
  GameDataManager::SaveSetting(kHpTutorialDone, "1");
  GameFactory::StartChat("S5003");
}

void PointAtFreeHp(const std::string&) {
  if (Window_Store* store = Window_Store::GetWindow()) store->SetGuideBuyFree();
  Guide::Instance()->InitClick(kGuidedStoreItem, kSpotRadius, "S5002", [] {
    Guide::Instance()->InitClick(kMessageBoxOk, kSpotRadius, "S5003", FinishHpTutorial);
  });
}

void PointAtHpCounter(const std::string&) {
  const Window_Analyze* analysis = Window_Analyze::GetWindow();
  Guide::Instance()->InitClick(analysis && analysis->IsOpen ? kHpCounterInAnalysis : kHpCounter, kSpotRadius, "S5001",
                               [] { GameFactory::StartChat("S5002", PointAtFreeHp); });
}

// The name of the link to this channel's store. Google Play has one page for both the game and its maker.
std::string StorePage(const std::string& subject) {
  // With "Game", M3839 gives "M3839Game" and TapTap_Free gives "TapTapGame"; any other channel
  // gives "GooglePlay" and the subject drops out.
  const GameChannel channel = GameManager::Instance().m_GameChannel;
  if (channel == GameChannel::M3839) return "M3839" + subject;
  return channel == GameChannel::TapTap_Free ? "TapTap" + subject : "GooglePlay";
}

bool IsDoneAndViewed(const std::string& clue_id) {
  // GetMissionClue gives null for a clue the player lacks and its result is dereferenced untested,
  // so the analysis test has to stay on the left.
  return GameDataManager::IsCluesAnalyzeOk(clue_id) && GameDataManager::GetMissionClue(clue_id)->IsView;
}

}  // namespace

GameFactory::State& GameFactory::Statics() { return engine::Global<State>(); }

GameFactory::TalkAhead GameFactory::TalkAhead::Hold() {
  TalkAhead hold;
  hold.held_ = std::make_shared<bool>(true);
  // The list keeps weak pointers, so it never prolongs a hold; entries whose last copy has gone
  // are swept out here to stop the list growing.
  std::erase_if(Statics().talksAhead, [](const std::weak_ptr<const bool>& held) { return held.expired(); });
  Statics().talksAhead.emplace_back(hold.held_);
  return hold;
}

void GameFactory::TalkAhead::Release() const {
  // Clears the shared flag, not the pointer, so every copy of the hold ends at once.
  if (held_) *held_ = false;
}

engine::Action GameFactory::Ahead(engine::Action then) {
  return [hold = TalkAhead::Hold(), then = std::move(then)] {
    // The action runs before the release, so a hold it takes is in place before this one ends and
    // IsTalkAhead sees no gap.
    engine::Call(then);
    hold.Release();
  };
}

bool GameFactory::IsTalkAhead() {
  const auto held = [](const std::weak_ptr<const bool>& mark) {
    const std::shared_ptr<const bool> alive = mark.lock();
    return alive && *alive;
  };
  if (std::ranges::any_of(Statics().talksAhead, held)) return true;
  return store::OpenMission() && MissionManager::Instance().IsPanelOpening();
}

bool GameFactory::CanCloseCase() {
  const CloseCasePtr closing = GameDataManager::GetCloseCaseData();
  if (!closing) {
    Log::e("当前关卡结案流程数据为空 CloseCaseInfo is  null");
    return false;
  }
  if (!GameDataManager::IsCloseCaseOK_1() && MissionManager::Instance().GetNowMissionName() == MissionName::Mission1) {
    return GameDataManager::IsMissionGuessVerify("G1001") && GameDataManager::IsMissionGuessVerify("G1002");
  }
  // Flows for the culprit or the tutorial guess are skipped. A case with nothing but such flows
  // returns false, since no guess was checked; so does one with a single unverified guess.
  bool needs_any = false;
  for (const CloseCaseFlows& flow : closing->Flows) {
    if (flow.AsksForCulprit() || flow.AsksForTutorialGuess()) continue;
    if (!GameDataManager::IsMissionGuessVerify(flow.GuessID)) return false;
    needs_any = true;
  }
  return needs_any;
}

void GameFactory::ShowCompeteAnalyze(const CluePtr& clue) {
  Window_Analyze* window = Window_Analyze::OpenWindow();
  window->OpenType(Window_Analyze::kCluesTab);
  window->m_AnalyzePanel->Get<AnalyzePanel>()->ShowCompeteAnalyze(clue);
}

void GameFactory::UnLockPanelByReasonID(const std::string& reason_id) {
  if (reason_id != "R1114") return;
  if (auto* street = MissionManager::Instance().GetPanelByName<M1MainPanel>(MissionManager::kMainPanel))
    street->ShowStTip(0);
}

void GameFactory::M7ShowChat() {
  // Can be called after either clue: the talk starts once both are done, and CanStartChat keeps it
  // from playing twice.
  if (IsDoneAndViewed("1718") && IsDoneAndViewed("1719")) CanStartChat("S8020");
}

void GameFactory::ShowGuideHP() {
  if (GameManager::Instance().m_GameChannel == GameChannel::TapTap_Free) {
    GameDataManager::SaveSetting(kHpTutorialDone, "1");
  } else {
    StartChat("S5001", PointAtHpCounter);
  }
}

void GameFactory::ShowRewardAd(ResultCallback result) {
  if (!AdManager::Instance().IsRewardAdOk()) {
    UIRoot::Instance()->ShowFloatingText(LanguageManager::GetText("SYS1110"));
    return;
  }
  SoundManager::Instance()->PauseBGM();
  GameAnalysis::Umeng_Event("Encourage_video_advertising_display");
  AdManager::Instance().ShowRewardAd(std::move(result));
}

void GameFactory::ShowInterAd(const std::string& point, int /*type*/) { GameAnalysis::SetPoint(point); }

void GameFactory::ShowInterAd(const std::string& point, ResultCallback shown) {
  const bool needs_cool_down = point == kOrdinaryScenePoint;
  // With 12 seconds left, the ordinary point is refused even if an ad is ready, while another
  // point goes through. A refusal still calls back, with false, so that the caller can carry on.
  if (!AdManager::Instance().IsInterAdOk() || (needs_cool_down && !Statics().isInterstitialWaitTimeOK)) {
    engine::Call(std::move(shown), false);
    Log::i(needs_cool_down ? fmt::format("插页广告未准备好!剩余倒计时:{0}", Statics().interstitialAdWaitTime)
                           : "插页广告未准备好!",
           true);
    return;
  }
  GameAnalysis::InterAd(point);
  // Reset now, so that no second ordinary ad passes while this one is pending, and again in the
  // callback, so that the wait counts from there. Ads at exempt points restart the wait too.
  ResetInterstitialAdWaitTime();
  SoundManager::Instance()->PauseBGM();
  AdManager::Instance().ShowInterstitialAd([shown = std::move(shown)] {
    ResetInterstitialAdWaitTime();
    engine::Call(shown, true);
  });
}

void GameFactory::OnInterAdShown() { Statics().showTime = Q_SDK::Tools::GetNowTimeStamp(); }

void GameFactory::OnInterAdShown(int type) {
  OnInterAdShown();
  GameDataManager::SaveOperationData(fmt::format("ShowInterAd{}", type), "1");
}

void GameFactory::ResetInterstitialAdWaitTime() {
  // waitTime is the full length, interstitialAdWaitTime what is left. The flag must fall as well,
  // or the next ordinary point would pass straight away.
  Statics().interstitialAdWaitTime = Statics().waitTime;
  Statics().isInterstitialWaitTimeOK = false;
}

void GameFactory::SetInterstitialAdWaitTime(float seconds) {
  // Changes the length and the running countdown but leaves the flag, so a wait already served
  // still counts. Without this call the State defaults give a first wait of 600 and later ones of
  // 5.
  Statics().interstitialAdWaitTime = Statics().waitTime = seconds;
}

void GameFactory::Update() {
  State& state = Statics();
  CountDownToInterstitial(state.interstitialAdWaitTime, state.waitTime, state.isInterstitialWaitTimeOK);
}

std::string AppConst::LikeUrl() { return Links::Address(StorePage("Game")); }

void GameFactory::OpenLink() { Links::Open(StorePage("Game")); }

void GameFactory::OpenPCHomeLink() { Links::Open(StorePage("Developer")); }

void GameFactory::ChangeImageSprite(const std::string& bundle, engine::Image* image, const std::string& sprite) {
  if (!image) {
    Log::e("srcImage is null");
    return;
  }
  image->sprite = AssetBundleManager::Instance().LoadAsset<engine::Sprite>(bundle, sprite);
}

engine::Vec2 GameFactory::UIPointConvert(const engine::Node* element) {
  // Goes through world space, so the element can sit under any parent.
  return UIRoot::Instance()->m_Canvas->node()->WorldToLocal(element->WorldRect().Centre());
}
