/*
 * Runs the HTTP client and the older request helpers against a local server whose routes each test
 * sets. Handlers count requests through a shared counter, while answers come back through
 * callbacks as the test steps frames. A request by the client is tried at most twice and then
 * gives one result. A stalled route stays blocked until the fixture is destroyed, which lets the
 * tests look at timeouts and at quitting.
 */
#include <atomic>
#include <chrono>
#include <future>

#include "core/http_client.h"
#include "core/web_requests.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "support/core_fixture.h"

namespace {

using namespace std::chrono_literals;
using local::Reply;
using local::Request;
using platform::LogLevel;
using QuorVia::Core::HttpClient;
using QuorVia::Core::HttpRet;

// Nothing listens on port 1.
constexpr const char* kRefusing = "http://127.0.0.1:1/";

class Http : public CoreFixture {
 protected:
  Http() {
    // The handler owns copies of the counter pointer and the shared future, so it needs nothing
    // from the fixture object while it waits.
    server.Route("GET", "/stall", [asked = asked, released = release_.get_future().share()](const Request&) {
      ++*asked;
      released.wait();
      return Reply{};
    });
  }
  // Runs before the inherited server is destroyed, so a handler that still waits can return first.
  ~Http() override { release_.set_value(); }

  std::string Url(const char* path) { return server.Address() + path; }
  HttpClient::Callback Keep() {
    return [this](const HttpRet& result) { results.push_back(result); };
  }
  // Waits for one answer, then runs three more frames to catch a second callback or a client node
  // left behind. It empties the list for the next request; at(0) throws if no answer came.
  HttpRet Result() {
    EXPECT_TRUE(RunUntil([this] { return !results.empty(); }));
    Step(3);
    EXPECT_EQ(results.size(), 1U);
    EXPECT_FALSE(engine::FindNode("HttpClient"));
    return std::exchange(results, {}).at(0);
  }
  // The first answers, as many as failures says, carry the given status, and later ones succeed.
  // The body has a zero byte, so its length of 6 is explicit.
  void FailTimes(int failures, int status) {
    // Copying the shared pointer by name keeps the lambda from capturing this.
    server.Route("GET", "/", [=, asked = asked](const Request&) {
      return ++*asked <= failures ? Reply{status, "an error page"} : Reply{200, std::string("\xFF\0body", 6)};
    });
  }

  const std::shared_ptr<std::atomic<int>> asked = std::make_shared<std::atomic<int>>(0);
  std::vector<HttpRet> results;

