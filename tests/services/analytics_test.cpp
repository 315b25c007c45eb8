/*
 * Checks which analytics calls turn into events, and where these go. The events are read from a
 * log of JSON lines in the state folder, while milestones and complaints are caught by listening
 * to the program's log. The fixture boots the game first, and some tests boot it again or let days
 * pass to see what is remembered. Reading the event log also empties it, so each comparison covers
 * just the calls since the previous one.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "core/text.h"
#include "local/analytics_log.h"
#include "platform/host.h"
#include "services/analytics/analytics_ga.h"
#include "services/analytics/analyze_init.h"
#include "services/analytics/attribution.h"
#include "services/analytics/game_analysis.h"
#include "support/scene_fixture.h"

namespace {

using testing::ElementsAre;

class AnalyticsTest : public SceneFixture {
 protected:
  AnalyticsTest() { Boot(); }

  // "id parameters" for each line of the state folder's log since the last call.
  Strings TakeEvents() {
    const std::string path = options.game.folders.state + "/" + local::AnalyticsLog::kFileName;
    Strings events;
    for (const std::string& line : text::Split(platform::ReadFile(path).value_or(""), '\n')) {
      if (line.empty()) continue;
      const auto record = nlohmann::json::parse(line);
      events.push_back(record["id"].get<std::string>() + " " + record["parameters"].dump());
    }
    // Without the removal the next call would return these events again.
    platform::RemovePath(path);
    return events;
  }
};

TEST_F(AnalyticsTest, TheServiceStartsOnceAndItsEventsStayInTheStateFolder) {
  TalkingDataInit::Init();
  GameAnalysis::OpenCaseBack(3);
  GameAnalysis::SaveDataError("");
  GameAnalysis::SignInGet(3, 5);
  GameAnalysis::VerifyError(std::nullopt);
  // Booting and the explicit Init leave a single start line between them. Opening chapter 3 gives
  // two events, the review and its rewarded ad, while SignInGet and VerifyError without a value
  // leave none.
  EXPECT_THAT(TakeEvents(),
              ElementsAre(R"(casebook-local {"channel":"C_GooglePlay","custom":""})", R"(回顾章节 {"回顾第3章":1})",
                          R"(看广告得奖励 {"触发方式":"回顾章节"})", R"(存档异常 {"触发方式":"保存存档"})"));
}

TEST_F(AnalyticsTest, LevelsBecomeMilestonesOnceForGood) {
  Strings lines;
  // The listener refers to lines and is declared after it, so it is destroyed first and never
  // writes to a dead list.
  const platform::LogListener listener([&lines](platform::LogLevel, std::string_view line) {
    if (text::Contains(line, "任务")) lines.emplace_back(line);
  });
  for (const int level : {3, 6, 7, 6, 24}) GameAnalysis::SetUserLevel(level);
  // After the second boot neither the same level nor a task begun earlier may count anew; the
  // latter is merely logged as already started.
  Boot();
  GameAnalysis::SetUserLevel(24);
  GameAnalysis::OnBegin("1002");
  EXPECT_THAT(lines, ElementsAre("完成任务:1001", "开始任务:1002", "完成任务:1010", "开始任务已经开始过了:1002"));
}

TEST_F(AnalyticsTest, ReceiversHearEventsButNotTheServicesOwnReports) {
  struct Receiver : IAnalytics {
    void Init() override {}
    void OnEvent(const std::string& id) override { heard.push_back(id); }
    void OnEvent(const std::string& id, const std::string& value) override { heard.push_back(id + "=" + value); }
    void OnEvent(const std::string& id, const EventParameters&) override { heard.push_back(id + "{}"); }
    Strings heard;
  };
  const auto receiver = std::make_shared<Receiver>();
  AnalyticsGA::RegisterAnalytics(receiver);
  // Throws away the events of the start, which would otherwise appear in the comparison below.
  TakeEvents();
  AnalyticsGA::OnEvent("a");
  AnalyticsGA::Event("b", "c");
  AnalyticsGA::BuyTip("");
  for (const int level : {5, 3, 6}) AnalyticsGA::SetLevel(level);
  // An event reaches the receiver twice, once with parameters and once without or with its plain
  // value. Level reports stay out of this list and go to the service alone, and the empty BuyTip
  // reaches neither.
  EXPECT_THAT(receiver->heard, ElementsAre("a{}", "a", "b{}", "b=c"));
  // Level 3 after 5 is no progress and is not reported.
  EXPECT_THAT(TakeEvents(), ElementsAre("a {}", R"(b {"触发条件":"c"})", R"(等级 {"Level":5})", R"(等级 {"Level":6})"));
}

TEST_F(AnalyticsTest, AMalformedAssetIsLoggedAndAnIdForAnAbsentServiceRaisesAnAlert) {
  const char* const beacon = "QSDK/Linux/GooglePlay/BeaconAsset";
  Strings complaints;
  const platform::LogListener listener([&complaints](platform::LogLevel, std::string_view line) {
    if (text::Contains(line, "BeaconAsset")) complaints.emplace_back(line);
  });
  Settings::Override(beacon, "{\"AppKey\":");
  BeaconAction::Init();
  EXPECT_EQ(complaints.size(), 1U);
  // The logged error is expected, so it is taken out here before the test looks at the screen.
  TakeErrors();
  Wait(0.1);
  // The start button can be tapped, so the malformed asset has raised no alert on top of it.
  EXPECT_TRUE(CanTap("Btn_Start"));

  Settings::Override(beacon, R"({"AppKey":"1"})");
  BeaconAction::Init();
  Wait(0.1);
  EXPECT_TRUE(Shows("腾讯灯塔"));
}

TEST_F(AnalyticsTest, RetentionIsMarkedOnlyOnTheVeryNextDay) {
  platform::Preferences& preferences = platform::CurrentHost().preferences;
  for (const auto& [days_later, came_back] : {std::pair(2, false), {1, true}}) {
    // Without the key the next call counts as a first launch, so neither round depends on the
    // other.
    preferences.DeleteKey("InitDay");
    MorskPlatform::Retation_day_2();
    // Two days away is too late and one day is right; the number checked below is the mark for a
    // player who came back.
    Game().Away(days_later * 86400);
    MorskPlatform::Retation_day_2();
    EXPECT_EQ(preferences.GetInt("InitDay") == 999999999, came_back);
  }
}

}  // namespace
