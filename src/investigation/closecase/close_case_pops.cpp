/*
 * Runs the two pop-ups of a closing: the offer of another try, and the question whether to leave.
 * The offer is opened with a callback and shows a video button, a gold button or both. A rewarded
 * video or a paid price leads to ShowGo, which swaps the offers for the go button. The callback
 * hears true when that button is pressed and false when the pop-up is closed.
 */
#include "investigation/closecase/close_case_pops.h"

#include "ads/ad_manager.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/inquiry_support.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/windows/window_cw.h"

using namespace inquiry;

namespace {

constexpr engine::Vec2 kBesideVideo{115.6148F, -106.8716F};
constexpr engine::Vec2 kAlone{0, -106.8716F};

}  // namespace

void VideoGoPop::Describe(engine::Type<VideoGoPop>& type) {
  type.Field("m_PopTran", &VideoGoPop::m_PopTran);
  type.Field("m_ContentText", &VideoGoPop::m_ContentText);
  type.Field("m_GoldText", &VideoGoPop::m_GoldText);
  type.Field("m_GoGame", &VideoGoPop::m_GoGame);
  type.Field("m_VideoBtn", &VideoGoPop::m_VideoBtn);
  type.Field("m_GoldBtn", &VideoGoPop::m_GoldBtn);
  type.Field("m_ResurgenceGold", &VideoGoPop::m_ResurgenceGold);
  type.Handler("Btn_WatchVideo", &VideoGoPop::Btn_WatchVideo);
  type.Handler("Btn_Glod", &VideoGoPop::Btn_Glod);
  type.Handler("Btn_GoCloseCase", &VideoGoPop::Btn_GoCloseCase);
  type.Handler("Btn_Close", &VideoGoPop::Btn_Close);
}

void VideoGoPop::Awake() { m_GoldText->SetText(std::to_string(m_ResurgenceGold)); }

void VideoGoPop::ShowVideoPop(std::function<void(bool)> call, bool canShowVideo) {
  m_CallBack = std::move(call);
  m_ContentText->SetTextId("SYS1027");
  const bool review = GameDataManager::Instance().isCaseBackGame;
  // With isCaseBackGame set, the video is offered whatever canShowVideo says and gold is
  // withdrawn, so the video button takes the centre. Otherwise gold is shown, at x 115.6 beside
  // the video or at 0 alone.
  const bool video = review || canShowVideo || GameManager::Instance().m_GameChannel == GameChannel::TapTap_Free;
  Show(m_GoGame, false);
  Show(m_VideoBtn, video);
  Show(m_GoldBtn, !review);
  m_GoldBtn->position = video ? kBesideVideo : kAlone;
  if (review) m_VideoBtn->position = kAlone;
  Show(this, true);
  PopIn(m_PopTran);
}

void VideoGoPop::Btn_WatchVideo() {
  SoundManager::PlayClick();
  if (GameDataManager::AdCount() >= GameDataManager::AdMaxCount) return Window_CW::OpenWindow()->ShowAdEnough();
  if (!AdManager::Instance().IsRewardAdOk()) return FloatText("SYS1110");
  // The count goes up only when a reward was given, so a video broken off uses up none of the
  // allowance and leaves the offer open.
  GameFactory::ShowRewardAd(Guard([this](bool rewarded) {
    if (!rewarded) return;
    GameDataManager::SetAdCount(GameDataManager::AdCount() + 1);
    GameAnalysis::VideoGo();
    ShowGo();
  }));
}

void VideoGoPop::Btn_Glod() {
  SoundManager::PlayClick();
  // A failed payment leaves the offer as it was, and nothing is logged.
  if (!PayGold(m_ResurgenceGold)) return;
  ShowGo();
  GameAnalysis::OnPurchase("((金币)购买<结案复活>)", 1, m_ResurgenceGold);
}

void VideoGoPop::ShowGo() {
  m_ContentText->SetTextId("SYS1028");
  Show(m_GoGame, true);
  Show(m_VideoBtn, false);
  Show(m_GoldBtn, false);
}

void VideoGoPop::Answer(bool again) {
  // Closes before answering, because on false the window's callback ends the closing and destroys
  // the window.
  ClosePopUp(this);
  engine::Call(m_CallBack, again);
}

void CloseCaseExitPop::Describe(engine::Type<CloseCaseExitPop>& type) {
  type.Field("m_PopTran", &CloseCaseExitPop::m_PopTran);
  type.Field("m_DesText", &CloseCaseExitPop::m_DesText);
  type.Field("m_WinCloseCase", &CloseCaseExitPop::m_WinCloseCase);
  type.Handler("OpenPop", &CloseCaseExitPop::OpenPop);
  type.Handler("ClosePop", &CloseCaseExitPop::ClosePop);
  type.Handler("ExitCloseCase", &CloseCaseExitPop::ExitCloseCase);
}

void CloseCaseExitPop::Awake() { m_DesText->SetTextId("SYS1022"); }

void CloseCaseExitPop::OpenPop() { OpenPopUp(this, m_PopTran); }

void CloseCaseExitPop::ClosePop() { ClosePopUp(this); }

void CloseCaseExitPop::ExitCloseCase() {
  ClosePop();
  m_WinCloseCase->CloseWindow();
}
