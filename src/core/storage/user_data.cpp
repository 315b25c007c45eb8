#include "core/storage/user_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/json_util.h"
#include "core/settings.h"
#include "core/storage/file_util.h"
#include "core/storage/text_file.h"
#include "engine/runtime.h"
#include "platform/crypto.h"

namespace QuorVia::Core {
namespace {

constexpr const char* kFile = "quorvia/quorvia.data";

std::string_view KeyOrDefault(std::string_view key) { return key.empty() ? CipherKeys::Get().account : key; }

void Write(const UserData& record, bool flush) {
  const std::optional<std::string> text = UserData::AesEncrypt_ECB(JsonUtil::ToJson(record, false, kFile));
  text_file::Succeeded(text ? platform::ReplaceFile(UserData::FilePath(), *text, {.flush = flush, .owner_only = true})
                            : platform::Status::Failure("the account key is not a valid AES key"),
                       platform::LogLevel::kWarning);
}

}  // namespace

UserData& UserData::GetData(bool reload) {
  auto& record = engine::Global<std::optional<UserData>>();
  if (!record || reload) record = ParseData().value_or(UserData());
  return *record;
}

std::optional<UserData> UserData::ParseData() {
  std::optional<std::string> text = FileUtil::ReadFileByPath(FilePath());
  if (!text->starts_with('{')) text = AesDecrypt_ECB(*text);
  return text ? JsonUtil::FromJson<UserData>(*text, kFile) : std::nullopt;
}

std::string UserData::FilePath() { return FileUtil::PersistentPath(kFile); }

void UserData::Save() const { Write(*this, true); }

void UserData::SetTkId(std::string value) {
  tkId = std::move(value);
  Save();
}

void UserData::SetIDName(std::string value) {
  idName = std::move(value);
  Save();
}

void UserData::SetIDNumber(std::string value) {
  idNumber = std::move(value);
  Save();
}

void UserData::AddTotalTime(int seconds) {
  if (seconds <= 0) return;
  gameTotalTime =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{gameTotalTime} + seconds, std::numeric_limits<int>::max()));
  // This runs every few seconds of play, too often to wait for the disk.
  Write(*this, false);
}

std::optional<std::string> UserData::AesEncrypt_ECB(std::string_view text, std::string_view key) {
  if (text.empty()) return std::nullopt;
  const std::optional<std::string> cipher = platform::AesEcbEncrypt(text, KeyOrDefault(key));
  if (!cipher) return std::nullopt;
  return platform::ToBase64(*cipher);
}

std::optional<std::string> UserData::AesDecrypt_ECB(std::string_view base64, std::string_view key) {
  const std::string cipher = platform::FromBase64(base64).value_or("");
  if (cipher.empty()) return std::nullopt;
  return platform::AesEcbDecrypt(cipher, KeyOrDefault(key));
}

}  // namespace QuorVia::Core
