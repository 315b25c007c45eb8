/*
 * Runs downloads, uploads and existence checks against the object store. Each public entry goes
 * through WithClient, which asks for credentials and then hands the granted arguments to the
 * matching transfer function. That function makes the request and turns the store's CosResult into
 * a CosRet or CosHeadRet for the caller's callback. When no credentials are granted, no request is
 * made and the callback gets a prepared refusal.
 */
#include "services/cloud/cos_transfers.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/storage/user_data.h"
#include "platform/host.h"
#include "platform/log.h"
#include "sdk/tools.h"
#include "services/cloud/cos_mgr.h"
#include "services/cloud/cos_token.h"

namespace {

using Kind = CosResult::Kind;

// Ret is a separate type because a refusal is a CosRet for data transfers but a CosHeadRet for a
// head query. Captured under its own type, it is not sliced before it reaches the callback.
template <class Callback, class Ret>
void WithClient(const CosArgs& args, const char* rights, void (*transfer)(const CosXml&, const CosArgs&, Callback),
                Callback callback, Ret refusal) {
  // Captures are copies, so the answer does not depend on the caller's variables still existing.
  CosToken::GetToken(args, rights, [=](const CosArgs* granted) {
    if (!granted) return engine::Call(callback, refusal);
    // From here on `granted` replaces `args`, because it is the one that carries the credentials
    // and the object key.
    const CosXml& client = CosMgr::Instance().GetCosXml(*granted);
    CosTips::ShowLoading("3", granted->showLoading);
    transfer(client, *granted, callback);
  });
}

CosRet NoToken() { return {-1, "GetToken fail"}; }

// The tag is kept as a bare pointer, so it must outlive the transfer; the callers pass string
// literals.
CosXml::Progress LogProgress(const char* tag) {
  return [tag](double fraction) {
    // At most two decimals, and no zero at either end.
    std::string percent = fmt::format("{:.2f}", fraction * 100);
    // The decimal point stops the trimming, so whole numbers keep their zeros: 1.0 gives "100.00",
    // then "100.", then "100". A fraction of 0.005 gives "0.50", then "0.5", then ".5".
    percent.erase(percent.find_last_not_of('0') + 1);
    if (percent.ends_with('.')) percent.pop_back();
    if (percent.starts_with('0')) percent.erase(0, 1);
    Log::i(tag, "progress = " + percent + "%");
  };
}

// A client exception is named by its number, a server exception by its text code: a network
// failure reads "code:20004  msg:...". The caller passes the log function and so picks the
// severity.
void ReportException(const CosResult& result, const std::string& operation, const char* analyticsKey,
                     void (*log)(std::string_view, std::string_view)) {
  const bool client = result.kind == Kind::ClientException;
  const std::string message =
      fmt::format("code:{}  msg:{}", client ? std::to_string(result.code) : result.errorCode, result.message);
  log(operation + (client ? " Error clientEx" : " Error serverEx"), message);
  CosAnalytics::CosExc(analyticsKey, message);
}

}  // namespace

void CosGetData::GetData(const CosArgs& args, CosRet::Callback getAction) {
  WithClient(args, "", GetData_Xml, std::move(getAction), NoToken());
}

void CosGetData::GetData_Xml(const CosXml& client, const CosArgs& args, CosRet::Callback getAction) {
  // Folder and name fall back separately, so a caller may override just one. CosZipUtil::UnZipData
  // reads the default pair, so a download meant for it must leave both empty.
  const std::string file = (args.savePathDir.empty() ? CosConst::downlocalDir() : args.savePathDir) + "/" +
                           (args.savedFileName.empty() ? CosConst::localFileName : args.savedFileName);
  Log::i("开始下载数据:" + args.bucket + "," + args.cosPath);
  Log::i(file);
  client.GetObject(args.bucket, args.cosPath, file, LogProgress("CosGetData"), [getAction](const CosResult& result) {
    if (result.kind == Kind::Successful) {
      Log::i("Async GetObject OK", result.message);
      Log::i("下载数据成功");
      return engine::Call(getAction, CosRet());
    }
    // This is a status from 300 to 399. A missing object is a 404, which arrives as a server
    // exception and takes the other branch.
    if (result.kind == Kind::Unsuccessful) {
      Log::i("未发现有可下载数据");
    } else {
      ReportException(result, "GetData", "CosGet", Log::i);
    }
    engine::Call(getAction, CosRet(result.code, result.message));
  });
}

void CosPutData::PutObject(const CosArgs& args, CosRet::Callback putAction) {
  // This does not stop the upload; PutObject_Xml looks for the file again once the credentials are
  // there.
  if (args.type == CosArgs::Type::User && !platform::FileExists(args.updateFilePath)) {
    QuorVia::Core::UserData::GetData().SetTkId(Q_SDK::Tools::GetTkID());
  }
  WithClient(args, "put", PutObject_Xml, std::move(putAction), NoToken());
}

void CosPutData::PutObject_Xml(const CosXml& client, const CosArgs& args, CosRet::Callback putAction) {
  std::optional<std::string> bytes = platform::ReadFile(args.updateFilePath);
  if (!bytes) {
    const CosRet missing(-1, "CosPutData Data is NULL");
    Log::e(missing.msg);
    return engine::Call(putAction, missing);
  }
  Log::i("开始上传数据:" + args.bucket + "," + args.cosPath + "," + args.updateFilePath);
  const auto answer = [putAction](const CosResult& result) {
    if (result.kind == Kind::Successful) {
      Log::i("Async PutObject OK", result.message);
      Log::i("上传数据成功");
      engine::Call(putAction, CosRet());
    } else if (result.kind == Kind::Unsuccessful) {
      Log::i("上传数据失败!");
      // The receiver sees code -1 and an empty message here; the HTTP status is kept in statusCode
      // of the derived type.
      engine::Call(putAction, CosHeadRet(result.code, 0));
    } else {
      ReportException(result, "CosPutData", "CosPut", Log::e);
      engine::Call(putAction, CosRet(result.code, result.message));
    }
  };
  client.PutObject(args.bucket, args.cosPath, std::move(*bytes), LogProgress("CosPutData"), answer);
}

void CosHeadData::Head(const CosArgs& args, CosHeadRet::Callback headAction) {
  // Status 0 is not 404, so a refusal counts as Error and cannot be mistaken for an absent object.
  WithClient(args, "", Head_Editor, std::move(headAction), CosHeadRet(0, -1));
}

void CosHeadData::Head_Editor(const CosXml& client, const CosArgs& args, CosHeadRet::Callback headAction) {
  CosTips::ShowLoading("3", args.showLoading);
  Log::i("开始查询数据");
  client.HeadObject(args.bucket, args.cosPath, [headAction](const CosResult& result) {
    if (result.kind == Kind::Successful) {
      Log::i("Async HeadObject OK", result.message);
      return engine::Call(headAction, CosHeadRet());
    }
    if (result.kind == Kind::Unsuccessful) {
      Log::i("查询数据失败");
    } else if (result.code == CosRet::kNotFound) {
      platform::LogInfo("未查询到数据");
    } else {
      ReportException(result, "Head", "CosHead", Log::e);
    }
    // HTTP statuses and client codes go into different fields: 404 becomes (404, 0) with type
    // NoData, while a network failure becomes (0, 20004) with type Error.
    engine::Call(headAction,
                 result.kind == Kind::ClientException ? CosHeadRet(0, result.code) : CosHeadRet(result.code, 0));
  });
}
