#include "local/real_name_relay.h"

#include <mutex>

#include "core/settings.h"
#include "local/loopback_server.h"
#include "platform/crypto.h"
#include "services/quiet_json.h"
#include "services/realname/id_number.h"

namespace local {
namespace {

using QuorVia::Core::Json;

constexpr size_t kNonceBytes = 12;
constexpr size_t kPlayerIdBytes = 19;

enum Error { kNone = 0, kBadSignature = 1011, kBadBody = 1012, kNoSuchCheck = 2003 };
enum Status { kPassed, kInProgress, kFailed };

Reply Answer(Error error) { return {.body = Json{{"errcode", error}, {"errmsg", error ? "refused" : "ok"}}.dump()}; }

class Relay {
 public:
  Relay(RelayKeys keys, int pending_queries) : keys_(std::move(keys)), pending_queries_(pending_queries) {}

  Reply Check(const Request& request) {
    if (!IsSigned(request)) return Answer(kBadSignature);
    const Json person = Open(request);
    const std::string ai = TextOf(person, "ai");
    const std::string number = TextOf(person, "idNum");
    if (ai.empty() || TextOf(person, "name").empty()) return Answer(kBadBody);
    const int delay = number.ends_with('X') ? pending_queries_ + 1 : 0;
    const std::lock_guard lock(mutex_);
    return Result(checks_[ai] = {id_number::IsValid(number), delay});
  }

  Reply Query(const Request& request) {
    if (!IsSigned(request)) return Answer(kBadSignature);
    const std::lock_guard lock(mutex_);
    const auto found = request.query.contains("ai") ? checks_.find(request.query.at("ai")) : checks_.end();
    return found == checks_.end() ? Answer(kNoSuchCheck) : Result(found->second);
  }

  Reply Report(const Request& request) {
    if (!IsSigned(request)) return Answer(kBadSignature);
    return Answer(Open(request).contains("collections") ? kNone : kBadBody);
  }

 private:
  struct Verdict {
    bool passes = false;
    int replies_to_wait = 0;
  };

  static Reply Result(Verdict& verdict) {
    const Status status = verdict.replies_to_wait-- > 0 ? kInProgress : verdict.passes ? kPassed : kFailed;
    Json reply{{"errcode", kNone}, {"errmsg", "ok"}};
    Json& result = reply["data"]["result"];
    result["status"] = status;
    if (status == kPassed) result["pi"] = platform::ToHex(platform::SecureRandomBytes(kPlayerIdBytes));
    return {.body = reply.dump()};
  }

  bool IsSigned(const Request& request) const {
    std::map<std::string, std::string> fields = request.query;
    for (const char* header : {"appId", "bizId", "timestamps"}) fields[header] = request.Header(header);
    std::string source = keys_.secret_key;
    for (const auto& [name, value] : fields) source += name + value;
    return fields["appId"] == keys_.app_id && fields["bizId"] == keys_.biz_id &&
           request.Header("sign") == platform::ToHex(platform::Sha256(source + request.body));
  }

  // An empty object when the body does not decrypt.
  Json Open(const Request& request) const {
    const Json body = ReadQuietly(request.body).value_or(Json::object());
    const std::string data = platform::FromBase64(TextOf(body, "data")).value_or("");
    if (data.size() < kNonceBytes) return Json::object();
    const auto plain = platform::AesGcmDecrypt(
        data.substr(kNonceBytes), platform::FromHex(keys_.secret_key).value_or(""), data.substr(0, kNonceBytes));
    return ReadQuietly(plain.value_or("")).value_or(Json::object());
  }

  const RelayKeys keys_;
  const int pending_queries_;
  std::mutex mutex_;
  std::map<std::string, Verdict> checks_;  // by ai
};

}  // namespace

void AddRealNameRelay(LoopbackServer& server, const RelayKeys& keys, int pending_queries) {
  const auto relay = std::make_shared<Relay>(keys, pending_queries);
  const auto route = [&](const char* method, const char* path, const char* test_path, auto answer) {
    for (const char* each : {path, test_path}) server.Route(method, each, std::bind_front(answer, relay));
  };
  route("POST", "/idcard/authentication/check", "/test/authentication/check/*", &Relay::Check);
  route("GET", "/idcard/authentication/query", "/test/authentication/query/*", &Relay::Query);
  route("POST", "/behavior/collection/loginout", "/test/collection/loginout/*", &Relay::Report);

  const auto serve = [&](const char* path, std::string body) {
    server.Route("GET", path, [body = std::move(body)](const Request&) { return Reply{.body = body}; });
  };
  const Json entry{
      {"name", "universal"}, {"appID", keys.app_id}, {"secretKey", keys.secret_key}, {"bizId", keys.biz_id}};
  serve("/api/get_authentication_setting.php", Json{{"data", Json::array({entry})}}.dump());
  serve("/api/getHolidayDate.php", Settings::Text("Pages/holidays").value_or(""));
}

}  // namespace local
