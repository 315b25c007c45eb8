#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What CosMgr::Init chooses for all later requests.
struct CosArgsConfig {
  std::string region;
  std::string bucket;
  std::string url;
  std::string projectName;
  std::string dataPath;
};

// Where archives are staged, under the persistent data folder.
struct CosConst {
  static constexpr const char* kFolderName = "cos_temp";
  static constexpr const char* localFileName = "cosdata.zip";
  static constexpr const char* putdataFileName = "putdata.zip";
  static constexpr const char* putlogFileName = "putlog.zip";

  static std::string path();
  static std::string downlocalDir() { return path() + "/get"; }
  static std::string putdataPath() { return path() + "/put"; }
  static std::string putlogPath() { return path() + "/putlog"; }
};

// One storage request, and the record into which the key service's reply is read.
struct CosArgs {
  enum class Type { Data, CrashLog, User };
  static constexpr const char* kCnRegion = "ap-chengdu";
  static constexpr const char* kHkRegion = "ap-hongkong";

  CosArgs();
  CosArgs(const CosArgsConfig& cfg, Type cosType);

  // The prefix of the object keys that the credentials are asked for.
  std::string GetAccessPath() const;
  std::string GetCosBytes(std::int64_t time) const;
  std::string PutCosBytes(std::int64_t time) const;

  std::string secretid;
  std::string secretkey;
  std::string token;
  std::string region = kCnRegion;
  std::string bucket;
  std::string url;  // empty for the default key service
  Type type = Type::Data;
  std::string projectName;
  std::string cosPath;
  int expire_time = 0;
  int start_time = 0;
  std::string savePathDir;
  std::string savedFileName;
  std::string updateFilePath;
  std::string unionID;
  std::string otherStr;
  std::string err_msg;
  int err_code = 0;
  bool showLoading = true;

  void JsonFields(auto& field) {
    field("secretid", secretid);
    field("secretkey", secretkey);
    field("token", token);
    field("expire_time", expire_time);
    field("err_msg", err_msg);
    field("err_code", err_code);
  }
};

// The body of a request to the key service.
struct COSPostData {
  std::string action;
  std::optional<std::string> credential;

  static std::string GetBytes(std::int64_t time, const std::string& openid, const std::string& type, bool isShowLog);
  static std::optional<std::string> AesEncrypt_ECB(const std::string& str, const std::string& key);
  static std::optional<std::string> AesDecrypt_ECB(const std::string& str, const std::string& key);

  void JsonFields(auto& field) {
    field("action", action);
    field("credential", credential);
  }
};
