#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/http_client.h"
#include "services/cloud/cos_args.h"

// Fetches temporary credentials from the key service. They are never cached.
class CosToken {
 public:
  // Gets the request with its credentials and object key filled in, or null.
  using Callback = std::function<void(const CosArgs*)>;

  // "put" asks for the right to upload, any other text for the right to download.
  static void GetToken(const CosArgs& args, const std::string& cosBytesType, Callback onAction);
  static void PostMsg(std::int64_t serverTime, const CosArgs& args, const std::string& cosBytesType, Callback onAction);
  static void LogMsg(const std::string& msg);
};

// One query for the time that stamps a credential. Must be owned by a shared_ptr: its requests keep it alive.
class CosTime : public std::enable_shared_from_this<CosTime> {
 public:
  // The callback gets Unix seconds, or 0 or less after a failure.
  void GetTime(std::string region, std::function<void(int)> callback);
  static void TimeReq(const std::string& url, QuorVia::Core::HttpClient::Callback callBack);
  static int Google_Parse(const std::string& text);
  static int Quorvia_Parse(const std::string& text);

 private:
  void HttpCallBack(const QuorVia::Core::HttpRet& ret);

  int reqCount = 0;  // answers to an earlier try can take it below 0
  std::function<void(int)> callBackTime;
  std::string m_region;
  double startTime = 0;
  int reTryCount = 2;
};

class CosTips {
 public:
  static void ShowLoading(const std::string& step, bool show);
  static void HideLoading();
};

class CosAnalytics {
 public:
  // An empty value is not reported.
  static void CosExc(const std::string& key, const std::string& value);
};
