/*
 * Runs the analysis of one selected clue. SetClueItem binds the clue and shows either the start
 * button or the countdown. Starting pays HP, writes a finish time into the clue and queues it in
 * GameDataManager; FixedUpdate then redraws the time left until the clue's IsAnalyze is cleared. A
 * speed-up or a rewarded video moves the finish time. Both ways to the end meet in
 * CompleteAnalyze, which tells the mission or suggests asking a role.
 */
#include "investigation/analysis/analyze_item.h"

#include <array>
#include <cmath>

#include "ads/ad_manager.h"
#include "core/delay_call_action.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "investigation/analysis/analyze_panel.h"
#include "investigation/analysis/clue_item.h"
#include "investigation/analysis/clue_rules.h"
#include "investigation/analysis/quick_analy_pop.h"
#include "investigation/inquiry_support.h"
#include "investigation/window_chat.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "sdk/game_tools.h"
#include "services/analytics/game_analysis.h"
#include "ui/guide.h"
#include "ui/sound_manager.h"
#include "ui/widgets/progress_bar.h"
#include "ui/windows/window_cw.h"

using namespace inquiry;

namespace {

// In seconds, counted from the start of an analysis.
constexpr std::int64_t kLongestAnalysis = 600;
constexpr engine::Seconds kPauseDelay{0.5F};
constexpr std::array kAskRemarks{"SA1068", "SA1069", "SA1070"};

std::int64_t Now() { return Quorvia::SDK::Tools::Timestamp(); }

}  // namespace

void AnalyzeItem::Describe(engine::Type<AnalyzeItem>& type) {
  type.Field("m_ProgressBar", &AnalyzeItem::m_ProgressBar);
  type.Field("m_TimeText", &AnalyzeItem::m_TimeText);
  type.Field("m_ActionBtn", &AnalyzeItem::m_ActionBtn);
  type.Field("m_HPText", &AnalyzeItem::m_HPText);
  type.Field("m_BtnText", &AnalyzeItem::m_BtnText);
  type.Field("m_ImageGoldIcon", &AnalyzeItem::m_ImageGoldIcon);
  type.Field("m_GoldText", &AnalyzeItem::m_GoldText);
  type.Field("m_FreeText", &AnalyzeItem::m_FreeText);
  type.Field("m_SpeedAnalyzeBtn", &AnalyzeItem::m_SpeedAnalyzeBtn);
  type.Field("m_SpeedVideoAnalyzeBgImage", &AnalyzeItem::m_SpeedVideoAnalyzeBgImage);
  type.Field("m_VideoImage", &AnalyzeItem::m_VideoImage);
  type.Field("m_AskBtn", &AnalyzeItem::m_AskBtn);
  type.Field("m_QuickAnalyPop", &AnalyzeItem::m_QuickAnalyPop);
  type.Handler("Btn_BtnClick", &AnalyzeItem::Btn_BtnClick);
  type.Handler("Btn_SpeedClick", &AnalyzeItem::Btn_SpeedClick);
  type.Handler("Btn_LookVideoClick", &AnalyzeItem::Btn_LookVideoClick);
}

void AnalyzeItem::OnConstructed() {
  Observe(this, NotificationName::PauseAnalyze, [this] { PauseProgrees(); });
  Observe(this, NotificationName::ResumeAnalyze, [this] { ResumeProgrees(); });
}

void AnalyzeItem::Awake() {
  // A clue may have been set before Awake runs; clearing then would lose it.
  if (!m_ClueInfo) Clear();
}

void AnalyzeItem::OnDestroy() { StopObserving(this); }

void AnalyzeItem::PauseProgrees() {
  // The pause remembers the resume count of its request. Asked for at count 3 and followed by a
  // resume within the half second, it finds 4 and is dropped.
  CoroutineManager::Instance()->DelayStart(kPauseDelay, Guard([this, pause = resumes_] {
                                             if (pause == resumes_) isPause = true;
                                           }));
}

void AnalyzeItem::ResumeProgrees() {
  // A pause that landed after this would never be lifted.
  ++resumes_;
  isPause = false;
}

void AnalyzeItem::Clear() {
  m_ClueItem = nullptr;
  m_ClueInfo = nullptr;
  // FixedUpdate reads the clue whenever this is true, so it must be false while m_ClueInfo is
  // null.
  m_Analyzeing = false;
  m_IsCompleteAnalyze = false;
  m_TimeText->SetText({});
  Show(m_ProgressBar, false);
  Show(m_ActionBtn, false);
}

