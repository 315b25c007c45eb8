/*
 * Passes analytics events to one replaceable sink and to a list of registered receivers, both held
 * in one global. The general OnEvent reaches the sink and then the receivers; the shorter forms go
 * through it first and then call the receivers again with their own arguments. Levels and advert
 * events skip the receivers and use the sink directly.
 */
#include "services/analytics/analytics_ga.h"

#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/log.h"

namespace {

struct Receivers {
  // Starts with a base object, so that Sink() has something to dereference before SetSink is
  // called. SetSink must not be given null, as Sink() does not check.
  std::shared_ptr<platform::AnalyticsSink> sink = std::make_shared<platform::AnalyticsSink>();
  std::vector<std::shared_ptr<IAnalytics>> regList;
};

template <class... Arguments>
void TellReceivers(const Arguments&... arguments) {
  // Loops over a copy, so a receiver may register another while it handles an event without
  // breaking the loop. The newcomer hears from the next round on.
  for (const auto& receiver : std::vector(engine::Global<Receivers>().regList)) receiver->OnEvent(arguments...);
}

void SendUnlessEmpty(const std::string& event, const std::string& key, const std::string& value) {
  if (!value.empty()) TalkingDataGA::Sink().OnEvent(event, {{key, value}});
}

}  // namespace

void TalkingDataGA::SetSink(std::shared_ptr<platform::AnalyticsSink> sink) {
  engine::Global<Receivers>().sink = std::move(sink);
}

platform::AnalyticsSink& TalkingDataGA::Sink() { return *engine::Global<Receivers>().sink; }

void AnalyticsGA::RegisterAnalytics(std::shared_ptr<IAnalytics> analytics) {
  if (analytics) engine::Global<Receivers>().regList.push_back(std::move(analytics));
}

void AnalyticsGA::OnEvent(const std::string& actionId, const EventParameters& parameters) {
  TalkingDataGA::Sink().OnEvent(actionId, parameters);
  TellReceivers(actionId, parameters);
}

void AnalyticsGA::OnEvent(const std::string& eventId) {
  OnEvent(eventId, {});
  TellReceivers(eventId);
}

void AnalyticsGA::Event(const std::string& eventId, const std::string& value) {
  OnEvent(eventId, {{"触发条件", value}});
  TellReceivers(eventId, value);
}

void AnalyticsGA::ChapterCompleted(const std::string& chapterID) {
  // "3" is sent as "Chapter3_Completed"; an empty id sends nothing.
  if (!chapterID.empty()) OnEvent("Chapter" + chapterID + "_Completed");
}

void AnalyticsGA::SetLevel(int level) {
  constexpr const char* kHighestLevel = "talkingdatalevel";
  platform::Preferences& preferences = platform::CurrentHost().preferences;
  // An equal level is dropped as well: with 5 stored, 5 is skipped and 6 is sent and stored. The
  // record lies in the preferences, so it outlasts the session.
  if (preferences.GetInt(kHighestLevel) >= level) {
    platform::LogInfo("当前统计等级小于旧等级,放弃上报");
    return;
  }
  TalkingDataGA::Sink().OnEvent("等级", {{"Level", level}});
  preferences.SetInt(kHighestLevel, level);
}

void AnalyticsGA::SkipGame(const std::string& eventID) { SendUnlessEmpty("看广告", "跳过小游戏", eventID); }
void AnalyticsGA::BuyTip(const std::string& eventID) { SendUnlessEmpty("看广告", "购买提示", eventID); }
void AnalyticsGA::OnEventReward(const std::string& parameter) { SendUnlessEmpty("广告统计", "激励广告", parameter); }
