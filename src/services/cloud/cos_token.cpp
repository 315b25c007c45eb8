/*
 * Obtains temporary storage credentials in two steps: a server time, then a request to the key
 * service that carries this time encrypted. GetToken finds the time, through CosTime unless Tools
 * already has it for an account record, and PostMsg sends the request. TakeCredentials checks the
 * reply and completes the CosArgs for the callback, which gets null when a step fails. CosTime
 * lives as long as its requests hold it, and gives up its callback when it answers.
 */
#include "services/cloud/cos_token.h"

#include "core/log.h"
#include "core/text.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "sdk/native_bridge.h"
#include "sdk/tools.h"
#include "services/analytics/analytics_ga.h"
#include "services/quiet_json.h"
#include "services/service_settings.h"

using QuorVia::Core::HttpClient;
using QuorVia::Core::HttpRet;

namespace {

constexpr const char* kTag = "CosToken";
constexpr double kSlowAnswerSeconds = 10;
constexpr size_t kDigitsOfSeconds = 10;

void ChooseObject(CosArgs& args) {
  args.cosPath = args.GetAccessPath();
  switch (args.type) {
    case CosArgs::Type::Data:
      // A fixed name, so a user's next save goes to the same key. Logs carry the time in their
      // name instead, so that they stand side by side.
      args.cosPath += "/clouddata.zip";
      args.updateFilePath = CosConst::putdataPath() + "/" + CosConst::putdataFileName;
      break;
    case CosArgs::Type::CrashLog:
      args.cosPath += "/logdata" + Q_SDK::Tools::GetStringTime("yyyyMMddHHmmss") + ".zip";
      args.updateFilePath = CosConst::putlogPath() + "/" + CosConst::putlogFileName;
      break;
    case CosArgs::Type::User:
      // updateFilePath is left as the caller set it: for an account record CosMgr names the file.
      args.cosPath += "/" + args.unionID + ".txt";
      break;
  }
}

bool TakeCredentials(const HttpRet& ret, CosArgs& args) {
  const std::string failure = "换取临时密钥失败! error:" + ret.msg;
  if (!ret.isOk()) {
    Log::w(kTag, "tmpkey fail");
    CosToken::LogMsg(failure);
    CosAnalytics::CosExc("CosPostToken", ret.msg);
    return false;
  }
  const std::optional<CosArgs> reply = ReadQuietly<CosArgs>(ret.text());
  // A request that succeeded can still bring a refusal, shown by an err_code above 0.
  if (!reply || reply->err_code > 0) {
    CosToken::LogMsg(failure + (reply ? std::to_string(reply->err_code) : ""));
    return false;
  }
  // Copied one by one because the reply is a CosArgs with default bucket, type and paths;
  // assigning it whole would lose those of the request.
  args.secretid = reply->secretid;
  args.secretkey = reply->secretkey;
  args.expire_time = reply->expire_time;
  args.token = reply->token;
  args.otherStr = ret.text();
  ChooseObject(args);
  CosToken::LogMsg("换取临时密钥成功!");
  return true;
}

}  // namespace

void CosToken::GetToken(const CosArgs& args, const std::string& cosBytesType, Callback onAction) {
  CosTips::ShowLoading("1", args.showLoading);
  LogMsg("开始获取服务器时间");
  if (args.type == CosArgs::Type::User && Q_SDK::Tools::IsGetServerTime()) {
    return PostMsg(Q_SDK::Tools::GetServerTime(), args, cosBytesType, std::move(onAction));
  }
  // The answer comes after GetToken may have returned, so args and the callback are captured by
  // copy. CosTime must be owned by a shared_ptr, since GetTime calls shared_from_this.
  std::make_shared<CosTime>()->GetTime(args.region, [=](int time) {
    if (time > 0) return PostMsg(time, args, cosBytesType, onAction);
    LogMsg("服务器时间获取失败!");
    engine::Call(onAction, nullptr);
  });
}

