#include "core/http_client.h"

#include <array>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "platform/host.h"
#include "platform/log.h"

namespace QuorVia::Core {
namespace {

constexpr int kDefaultTimeout = 15;
constexpr int kPostTimeout = 30;
constexpr int kAttempts = 2;
constexpr std::string_view kRoutine = "request";

// By ReqType.
constexpr std::array<std::string_view, 4> kWarnings = {
    "==[WebRequest IGet]==[{}] errorCode:{} error:{}",
    "==[WebRequest IPost]=[{}] errorCode:{} error:{}",
    "==[WebRequest IPut]==[{}] errorCode:{} error:{}",
    "==[WebRequest IHead]==[{}] errorCode:{}  msg:{}",
};

platform::HttpHeaders JsonHeaders() {
  return {{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}};
}

platform::HttpHeaders ContentType(const char* type) { return {{"Content-Type", type}}; }

}  // namespace

bool HttpRet::isOk() const { return code >= 200 && code <= 299; }

engine::Routine WaitFor(std::shared_ptr<const platform::HttpCall> call) {
  while (!call->done) co_await engine::Frames{1};
}

void HttpClient::Get(std::string url, Callback callback, const Headers& headers) {
  Get(std::move(url), kDefaultTimeout, std::move(callback), headers);
}

void HttpClient::Get(std::string url, int timeoutSeconds, Callback callback, const Headers& headers) {
  Create(ReqType::Get,
         {"GET", std::move(url), headers.value_or(JsonHeaders()), "", static_cast<double>(timeoutSeconds)},
         std::move(callback));
}

void HttpClient::Post(std::string url, std::string body, Callback callback, const Headers& headers) {
  Create(ReqType::Post,
         {"POST", std::move(url), headers.value_or(ContentType("application/json")), std::move(body), kPostTimeout},
         std::move(callback));
}

void HttpClient::Post(std::string url, const WWWForm& form, Callback callback, const Headers& headers) {
  std::string body;
  for (const auto& [name, value] : form.fields) {
    body += (body.empty() ? "" : "&") + platform::UrlEncode(name) + "=" + platform::UrlEncode(value);
  }
  Post(std::move(url), std::move(body), std::move(callback),
       headers.value_or(ContentType("application/x-www-form-urlencoded")));
}

void HttpClient::Put(std::string url, std::string body, Callback callback, const Headers& headers) {
  Create(ReqType::Put, {"PUT", std::move(url), headers.value_or(JsonHeaders()), std::move(body), kDefaultTimeout},
         std::move(callback));
}

void HttpClient::Head(std::string url, Callback callback, const Headers& headers) {
  Create(ReqType::Head, {"HEAD", std::move(url), headers.value_or(JsonHeaders()), "", kDefaultTimeout},
         std::move(callback));
}

void HttpClient::Create(ReqType type, platform::HttpRequest request, Callback callback) {
  auto* client = engine::Node::Create("HttpClient")->Add<HttpClient>();
  client->m_reqType = type;
  client->request_ = std::move(request);
  client->m_callBack = std::move(callback);
}

void HttpClient::Run() {
  Stop(kRoutine);
  StartRoutine(kRoutine, Exchange());
}

engine::Routine HttpClient::Exchange() {
  HttpRet result{.url = request_.url};
  do {
    result.request = platform::CurrentHost().http.Send(request_);
    co_await WaitFor(result.request);
  } while (result.request->response.Failed() && ++reRequest_ < kAttempts);

  const platform::HttpResponse& response = result.request->response;
  if (response.Failed()) {
    // A reply that broke off after its "200" is no success.
    constexpr int kFirstErrorStatus = 400;
    result.code = response.status >= kFirstErrorStatus ? response.status : 0;
    result.msg = response.error;
    // A query may identify the player.
    const std::string address = result.url.substr(0, result.url.find('?'));
    platform::LogWarning(
        fmt::format(fmt::runtime(kWarnings[static_cast<size_t>(m_reqType)]), address, result.code, result.msg));
  } else {
    result.code = response.status;
    result.downloadHandler = response.body;
  }
  engine::Destroy(node());
  engine::Call(m_callBack, result);
}

}  // namespace QuorVia::Core
