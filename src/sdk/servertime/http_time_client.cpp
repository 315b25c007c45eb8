/*
 * Asks one HTTP source at a time and turns its reply into Unix seconds. GetHttpTimeAsync chooses
 * the source list and resets the global chain; RequestHttpTime sends a request and passes itself
 * as the action to run afterwards, which makes the chain go on. Usable times are handed to
 * ServerTimeUtil, and the chain ends when the clock reports that the time is agreed.
 */
#include "sdk/servertime/http_time_client.h"

#include <memory>

#include <pugixml.hpp>

#include "core/http_client.h"
#include "core/json_util.h"
#include "core/text.h"
#include "sdk/servertime/get_server_time.h"
#include "sdk/servertime/server_time_util.h"
#include "sdk/tools.h"

namespace Q_SDK {
namespace {

using QuorVia::Core::Json;
using Parser = HttpTimeClient::RequestParseTime;

// Cuts a count of milliseconds to its seconds.
constexpr size_t kDigits = 10;

struct Chain {
  std::vector<HttpTimeSource> sortUrls;
  size_t index = 0;
};

std::int64_t LeadingSeconds(std::string_view value) {
  // A value of fewer than ten characters is refused, as is one that does not parse.
  // "1700000000123" in milliseconds and "1700000000" in seconds both give 1700000000.
  return value.size() < kDigits ? 0 : text::ParseLong(value.substr(0, kDigits)).value_or(0);
}

std::int64_t JsonSeconds(std::string_view body, std::initializer_list<const char*> path) {
  // With exceptions switched off, a broken body gives a discarded value. That is neither object,
  // number nor string, so it ends as 0 below.
  const Json root = Json::parse(body, nullptr, false);
  const Json* value = &root;
  for (const char* key : path) {
    // Both tests are needed before `at`, which throws for a missing key or for a value that is not
    // an object.
    if (!value->is_object() || !value->contains(key)) return 0;
    value = &value->at(key);
  }
  // A number is written out as text so that it goes through the same ten-digit cut as a string.
  if (value->is_number()) return LeadingSeconds(value->dump());
  return value->is_string() ? LeadingSeconds(value->get_ref<const std::string&>()) : 0;
}

}  // namespace

std::int64_t Parser::Taobao_Parse(std::string_view body) { return JsonSeconds(body, {"data", "t"}); }
std::int64_t Parser::Suning_Parse(std::string_view body) { return JsonSeconds(body, {"currentTime"}); }
std::int64_t Parser::Quorvia_Parse(std::string_view body) { return JsonSeconds(body, {"time"}); }
std::int64_t Parser::Google_Parse(std::string_view body) { return LeadingSeconds(body); }

std::int64_t Parser::QQVideo_Parse(std::string_view body) {
  pugi::xml_document document;
  if (!document.load_buffer(body.data(), body.size())) return 0;
  // Missing elements give an empty text here rather than an error, and the length test turns that
  // into 0.
  return LeadingSeconds(document.child("root").child_value("t"));
}

std::int64_t Parser::Parse(std::string_view kind, std::string_view body) {
  if (kind == "Taobao") return Taobao_Parse(body);
  if (kind == "QQVideo") return QQVideo_Parse(body);
  if (kind == "Suning") return Suning_Parse(body);
  if (kind == "Quorvia") return Quorvia_Parse(body);
  if (kind == "Google") return Google_Parse(body);
  // An unknown kind gives 0, so a mistyped setting costs a request but adds no time.
  return kind == "Akamai" ? Akamai_Parse(body) : 0;
}

void Parser::RequestTimeAsync(const HttpTimeSource& source, engine::Action action) {
  // Shared with the reply handler, which keeps the request alive until the reply comes, after this
  // function has returned.
  const auto request = std::make_shared<RequestParseTime>(
      RequestParseTime{._url = source.url, .kind = source.kind, ._action = std::move(action)});
  QuorVia::Core::HttpClient::Get(request->_url, [request](const QuorVia::Core::HttpRet& reply) {
    request->reqTimeStamp = reply.isOk() ? Parse(request->kind, reply.text()) : 0;
    // The time is added before the action runs. If it brings about the agreement, RequestHttpTime
    // sees that at once and sends nothing more.
    if (request->reqTimeStamp > 0) ServerTimeUtil::AddTime(request->_url, request->reqTimeStamp);
    engine::Call(request->_action);
  });
}

void HttpTimeClient::GetHttpTimeAsync() {
  const TimeSources& sources = TimeSources::Get();
  engine::Global<Chain>() = {Tools::IsChinese() ? sources.http_cn : sources.http_en};
  RequestHttpTime();
}

void HttpTimeClient::RequestHttpTime() {
  Chain& chain = engine::Global<Chain>();
  // The test for an empty list also protects the index and the modulo below from a size of zero.
  if (GetServerTime::IsGetServerTime() || chain.sortUrls.empty()) return;
  RequestParseTime::RequestTimeAsync(chain.sortUrls[chain.index], RequestHttpTime);
  // Wraps at the end of the list: with three sources, index 2 is followed by (2 + 1) % 3 = 0.
  chain.index = (chain.index + 1) % chain.sortUrls.size();
}

}  // namespace Q_SDK
