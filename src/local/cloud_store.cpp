/*
 * Hands out short-lived credentials for objects held in memory, and checks them on each read and
 * write. Issue decrypts the caller's claim and records a grant; Serve finds that grant by its id
 * and tests token, signature, expiry and scope before it touches an object. One mutex guards both
 * maps, since the server answers on several threads. The routes share ownership of the store, so
 * it lives as long as they do.
 */
#include "local/cloud_store.h"

#include <mutex>

#include "core/text.h"
#include "local/loopback_server.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "services/quiet_json.h"

namespace local {
namespace {

using QuorVia::Core::Json;

constexpr std::string_view kStore = "/store/";
constexpr int kLargestClockSkew = 300;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

std::string RandomText() { return platform::ToHex(platform::SecureRandomBytes(16)); }
Reply Refusal(int status, const char* code) { return {.status = status, .headers = {{"x-error-code", code}}}; }

class CloudStore {
 public:
  CloudStore(const platform::Clock& clock, std::string credential_key, int lifetime)
      : clock_(clock), credential_key_(std::move(credential_key)), lifetime_(lifetime) {}

  Reply Issue(const Request& request) {
    const Json body = ReadQuietly(request.body).value_or(Json::object());
    const std::string cipher = platform::FromBase64(TextOf(body, "credential")).value_or("");
    const auto claim = text::Split(platform::AesEcbDecrypt(cipher, credential_key_).value_or(""), ':');
    const std::int64_t now = clock_.UnixSeconds();
    // The claim has three parts split by colons: a fixed word, a Unix time within 300 seconds of
    // now either way, and a prefix. A credential that cannot be decoded or decrypted ends here as
    // well, because empty text does not give three parts. A time that is not a number counts as 0,
    // which is far out of range.
    if (claim.size() != 3 || claim[0] != "quorvia" || claim[2].empty() ||
        std::abs(text::ParseInt(claim[1]).value_or(0) - now) > kLargestClockSkew) {
      return {.body = R"({"err_code":1,"err_msg":"bad credential"})"};
    }
    const std::string id = RandomText();
    // The added slash makes a grant for "ab" cover "ab/x" but not "abc/x". Any action other than
    // "put" gives a grant for reading.
    const Grant grant{RandomText(), RandomText(), claim[2] + "/", TextOf(body, "action") == "put", now + lifetime_};
    const std::lock_guard lock(mutex_);
    // Old grants are dropped only when a new one is issued, so Serve still has to check the expiry
    // itself.
    std::erase_if(grants_, [now](const auto& old) { return old.second.expires < now; });
    grants_[id] = grant;
    const Json reply{{"err_code", 0},        {"secretid", id},    {"secretkey", grant.secret},
                     {"token", grant.token}, {"start_time", now}, {"expire_time", grant.expires}};
    return {.body = reply.dump()};
  }

  Reply Serve(const Request& request) {
    // The route has already matched "/store/", so the path is long enough to cut. A HEAD request
    // also arrives here, through the GET route, and counts as a read.
    const std::string object = request.path.substr(kStore.size());
    const bool writes = request.method == "PUT";
    const std::lock_guard lock(mutex_);
    const auto found = grants_.find(request.Header("x-secret-id"));
    if (found == grants_.end() || found->second.token != request.Header("x-security-token")) {
      return Refusal(kForbidden, "UnknownCredentials");
    }
    const Grant& grant = found->second;
    // The client must build this text byte for byte the same, with the body's hash in lower or
    // upper case just as ToHex writes it.
    const std::string source = request.method + "\n" + object + "\n" + request.Header("x-key-time") + "\n" +
                               platform::ToHex(platform::Sha256(request.body));
    if (request.Header("x-signature") != platform::ToHex(platform::HmacSha256(grant.secret, source))) {
      return Refusal(kForbidden, "BadSignature");
    }
    if (clock_.UnixSeconds() >= grant.expires) return Refusal(kForbidden, "ExpiredCredentials");
    // The prefix is compared with the key alone: "b/u1/save" leaves "u1/save", which a grant for
    // "u1/" covers. Without a slash, find gives npos, and npos + 1 wraps to 0, so the whole text
    // is compared. The direction must match exactly, so a grant for writing cannot read.
    if (grant.writes != writes || !object.substr(object.find('/') + 1).starts_with(grant.prefix)) {
      return Refusal(kForbidden, "OutOfScope");
    }
    // Storing comes before the lookup, so "NoSuchObject" can only answer a read.
    if (writes) objects_[object] = request.body;
    if (!objects_.contains(object)) return Refusal(kNotFound, "NoSuchObject");
    return {.body = writes ? "" : objects_[object], .content_type = "application/octet-stream"};
  }

 private:
  struct Grant {
    std::string secret;
    std::string token;
    std::string prefix;
    bool writes = false;
    std::int64_t expires = 0;
  };

  const platform::Clock& clock_;
  const std::string credential_key_;
  const int lifetime_;
  std::mutex mutex_;
  std::map<std::string, Grant> grants_;         // by secret id
  std::map<std::string, std::string> objects_;  // by "bucket/key"
};

}  // namespace

void AddCloudStore(LoopbackServer& server, const platform::Clock& clock, std::string credential_key, int lifetime) {
  const auto store = std::make_shared<CloudStore>(clock, std::move(credential_key), lifetime);
  server.Route("POST", "/cos/tmpkey", [store](const Request& request) { return store->Issue(request); });
  for (const char* method : {"GET", "PUT"}) {
    server.Route(method, std::string(kStore) + "*", [store](const Request& request) { return store->Serve(request); });
  }
  server.Route("GET", "/timestamp", [&clock](const Request&) {
    return Reply{.body = std::to_string(clock.UnixMilliseconds()), .content_type = "text/plain"};
  });
}

}  // namespace local
