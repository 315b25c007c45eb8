/*
 * Prepares what the key service is asked for: the prefix of the object keys, and a JSON body that
 * carries the action and an encrypted line with the time and that prefix. The prefix depends on
 * type, bucket, projectName and unionID, so these must be set before GetCosBytes or PutCosBytes is
 * called.
 */
#include "services/cloud/cos_args.h"

#include "core/json_util.h"
#include "core/log.h"
#include "core/storage/file_util.h"
#include "core/storage/user_data.h"
#include "core/text.h"
#include "services/service_settings.h"

using QuorVia::Core::UserData;

std::string CosConst::path() { return QuorVia::Core::FileUtil::PersistentPath(kFolderName); }

CosArgs::CosArgs() : bucket(ServiceSettings::Get().defaultBucket) {}

CosArgs::CosArgs(const CosArgsConfig& cfg, Type cosType)
    : region(cfg.region), bucket(cfg.bucket), url(cfg.url), type(cosType), projectName(cfg.projectName) {}

std::string CosArgs::GetAccessPath() const {
  // Tested first because account records share one prefix and need no unionID.
  if (type == Type::User) return "user";
  if (unionID.empty()) {
    Log::e("用户唯一标识为空");
    return {};
  }
  // In a "selvor" bucket saves and logs both sit directly under the id. Elsewhere project "kavix"
  // with id "abc" gives "kavix/data/abc" or "kavix/crashlog/abc".
  if (text::Contains(bucket, "selvor")) return unionID;
  return projectName + (type == Type::Data ? "/data/" : "/crashlog/") + unionID;
}

std::string CosArgs::GetCosBytes(std::int64_t time) const {
  return COSPostData::GetBytes(time, GetAccessPath(), "get", false);
}

std::string CosArgs::PutCosBytes(std::int64_t time) const {
  return COSPostData::GetBytes(time, GetAccessPath(), "put", false);
}

std::string COSPostData::GetBytes(std::int64_t time, const std::string& openid, const std::string& type,
                                  bool /*isShowLog*/) {
  const std::string plain = "quorvia:" + std::to_string(time) + ":" + openid;
  return QuorVia::Core::JsonUtil::ToJson(
      COSPostData{type, AesEncrypt_ECB(plain, ServiceSettings::Get().credentialKey)});
}

// To UserData an empty key means the account's own.
std::optional<std::string> COSPostData::AesEncrypt_ECB(const std::string& str, const std::string& key) {
  // Stopping here keeps a missing service key from silently selecting the account's key.
  return key.empty() ? std::nullopt : UserData::AesEncrypt_ECB(str, key);
}

std::optional<std::string> COSPostData::AesDecrypt_ECB(const std::string& str, const std::string& key) {
  return key.empty() ? std::nullopt : UserData::AesDecrypt_ECB(str, key);
}