void CosToken::PostMsg(std::int64_t serverTime, const CosArgs& args, const std::string& cosBytesType,
                       Callback onAction) {
  // Any action other than "put" is signed as "get".
  std::string body = cosBytesType == "put" ? args.PutCosBytes(serverTime) : args.GetCosBytes(serverTime);
  CosTips::ShowLoading("2", args.showLoading);
  LogMsg("开始换取临时密钥");
  HttpClient::Post(args.url.empty() ? ServiceSettings::Get().defaultKeyService : args.url, std::move(body),
                   [args, onAction = std::move(onAction)](const HttpRet& ret) {
                     // granted lives only until the callback returns, so a callback must copy
                     // whatever it wants to keep from the pointer.
                     CosArgs granted = args;
                     engine::Call(onAction, TakeCredentials(ret, granted) ? &granted : nullptr);
                   });
}

void CosToken::LogMsg(const std::string& msg) { platform::LogInfo(msg); }

void CosTime::GetTime(std::string region, std::function<void(int)> callback) {
  startTime = engine::RealTime();
  reqCount = 0;
  callBackTime = std::move(callback);
  m_region = std::move(region);
  const auto ask = [this](const std::string& url) {
    ++reqCount;
    // Holding self keeps the object alive until the answer; GetToken itself drops its pointer at
    // once.
    TimeReq(url, [self = shared_from_this()](const HttpRet& ret) { self->HttpCallBack(ret); });
  };
  const ServiceSettings& settings = ServiceSettings::Get();
  // Hong Kong asks two services at once, and the first usable time wins. Other regions ask one.
  if (m_region != CosArgs::kHkRegion) return ask(settings.cnTimeService);
  ask(settings.publicTimestamp);
  ask(settings.hkTimeService);
}

void CosTime::TimeReq(const std::string& url, HttpClient::Callback callBack) {
  HttpClient::Get(url, std::move(callBack));
}

void CosTime::HttpCallBack(const HttpRet& ret) {
  --reqCount;
  // Empty once a time has been delivered, so the slower service's answer is dropped here.
  if (!callBackTime) return;
  // The two services answer in different formats, and the url in the reply tells which one this
  // is.
  const auto parse = ret.url == ServiceSettings::Get().publicTimestamp ? Google_Parse : Quorvia_Parse;
  const int time = ret.isOk() ? parse(ret.text()) : 0;
  // A slow answer is asked for again while retries last. With reTryCount at 3 that makes two
  // repeats, and a third slow answer is used as it is.
  if (time > 0) {
    // An answer that took so long may be stale.
    if (engine::RealTime() - startTime >= kSlowAnswerSeconds && --reTryCount > 0)
      return GetTime(m_region, callBackTime);
  } else {
    // With another request still open, a failure stays silent and leaves the outcome to that one.
    // Only the last failure is reported and passes 0 on.
    if (reqCount > 0) return;
    Log::e(kTag, ret.url + " get time fail");
    CosAnalytics::CosExc("CosTimeError", ret.msg);
  }
  // The callback is taken out before it is called, so nothing that happens during the call can
  // trigger it again.
  std::exchange(callBackTime, {})(time);
}

int CosTime::Google_Parse(const std::string& text) {
  // Keeps the first ten digits, which cuts milliseconds to seconds: "1700000000123" gives
  // 1700000000. Shorter or unparsable text gives 0, which HttpCallBack treats as a failure.
  return text.size() < kDigitsOfSeconds ? 0 : text::ParseInt(text.substr(0, kDigitsOfSeconds)).value_or(0);
}

int CosTime::Quorvia_Parse(const std::string& text) {
  const auto reply = ReadQuietly(text);
  return reply ? Google_Parse(TextOf(*reply, "time")) : 0;
}

void CosTips::ShowLoading(const std::string& step, bool show) {
  if (show) NativeLoadingDialog::ShowLoading("", step + ".连接服务器");
}

void CosTips::HideLoading() { NativeLoadingDialog::HideLoading(); }

void CosAnalytics::CosExc(const std::string& key, const std::string& value) {
  // An empty message sends no event, so a failure without any text shows up only in the log.
  if (!value.empty()) AnalyticsGA::OnEvent("cos_exc", EventParameters{{key, value}});
}
