/*
 * Turns storage operations into signed HTTP requests and follows each one to its end. The request
 * is signed in the caller's frame, then handed to a global routine that polls it once per frame,
 * so the routine needs nothing from the CosXml object. ResultOf sorts the reply into a result
 * kind, and a download is also written to its file before the callback hears of success.
 */
#include "services/cloud/cos_xml.h"

#include "core/log.h"
#include "core/text.h"
#include "engine/runtime.h"
#include "platform/crypto.h"
#include "platform/host.h"
#include "services/service_settings.h"

namespace {

using Kind = CosResult::Kind;

constexpr double kTimeoutSeconds = 45;
constexpr int kFirstRedirect = 300;
constexpr int kFirstError = 400;

// The order of the tests matters: an error status wins even if the transfer also broke off. So 403
// is a ServerException, a broken 200 is a ClientException with code 20004, 204 is Successful and
// 304 is Unsuccessful.
CosResult ResultOf(const platform::HttpResponse& response) {
  if (response.status >= kFirstError) {
    return {Kind::ServerException, response.status, response.Header("x-error-code").value_or(""), response.error};
  }
  // Also a reply that broke off after its "200".
  if (response.Failed()) return {Kind::ClientException, CosResult::kNetworkError, "", response.error};
  return {response.status < kFirstRedirect ? Kind::Successful : Kind::Unsuccessful, response.status, "",
          "HTTP " + std::to_string(response.status)};
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first co_await.
engine::Routine Exchange(platform::HttpRequest request, std::string file, CosXml::Progress progress,
                         CosXml::Callback done) {
  const auto call = platform::CurrentHost().http.Send(std::move(request));
  for (float reported = 0; !call->done;) {
    // Progress is passed on only when it has grown, so an idle frame makes no call.
    if (call->progress > reported) engine::Call(progress, reported = call->progress);
    co_await engine::Frames{1};
  }
  CosResult result = ResultOf(call->response);
  if (result.kind == Kind::Successful) {
    engine::Call(progress, 1.0);
    // An empty file name means there is nothing to store, as for PUT and HEAD. If writing fails,
    // the finished download is still reported as a ClientException with code 10003.
    const platform::Status stored =
        file.empty() ? platform::Status() : platform::ReplaceFile(file, call->response.body, {.owner_only = true});
    if (!stored) result = {Kind::ClientException, CosResult::kFileError, "", stored.error};
  }
  engine::Call(done, result);
}

}  // namespace

void CosXml::GetObject(const std::string& bucket, const std::string& key, std::string file, Progress progress,
                       Callback done) const {
  engine::StartGlobalRoutine(
      Exchange(Signed("GET", bucket, key), std::move(file), std::move(progress), std::move(done)));
}

void CosXml::PutObject(const std::string& bucket, const std::string& key, std::string bytes, Progress progress,
                       Callback done) const {
  engine::StartGlobalRoutine(
      Exchange(Signed("PUT", bucket, key, std::move(bytes)), "", std::move(progress), std::move(done)));
}

void CosXml::HeadObject(const std::string& bucket, const std::string& key, Callback done) const {
  engine::StartGlobalRoutine(Exchange(Signed("HEAD", bucket, key), "", {}, std::move(done)));
}

platform::HttpRequest CosXml::Signed(const std::string& method, const std::string& bucket, const std::string& key,
                                     std::string body) const {
  std::string url = text::ReplaceAll(ServiceSettings::Get().storageEndpoint, "{region}", config_.region);
  url = text::ReplaceAll(url, "{bucket}", bucket);
  if (!text::Contains(url, "://")) url.insert(0, config_.isHttps ? "https://" : "http://");
  // Each part of the key is encoded alone, so the slashes stay separators in the URL.
  for (const std::string& name : text::Split(key, '/')) url += "/" + platform::UrlEncode(name);
  if (config_.isDebugLog) Log::i("CosXml", method + " " + url);

  // The signature covers the key as given, not its encoded form in the URL. The receiving end must
  // build the same text, so the order and the separators cannot be changed on this side alone.
  const std::string source = method + "\n" + bucket + "/" + key + "\n" + credentials_->keyTime + "\n" +
                             platform::ToHex(platform::Sha256(body));
  // The secret key itself is not sent, only the HMAC made with it. The body may be moved here
  // because its hash has already been taken.
  return {method,
          std::move(url),
          {{"Content-Type", "application/octet-stream"},
           {"x-secret-id", credentials_->secretId},
           {"x-key-time", credentials_->keyTime},
           {"x-security-token", credentials_->token},
           {"x-signature", platform::ToHex(platform::HmacSha256(credentials_->secretKey, source))}},
          std::move(body),
          kTimeoutSeconds};
}