 private:
  std::promise<void> release_;
};

TEST_F(Http, OneFailureIsRetriedInSilence) {
  FailTimes(1, 500);
  HttpClient::Get(Url("/"), Keep());
  const HttpRet result = Result();
  EXPECT_TRUE(result.isOk());
  EXPECT_EQ(result.text(), std::string("\xFF\0body", 6));
  EXPECT_EQ(Logged("WebRequest"), 0);
}

TEST_F(Http, TheSecondFailureIsReportedWithoutItsBody) {
  FailTimes(5, 404);
  HttpClient::Get(Url("/"), Keep());
  const HttpRet result = Result();
  // The server would fail five times; a count of 2 shows that there is one retry and no more.
  EXPECT_EQ(*asked, 2);
  EXPECT_EQ(result.code, 404);
  EXPECT_EQ(result.text(), "");
  EXPECT_EQ(Logged("==[WebRequest IGet]==[" + Url("/") + "] errorCode:404 error:", LogLevel::kWarning), 1);
}

TEST_F(Http, NoAnswerAndABrokenAnswerAreCodeZero) {
  server.Route("GET", "/rubbish", [](const Request&) {
    // The header promises chunks, but the body holds none, so the answer cannot be parsed.
    return Reply{.body = "zz not a chunk", .headers = {{"Transfer-Encoding", "chunked"}}};
  });
  for (const std::string& url : {std::string(kRefusing), std::string("not a url"), Url("/rubbish")}) {
    HttpClient::Get(url, Keep());
    const HttpRet result = Result();
    EXPECT_EQ(result.code, 0) << url;
    EXPECT_NE(result.msg, "") << url;
  }
}

TEST_F(Http, ACallersHeadersReplaceTheDefaults) {
  for (const char* method : {"GET", "POST", "PUT"}) {
    // Echoes what arrived as method|Content-Type|Accept|X-Case|body; a missing header leaves its
    // place empty.
    server.Route(method, "/", [](const Request& r) {
      return Reply{.body = r.method + "|" + r.Header("Content-Type") + "|" + r.Header("Accept") + "|" +
                           r.Header("X-Case") + "|" + r.body};
    });
  }
  HttpClient::Get(Url("/"), Keep());
  EXPECT_EQ(Result().text(), "GET|application/json;charset=utf-8|application/json||");
  HttpClient::Post(Url("/"), "{}", Keep());
  EXPECT_EQ(Result().text(), "POST|application/json|||{}");
  HttpClient::Post(Url("/"), "{}", Keep(), platform::HttpHeaders{{"X-Case", "1"}});
  // The caller's headers replace the whole default set: even Content-Type is gone, though only
  // X-Case was given.
  EXPECT_EQ(Result().text(), "POST|||1|{}");
  HttpClient::Post(Url("/"), QuorVia::Core::WWWForm{{{"a", "1&2"}, {"b", "3"}}}, Keep());
  // The & inside a value becomes %26, otherwise it would start a new field.
  EXPECT_EQ(Result().text(), "POST|application/x-www-form-urlencoded|||a=1%262&b=3");
  HttpClient::Put(Url("/"), "x", Keep());
  EXPECT_THAT(Result().text(), testing::StartsWith("PUT|application/json;"));
  HttpClient::Head(Url("/"), Keep());
  // An answer to HEAD has no body, so the code is all there is to check.
  EXPECT_EQ(Result().code, 200);
}

TEST_F(Http, AStalledServerTimesOutTwiceInRealTime) {
  // With scaled time at rest, a timeout that counted game time would never come.
  engine::SetTimeScale(0);
  HttpClient::Get(Url("/stall"), 1, Keep());
  EXPECT_EQ(Result().code, 0);
  EXPECT_EQ(*asked, 2);
}

TEST_F(Http, NeitherFramesNorQuittingWaitForAStalledServer) {
  HttpClient::Get(Url("/stall"), Keep());
  // The request has to be at the server before the clock starts, or the test would not show that
  // quitting leaves a pending one behind.
  ASSERT_TRUE(RunUntil([this] { return *asked == 1; }));
  const auto start = std::chrono::steady_clock::now();
  Step(600);
  Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_TRUE(results.empty());
}

TEST_F(Http, TheTimedGetGivesUpAfterTenSeconds) {
  std::vector<std::string> heard;
  for (const bool report : {true, false}) {
    HttpRequestManager::Instance()->Request(
        Url("/stall"), [&](const std::string& text) { heard.push_back(text); }, report);
  }
  Wait(9.9F);
  EXPECT_TRUE(heard.empty());
  Wait(0.3F);
  EXPECT_THAT(heard, testing::ElementsAre("OverTime!"));
  // Both requests log the timeout, but only the one with report set hears about it.
  EXPECT_EQ(Logged("Request Server Failled : OverTime! url:" + Url("/stall")), 2);
}

TEST_F(Http, TheDateHeaderIsUnixTimeInAnyZone) {
  clock.SetZoneOffset(-5 * 3600);
  // The date lies beyond 2147483647, the last second that a signed 32-bit number holds. Text that
  // is no date gives 0.
  const std::pair<const char*, std::int64_t> cases[] = {{"Sun, 01 Jan 2040 00:00:01 GMT", 2'208'988'801}, {"soon", 0}};
  for (const auto& [date, expected] : cases) {
    server.Route("GET", "/", [date = date](const Request&) { return Reply{.headers = {{"Date", date}}}; });
    // An optional tells an answer of 0 from no answer.
    std::optional<std::int64_t> time;
    HttpRequestManager::Instance()->GetServerTime(Url("/"), [&](std::int64_t seconds) { time = seconds; });
    RunUntil([&] { return time.has_value(); });
    EXPECT_EQ(time, expected);
  }
}

TEST_F(Http, ThePlainGetPassesNoErrorPageOn) {
  FailTimes(1, 404);
  std::vector<std::string> heard;
  auto* runner = engine::Node::Create("Calendar")->Add<WWWRequest>();
  for (const std::string& url : {std::string(), Url("/"), Url("/")}) {
    const engine::TaskHandle task =
        runner->StartRoutine(WWWRequest::IRequest(url, [&](const std::string& text) { heard.push_back(text); }));
    // Waits for the routine and not for the callback, since one of the three runs never calls it.
    RunUntil([&] { return !task.IsRunning(); });
  }
  EXPECT_THAT(heard, testing::ElementsAre("", testing::EndsWith("body")));
  EXPECT_EQ(Logged("Version update request warning : www ", LogLevel::kWarning), 1);
}

}  // namespace
