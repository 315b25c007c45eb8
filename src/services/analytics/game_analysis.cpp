/*
 * Turns moments of play into named events for TalkingDataGA's sink, for MorskPlatform or for both.
 * Save points pass through here too: SetPoint checks the tutorial and the configured points, then
 * ShowInterAd checks that the ad is new and ready. What may happen only once is remembered in the
 * game settings under keys built from the point, level or mission. Changing how those keys are
 * spelled would make old marks unreadable, and the ads and milestones would come again.
 */
#include "services/analytics/game_analysis.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "ads/ad_manager.h"
#include "core/log.h"
#include "core/text.h"
#include "game/game_data_manager.h"
#include "platform/log.h"
#include "services/analytics/analytics_ga.h"
#include "services/analytics/attribution.h"

namespace {

using platform::LogInfo;

constexpr const char* kTrigger = "触发方式";
constexpr const char* kVideoReward = "看广告得奖励";
constexpr int kMissionIdBase = 1000;

// The progress levels at which each mission begins or is completed. Later missions report their own beginnings.
constexpr std::array kBeginLevels{2, 7, 12};
// Position gives the mission number, so new levels belong at the end: inserting one shifts the ids
// of all that follow.
constexpr std::array kCompleteLevels{6, 11, 17, 18, 19, 20, 21, 22, 23, 24};

void Send(const std::string& event, const std::string& key, const std::string& value) {
  TalkingDataGA::Sink().OnEvent(event, {{key, value}});
}

// The value is the integer 1, where Send passes text. The one-argument form below uses the event's
// name as its key as well.
void Count(const std::string& event, const std::string& key) { TalkingDataGA::Sink().OnEvent(event, {{key, 1}}); }
void Count(const std::string& event) { Count(event, event); }

// True the first time only, for as long as the settings last.
bool MarkOnce(const std::string& key) {
  if (GameDataManager::GetSetttingData(key, false)) return false;
  // The mark is set before the caller does its work, so a repeated call gets false even if that
  // work was cut short.
  GameDataManager::SaveSetting(key, "1");
  return true;
}

std::optional<std::string> MissionAt(int level, std::span<const int> levels) {
  const auto found = std::ranges::find(levels, level);
  if (found == levels.end()) return std::nullopt;
  // The id is 1001 plus the index: level 7 is second in kBeginLevels and gives "1002", level 18 is
  // fourth in kCompleteLevels and gives "1004". A level that isn't in the list gives nullopt.
  return std::to_string(kMissionIdBase + 1 + (found - levels.begin()));
}

}  // namespace

void GameAnalysis::SetPoint(const std::string& key) {
  const std::optional<Config_InterstitialAd>& points = GameDataManager::Instance().InterstitialAdCfg;
  if (!GameDataManager::IsGuideOk()) {
    Log::i("==新手引导未完成,不显示插页广告");
  } else if (!points || points->GetPlayState(key) == Config_InterstitialAd::kNotListed) {
    Log::i("==当前存储点[" + key + "]不在配置表中,不显示插页广告");
  } else {
    ShowInterAd(key);
  }
}

void GameAnalysis::ShowInterAd(const std::string& key) {
  const std::string shown = "InterAd_" + key;
  if (GameDataManager::GetSetttingData(shown, false)) return LogInfo("==插页已经观看过了: " + key);
  if (!AdManager::Instance().IsInterAdOk()) return LogInfo("==插页未准备好: " + key);
  LogInfo("==显示插页广告");
  AdManager::Instance().ShowInterstitialAd();
  // Saved only once an ad has been asked for, so a point reached while none was ready stays open
  // for the next visit.
  GameDataManager::SaveSetting(shown, "1");
}

void GameAnalysis::SetUserLevel(int level) {
  const std::string key = fmt::format("UserLevel{}", level);
  // Missions match exact levels, so each level needs its own call. Going straight from 5 to 8
  // would skip both the completion of "1001" at 6 and the beginning of "1002" at 7.
  if (!MarkOnce(key)) return;
  platform::LogWarning("玩家当前等级:" + key);
  if (const auto mission = MissionAt(level, kBeginLevels)) OnBegin(*mission);
  if (const auto mission = MissionAt(level, kCompleteLevels)) onCompleted(*mission);
}

void GameAnalysis::OnBegin(const std::string& missionId) {
  // The mark only chooses between the two log lines.
  LogInfo((MarkOnce("UserBegin" + missionId) ? "开始任务:" : "开始任务已经开始过了:") + missionId);
}

