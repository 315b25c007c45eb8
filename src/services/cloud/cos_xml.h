#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/http.h"

struct CosXmlConfig {
  bool isHttps = true;  // for an endpoint that names no scheme
  std::string region;
  bool isDebugLog = true;
};

struct CosCredentials {
  std::string secretId;
  std::string secretKey;
  std::string keyTime;  // "start;end", in Unix seconds
  std::string token;
};

// How a storage request ended.
struct CosResult {
  enum class Kind { Successful, Unsuccessful, ClientException, ServerException };
  static constexpr int kNetworkError = 20004;
  static constexpr int kFileError = 10003;

  Kind kind = Kind::Successful;
  int code = 0;             // the HTTP status, or a client exception's own code; never 0
  std::string errorCode{};  // a server exception's name for what went wrong
  std::string message{};
};

// The object store's client. A request is signed when it is made, and answers on the main thread in a later frame.
class CosXml {
 public:
  using Callback = std::function<void(const CosResult&)>;
  using Progress = std::function<void(double fraction)>;

  CosXml(CosXmlConfig config, std::shared_ptr<const CosCredentials> credentials)
      : config_(std::move(config)), credentials_(std::move(credentials)) {}

  // The file is replaced only by a whole download.
  void GetObject(const std::string& bucket, const std::string& key, std::string file, Progress progress,
                 Callback done) const;
  void PutObject(const std::string& bucket, const std::string& key, std::string bytes, Progress progress,
                 Callback done) const;
  void HeadObject(const std::string& bucket, const std::string& key, Callback done) const;

 private:
  platform::HttpRequest Signed(const std::string& method, const std::string& bucket, const std::string& key,
                               std::string body = {}) const;

  CosXmlConfig config_;
  std::shared_ptr<const CosCredentials> credentials_;
};