void AnalyzeItem::SetClueItem(ClueItem* item) {
  m_ClueItem = item;
  m_ClueInfo = item->m_Info;
  m_HPText->SetText(CostText(m_ClueInfo->AnalyzeHp));
  m_ProgressBar->SetValue(0);
  // A clue that is already running picks up its countdown, because the finish time is kept in the
  // clue and not in this row.
  ShowRunning(m_ClueInfo->IsAnalyze);
}

void AnalyzeItem::ShowRunning(bool running) {
  m_Analyzeing = running;
  if (running) m_IsCompleteAnalyze = false;
  m_BtnText->SetTextId(running ? "SYS1039" : "SYS1005");
  Show(m_ProgressBar, running);
  Show(m_TimeText, running);
  Show(m_ActionBtn, !running);
  Show(m_SpeedAnalyzeBtn, running);
  ShowFree(!running);
  ShowVideoButton();
}

void AnalyzeItem::ShowFree(bool free) {
  Show(m_ImageGoldIcon, !free);
  Show(m_GoldText, !free);
  Show(m_FreeText, free);
}

void AnalyzeItem::ShowVideoButton() {
  // A clue whose video was watched gets "BtnEmpty3_Gray" and "VideoImg_Gray". That changes only
  // the look; Btn_LookVideoClick does the refusing.
  const std::string used = m_ClueInfo->IsLookVideo ? "_Gray" : "";
  SetCommonPicture(m_SpeedVideoAnalyzeBgImage, "BtnEmpty3" + used);
  SetCommonPicture(m_VideoImage, "VideoImg" + used);
}

void AnalyzeItem::Btn_BtnClick() {
  SoundManager::PlayClick();
  if (GameDataManager::IsNowMission5() && !script::Done("M5Role1DiePanelClueGetAll")) return script::Say("S6168");
  if (m_Analyzeing) return;
  // With a queue limit of 2, the second clue starts at once and the third brings up the pop-up.
  if (GameDataManager::GetAnalyzeingCount() < GameDataManager::MaxAnalyzeQueue()) return StartAnalyze();
  // The pop-up answers a moment after it has closed, when another clue may be selected.
  m_QuickAnalyPop->ShowSelPop(Guard([this, clue = m_ClueInfo] {
    // IsAnalyze is checked too, or a clue started in the meantime would be paid for twice.
    if (clue == m_ClueInfo && !clue->IsAnalyze) StartAnalyze();
  }));
}

void AnalyzeItem::StartAnalyze() {
  m_IsCompleteAnalyze = false;
  Clue& clue = *m_ClueInfo;
  analyzeHp = text::ParseInt(clue.AnalyzeHp).value_or(0);
  // Payment comes before any change to the clue or the display, so a refusal leaves both as they
  // were. A cost that is not a number counts as 0.
  if (!PayHp(analyzeHp)) return;

  m_GoldText->SetText({});
  ShowRunning(true);
  m_AnalyzePanel->m_DesText2->SetTextId("SYS1040");

  const std::int64_t now = Now();
  const std::int64_t latest = now + kLongestAnalysis;
  // An absolute time: started at 1000 with an AnalyzeTime of 120, the clue is due at 1120, whether
  // or not this row is shown.
  clue.ReasoningFinishTime = now + clue.AnalyzeTime;
  // An AnalyzeTime of 900 is logged as an error and cut to 600 seconds from now.
  if (clue.ReasoningFinishTime > latest) {
    Log::e("分析时间错误" + std::to_string(clue.ReasoningFinishTime) + ",强制重置分析时间:" + std::to_string(latest));
    clue.ReasoningFinishTime = latest;
  }
  clue.IsAnalyze = true;
  // Saved after the finish time and IsAnalyze are both set, so the stored clue is never marked as
  // running with its old time.
  GameDataManager::SaveMissionClues();
  GameDataManager::AddAnalyzeingClue(clue.ID);
}

void AnalyzeItem::FixedUpdate() {
  // A pause holds back the display and the completion, but not the clock: the finish time stays,
  // so the countdown jumps ahead on resuming.
  if (!m_Analyzeing || isPause) return;
  // IsAnalyze going false is the signal to finish. Reaching zero is not enough: until then the row
  // shows a full bar.
  if (!m_ClueInfo->IsAnalyze) return CompleteAnalyze();
  const float left = std::max(0.0F, SecondsLeft(*m_ClueInfo));
  // With 30 of 120 seconds left the bar stands at 1 - 30/120 = 0.75. The lower bound of 1 avoids
  // dividing by a zero AnalyzeTime.
  m_ProgressBar->SetValue(1 - left / static_cast<float>(std::max(1, m_ClueInfo->AnalyzeTime)));
  m_TimeText->SetText(CountdownText(left));
  // Speeding up is free, so the free label replaces the price that ShowRunning(true) has shown.
  speedUpAnalyzeGold = 0;
  ShowFree(true);
}