void GameAnalysis::onCompleted(const std::string& missionId) {
  LogInfo("完成任务:" + missionId);
  const int id = text::ParseInt(missionId).value_or(0);
  // "1003" is sent as Passage_3_successful. Text that doesn't parse becomes 0 and, like any id up
  // to 1000, sends nothing.
  if (id > kMissionIdBase) Umeng_Event(fmt::format("Passage_{0}_successful", id - kMissionIdBase));
}

void GameAnalysis::StartCloseCase(const std::string& ID) {
  Send("开始结案", "开始结案关卡ID", ID);
  // Case "5" asks for the point StartCase_5, which must be listed under that name in the
  // interstitial configuration.
  SetPoint("StartCase_" + ID);
}

void GameAnalysis::CloseCaseFilad(const std::string& FlowID) { Send("结案失败", "结案流程FlowID", FlowID); }
void GameAnalysis::StartVerify(const std::string& GuessID) { Send("开始验证猜想", "猜想ID", GuessID); }

void GameAnalysis::VerifyError(const std::optional<EventParameters>& dic) {
  if (dic) TalkingDataGA::Sink().OnEvent("猜想验证错误", *dic);
}

void GameAnalysis::OpenCaseBack(int mission) {
  const std::string chapter = fmt::format("回顾第{}章", mission);
  Count("回顾章节", chapter);
  // OnVideoEvent reports the review under its general label; the lines around it add which chapter
  // was opened.
  OnVideoEvent("回顾章节");
  MorskPlatform::Event(kVideoReward, chapter);
}

void GameAnalysis::OnVideoEvent(const std::string& value) {
  Send(kVideoReward, kTrigger, value);
  MorskPlatform::Event(kVideoReward, value);
}

void GameAnalysis::VideoGetTip() { OnVideoEvent("获得免费提示"); }
void GameAnalysis::VideoGetTicket() { OnVideoEvent("获得免费门票"); }
void GameAnalysis::VideoHp() { OnVideoEvent("获得免费体力"); }
void GameAnalysis::VideoGold() { OnVideoEvent("获得免费金币"); }
void GameAnalysis::VideoSpeedUpAnalyze(const std::string& /*ID*/) { OnVideoEvent("分析加速"); }
void GameAnalysis::VideoGo() { OnVideoEvent("结案复活"); }
void GameAnalysis::VideoGuessReason() { OnVideoEvent("获得正确的猜想线索"); }
void GameAnalysis::OnInterAdEvent(const std::string& value) { Send("插页广告", kTrigger, value); }
void GameAnalysis::InterAd(const std::string& point) { OnInterAdEvent("插页点位_" + point); }
void GameAnalysis::PlayAdNameEvent(const std::string& ADname) { Send("广告播放平台", kTrigger, ADname); }

void GameAnalysis::OpenMoreGame() {
  Count("打开了更多游戏");
  Umeng_Event("More_games");
}

void GameAnalysis::ClickMoreGame(int index) { Count("点击更多游戏去了下载页", fmt::format("下载页{}", index)); }
void GameAnalysis::NotificationPlayEvent(const std::string& ID) { Send("APP通知相关", kTrigger, ID); }
void GameAnalysis::NetWorkError() { Count("网络异常"); }
void GameAnalysis::ConnectError() { Count("连接服务器失败"); }
void GameAnalysis::ConnectOK() { Count("获取服务器时间正常"); }

void GameAnalysis::SaveDataError(const std::string& fileName) {
  // Without a file name the label stands alone, so general save failures are counted apart from
  // those of a named file.
  Send("存档异常", kTrigger, fileName.empty() ? "保存存档" : "保存存档_" + fileName);
}

void GameAnalysis::SignInGet(int type, int /*num*/) {
  constexpr std::array kGifts{"第一天签到获得提示", "第二天签到获得金币", "第三天签到获得体力"};
  // type counts from 0, so 0 is the first day's gift and 2 the third's; other values are dropped.
  // The sign is tested before the cast, which would turn a negative type into a huge index.
  if (type >= 0 && type < std::ssize(kGifts)) Count(kGifts[static_cast<size_t>(type)]);
}

// The id is passed twice to pick the overload that sends a parameter; with one argument the call
// would go to LogEventNoParm.
void GameAnalysis::Umeng_Event(const std::string& eventId) { MorskPlatform::Event(eventId, eventId); }
