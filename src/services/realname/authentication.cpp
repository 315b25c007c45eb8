/*
 * Builds, encrypts, signs and sends the requests to the real-name service and turns its replies
 * into ResponseData. Each request first runs InitConfig, which settles the keys, then has one of
 * the GetArgs methods make headers and body, and hands both to HttpClient with a callback from
 * Answer. The keys are one shared set that encryption, signature and headers all read, so they
 * must not change while a request is being built.
 */
#include "services/realname/authentication.h"

#include "core/aes.h"
#include "core/http_client.h"
#include "core/log.h"
#include "core/text.h"
#include "platform/crypto.h"
#include "platform/host.h"
#include "sdk/native_bridge.h"
#include "sdk/tools.h"
#include "services/quiet_json.h"
#include "services/realname/authentication_asset.h"
#include "services/realname/id_number.h"
#include "services/service_settings.h"

namespace QuorVia::Authentication {
namespace {

using Core::HttpClient;
using Core::Json;
using Core::JsonUtil;
using ResponseData = Authentication::ResponseData;

constexpr const char* kRequestFailed = "实名认证接口 请求错误";

// Empty fields mean that no keys have been set yet. InitConfig then fills them from the asset,
// whereas keys that came earlier through SetKeys stay.
struct Keys {
  std::string secretKey, appID, bizId;
  bool isTest = false;
};

Keys& Current() { return engine::Global<Keys>(); }

// With test mode on and the test code "abc", a check goes to testAddress +
// "/test/authentication/check/abc". If either condition is missing, the normal address is used.
std::string Address(const std::string& normal, const char* testPath, const std::string& testCode) {
  if (!Current().isTest || testCode.empty()) return normal;
  return ServiceSettings::Get().testAddress + testPath + platform::UrlEncode(testCode);
}

// `fields` holds what is signed ahead of the three headers that every request has.
Authentication::Args Signed(platform::HttpHeaders fields, std::string body) {
  // The digits are appended as text, so 1700000000 becomes "1700000000123". The same string goes
  // into the signature and the header, which have to agree.
  const std::string timestamps = std::to_string(Q_SDK::Tools::GetNowTimeStamp()) + "123";
  // The order matters, because sign joins the fields as they come and does not sort them. A
  // caller's "ai" lands ahead of "appId", which keeps the names alphabetical.
  fields.insert(fields.end(), {{"appId", Current().appID}, {"bizId", Current().bizId}, {"timestamps", timestamps}});
  const std::string signature = Authentication::sign(fields, body);
  return {Authentication::makeHeader(signature, timestamps), std::move(body)};
}

// A secret key that is not hex cannot encrypt. Then nothing is sent, and the caller hears of it as of a request that
// failed, so that a window waiting for the answer does not wait for good.
std::optional<Authentication::Args> Build(const std::function<Authentication::Args()>& make) {
  try {
    return make();
  } catch (const std::exception& error) {
    Log::e(std::string("The real-name request cannot be made: ") + error.what());
    return std::nullopt;
  }
}

// A failed transfer is reported with errcode kNoReply and always with kRequestFailed as its
// message; `failureLine` goes only to the log. It is kept as a bare pointer until the reply comes,
// so pass a string literal.
HttpClient::Callback Answer(Authentication::Callback callback, const char* failureLine) {
  return [callback = std::move(callback), failureLine](const Core::HttpRet& ret) {
    Authentication::Logs(ret.isOk() ? ret.text() : failureLine);
    engine::Call(callback, ret.isOk() ? Authentication::GetResult(ret.text()) : ResponseData{.errmsg = kRequestFailed});
  };
}

}  // namespace

// Runs before every request. In test mode the asset's test keys overwrite the current ones each
// time, so downloaded keys have no lasting effect there. Otherwise the asset steps in only when at
// least one of the three keys is empty.
bool Authentication::InitConfig() {
  const AuthenticationAsset* asset = AuthenticationAsset::GetConfig();
  if (!asset) return false;
  Keys& keys = Current();
  if (asset->isTest) {
    keys = {asset->secretKey_test, asset->appID_test, asset->bizId_test, true};
    Logs("当前为测试模式, 请在AuthenticationAsset中取消选择测试");
  } else if (keys.secretKey.empty() || keys.appID.empty() || keys.bizId.empty()) {
    SetKeys(asset->secretKey, asset->appID, asset->bizId);
  }
  return true;
}

void Authentication::SetKeys(Text secretKey, Text appID, Text bizId) {
  // The right side is built in full before the assignment, so the test flag carries over.
  Current() = {secretKey, appID, bizId, Current().isTest};
}

void Authentication::GetIdCard(Text name, Text cardID, Text ai, Callback callback, Text testCode) {
  // Only the number of characters is checked here, not the digits. This refusal reaches the
  // callback before GetIdCard returns, and without a loading dialog having been shown.
  if (name.empty() || id_number::CharacterCount(cardID) != id_number::kLength) {
    return engine::Call(callback,
                        ResponseData{.errcode = ResponseData::kRefusedLocally, .errmsg = "姓名或身份证号不正确"});
  }
  if (!InitConfig()) return;
  // Built ahead of ShowLoading, so that a request that cannot be made leaves no dialog behind.
  const std::optional<Args> args = Build([&] { return GetArgs(name, cardID, ai); });
  if (!args) return engine::Call(callback, ResponseData{.errmsg = kRequestFailed});
  NativeLoadingDialog::ShowLoading();
  const std::string url = Address(ServiceSettings::Get().checkAddress + "/idcard/authentication/check",
                                  "/test/authentication/check/", testCode);
  HttpClient::Post(url, args->body, Answer(std::move(callback), kRequestFailed), args->headers);
}

void Authentication::QueryIdCard(Text ai, Callback callback, Text testCode) {
  if (!InitConfig()) return;
  const std::string url = Address(ServiceSettings::Get().queryAddress + "/idcard/authentication/query",
                                  "/test/authentication/query/", testCode);
  // The identity number can be found again from its digest.
  Logs("Get:" + url + "?ai=***");
  // The signature covers the plain `ai`, while the address carries its URL-encoded form. Nothing
  // is encrypted for this request, so it does not go through Build.
  HttpClient::Get(url + "?ai=" + platform::UrlEncode(ai), Answer(std::move(callback), "实名认证结果查询接口 请求错误"),
                  GetArgs2(ai).headers);
}

void Authentication::Loginout(Text ai, Text pi, int bt, Text testCode) {
  if (!InitConfig()) return;
  const std::optional<Args> args = Build([&] { return GetArgs3(ai, pi, bt); });
  if (!args) return;
  const std::string url = Address(ServiceSettings::Get().queryAddress + "/behavior/collection/loginout",
                                  "/test/collection/loginout/", testCode);
  Logs("Post:" + url);
  HttpClient::Post(url, args->body, Answer({}, kRequestFailed), args->headers);
}

Authentication::Args Authentication::GetArgs(Text name, Text cardID, Text ai) {
  // The signature is taken over the encrypted body, exactly as it is sent, and not over the plain
  // JSON.
  return Signed({}, BodyEncrypt(JsonUtil::ToJson(Json{{"name", name}, {"idNum", cardID}, {"ai", ai}})));
}

Authentication::Args Authentication::GetArgs2(Text ai) { return Signed({{"ai", ai}}, ""); }

// Loginout passes its `ai` as `cardID`. As "si" depends on that value alone, a player's online and
// offline reports carry the same one, and "bt" tells them apart.
Authentication::Args Authentication::GetArgs3(Text cardID, Text pi, int bt) {
  constexpr int kVerifiedUser = 0;
  constexpr int kGuest = 2;
  Json item{{"no", 1}, {"si", Q_SDK::Tools::md5("quorvia" + cardID)}, {"bt", bt}, {"ot", GetTimeStamp()}};
  if (Current().isTest) item["di"] = ServiceSettings::Get().testDeviceId;
  item["ct"] = Current().isTest ? kGuest : kVerifiedUser;
  item["pi"] = pi;
  return Signed({}, BodyEncrypt(JsonUtil::ToJson(Json{{"collections", Json::array({item})}})));
}

platform::HttpHeaders Authentication::makeHeader(Text signature, Text timestamps) {
  return {{"Content-Type", "application/json;charset=utf-8"},
          {"appId", Current().appID},
          {"bizId", Current().bizId},
          {"timestamps", timestamps},
          {"sign", signature}};
}

// Hashes the secret key, then each name and value without separators, then the body. With key "K",
// ai "1", appId "A", bizId "B", timestamps "9" and no body, the hashed text is
// "Kai1appIdAbizIdBtimestamps9".
std::string Authentication::sign(const platform::HttpHeaders& header, Text body) {
  std::string source = Current().secretKey;
  for (const auto& [key, value] : header) {
    if (key != "sign" && key != "Content-Type") source += key + value;
  }
  return SHA256(source + body);
}

std::string Authentication::SHA256(Text text) { return platform::ToHex(platform::Sha256(text)); }

std::string Authentication::BodyEncrypt(Text json) {
  return JsonUtil::ToJson(Json{{"data", Core::AesGcm::Encrypt(json, Current().secretKey)}});
}

// The whole reply stays in errmsg, even on success. An errcode of 0 alone does not mean that the
// player passed: without data.result, status remains -1.
// {"errcode":0,"data":{"result":{"status":1}}} gives errcode 0 and status 1, which is kInProgress.
// Codes may come as numbers or as text, since TextOf reads both.
ResponseData Authentication::GetResult(Text text) {
  ResponseData response{.errmsg = text};
  const std::optional<Json> reply = ReadQuietly(text);
  if (!reply) return response;
  response.errcode = text::ParseInt(TextOf(*reply, "errcode")).value_or(response.errcode);
  const auto data = reply->find("data");
  if (response.errcode != 0 || data == reply->end() || !data->contains("result")) return response;
  const Json& result = data->at("result");
  response.pi = TextOf(result, "pi");
  response.status = text::ParseInt(TextOf(result, "status")).value_or(response.status);
  return response;
}

std::int64_t Authentication::GetTimeStamp() {
  constexpr int kSecond = 1000;
  // Rounds to the nearest second: 1499 ms gives 1, and 1500 ms gives 2.
  return (platform::CurrentHost().clock.UnixMilliseconds() + kSecond / 2) / kSecond;
}

void Authentication::Logs(Text message) { Log::i("[实名认证]===" + message); }

}  // namespace QuorVia::Authentication