void AnalyzeItem::Btn_SpeedClick() {
  if (!m_Analyzeing) return;
  SoundManager::PlayClick();
  SpeedUpAnalyze();
}

// The game's tick does the rest: it finds the clue due and takes it out of the queue.
void AnalyzeItem::SpeedUpAnalyze() {
  // Earlier than any current time, so the clue is overdue at once; CompleteAnalyze saves it.
  m_ClueInfo->ReasoningFinishTime = -1;
  m_ClueInfo->StateAnalyze = 1;
  m_Analyzeing = false;
  CompleteAnalyze();
}

void AnalyzeItem::CompleteAnalyze() {
  // Lets one analysis finish once; StartAnalyze and ShowRunning(true) open it again.
  if (m_IsCompleteAnalyze) return;
  // An own reference keeps the clue alive and the same to the end, even if refreshing the panel
  // changes m_ClueInfo.
  const CluePtr clue = m_ClueInfo;
  GameDataManager::SaveMissionClues();
  m_Analyzeing = false;
  m_IsCompleteAnalyze = true;
  m_TimeText->SetText({});
  Show(m_ProgressBar, false);
  m_AnalyzePanel->RefState();

  // A clue meant for asking ends here: the mission gets no AnalyzeOk for it.
  if (clue->AnalyzeOrAsk == Clue::kAsk) return SuggestAsking(*clue);
  MissionBase& mission = *MissionManager::Instance().m_MissionNow;
  // This clue reports a second id, and does so before its own.
  if (clue->ID == "1307") mission.AnalyzeOk("13071");
  mission.AnalyzeOk(clue->ID);
}

void AnalyzeItem::SuggestAsking(const Clue& clue) {
  PlayEffect(SoundName::needAsk_e);
  // The remark needs a role that the mission knows; otherwise a fixed line is said and no chat
  // opens.
  if (!GameDataManager::GetMissionRoleByID(clue.RoleID)) return script::Say("SS1231");
  const Window_Chat::Replacements names{
      {"<%clue>", LanguageManager::GetText(clue.NameID)},
      {"<%role>", LanguageManager::GetText(GameDataManager::GetRoleNameByID(clue.RoleID))}};
  Window_Chat::OpenWindow()->StartChat(names, OneOf(kAskRemarks), Guard([this](const std::string&) {
                                         // The pointer to the ask button waits for the chat to end
                                         // and is left out once that guide is done.
                                         if (!GuideDone("AskButton"))
                                           Guide::Instance()->InitClick(m_AskBtn, "AskButton");
                                       }));
}

void AnalyzeItem::Btn_LookVideoClick() {
  if (!m_Analyzeing || m_ClueInfo->IsLookVideo) return FloatText("SYS1071");
  SoundManager::PlayClick();
  const bool debugging = GameDataManager::Instance().IsDebugTest;
  const int watched = GameDataManager::AdCount();
  // With a maximum of 5, a normal game refuses at 5 videos watched and a debug game at 6.
  if (debugging ? watched > GameDataManager::AdMaxCount : watched >= GameDataManager::AdMaxCount) {
    return Window_CW::OpenWindow()->ShowAdEnough();
  }
  // Debugging skips the ad and rounds the time left up, so 12.3 seconds count as 13.
  if (debugging) return HalveWait(*m_ClueInfo, static_cast<std::int64_t>(std::ceil(SecondsLeft(*m_ClueInfo))));

  AdManager& ads = AdManager::Instance();
  if (!ads.m_AdCtr || !ads.IsRewardAdOk()) return FloatText("SYS1110");
  // The clue is captured because the row may show another one by the time the ad ends; the reward
  // goes to the clue it was watched for.
  GameFactory::ShowRewardAd(Guard([this, clue = m_ClueInfo](bool rewarded) {
    if (!rewarded) {
      engine::SetTimeScale(1);
      return Window_CW::OpenWindow()->ShowAdNotReady();
    }
    // The time left is taken after the ad, so the seconds spent watching are already off the wait.
    HalveWait(*clue, clue->ReasoningFinishTime - Now());
    GameAnalysis::VideoSpeedUpAnalyze(clue->ID);
  }));
}

void AnalyzeItem::HalveWait(Clue& clue, std::int64_t seconds_left) {
  GameDataManager::SetAdCount(GameDataManager::AdCount() + 1);
  clue.ReasoningFinishTime = FinishTimeAfterVideo(clue.ReasoningFinishTime, seconds_left);
  // Limits a clue to one video, and must be set before ShowVideoButton for the pictures to turn
  // gray.
  clue.IsLookVideo = true;
  ShowVideoButton();
  GameDataManager::SaveMissionClues();
}
