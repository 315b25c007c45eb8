/*
 * Fetches text and server time over HTTP in routines that wait frame by frame and then hand the
 * result to a callback. The manager starts its own routines on the one component that Instance
 * gives, while IRequest is returned for its caller to run. The routines take their arguments by
 * value, because they go on after the calling function has returned.
 */
#include "core/web_requests.h"

#include <iomanip>
#include <sstream>

#include "core/date_time.h"
#include "core/http_client.h"
#include "core/log.h"
#include "core/vrell_singleton.h"
#include "platform/host.h"
#include "platform/log.h"

namespace {

constexpr float kTimeout = 10;

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::optional<std::int64_t> ParseHttpDate(const std::string& text) {
  constexpr int kFirstYear = 1900;
  std::tm parts{};
  std::istringstream stream(text);
  // Day and month names in the header are English, whatever the global locale.
  stream.imbue(std::locale::classic());
  stream >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S");
  // The format ends at the seconds, so the zone is checked separately.
  if (stream.fail() || !text.ends_with(" GMT")) return std::nullopt;
  // std::tm counts years from 1900 and months from 0: 94 and 10 become 1994 and 11.
  return DateTimeExtension::ToTimestamp(
      {parts.tm_year + kFirstYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec});
}

engine::Routine TimedGet(std::string url, HttpRequestManager::TextCallback callback, bool reportFailure) {
  const auto call = platform::CurrentHost().http.Send({.url = url});
  // The limit is counted in frame time. A call that is already done skips the loop and answers
  // without waiting a frame.
  for (float waited = engine::DeltaTime(); !call->done && waited <= kTimeout; waited += engine::DeltaTime()) {
    co_await engine::Frames{1};
  }
  const std::string error = call->done ? call->response.error : "OverTime!";
  if (error.empty()) {
    engine::Call(callback, call->response.body);
    co_return;
  }
  platform::LogInfo("Request Server Failled : " + error + " url:" + url);
  // Without the flag a failure is only logged and the callback never runs. With it, error text and
  // body arrive through the same parameter.
  if (reportFailure) engine::Call(callback, error);
}

engine::Routine AskDate(std::string url, std::function<void(std::int64_t)> callback) {
  const auto call = platform::CurrentHost().http.Send({.method = "HEAD", .url = url, .timeout_seconds = kTimeout});
  co_await QuorVia::Core::WaitFor(call);
  const std::optional<std::int64_t> time = ParseHttpDate(call->response.Header("Date").value_or(""));
  if (time) platform::LogWarning("----RequestServerTime-----:" + std::to_string(*time));
  // The callback runs on failure too, so the caller always gets an answer once the call ends.
  engine::Call(callback, time.value_or(0));
}

}  // namespace

engine::Ref<HttpRequestManager> HttpRequestManager::Instance() {
  return QuorVia::Core::ComponentOnOwnObject<HttpRequestManager>("HttpRequestManager");
}

void HttpRequestManager::Request(std::string url, TextCallback callback, bool failedDefaultInit,
                                 bool /*failedRequest*/) {
  StartRoutine(TimedGet(std::move(url), std::move(callback), failedDefaultInit));
}

void HttpRequestManager::GetServerTime(std::string url, std::function<void(std::int64_t)> callback) {
  StartRoutine(AskDate(std::move(url), std::move(callback)));
}

engine::Routine WWWRequest::IRequest(std::string url, std::function<void(const std::string&)> callback) {
  // Here the routine ends without running the callback.
  if (url.empty()) {
    Log::i("未配置获取信息的URL");
    co_return;
  }
  const auto call = platform::CurrentHost().http.Send({.url = url});
  co_await QuorVia::Core::WaitFor(call);
  const platform::HttpResponse& response = call->response;
  engine::Call(callback, response.Failed() ? std::string() : response.body);
  if (response.Failed()) platform::LogWarning("Version update request warning : www " + response.error);
}
