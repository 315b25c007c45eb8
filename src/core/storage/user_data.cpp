/*
 * Holds one account record for the run and writes it to disk whole after each change. GetData
 * loads it through ParseData on first use, and the setters change a field and call Save. Save goes
 * from JSON to AES to Base64 and replaces the file; ParseData takes the same steps backwards.
 */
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

}  // namespace

UserData& UserData::GetData(bool reload) {
  // The optional tells "not loaded yet" from "loaded and empty", so a missing file is looked for
  // once and not at each call. A reload assigns into the same object: earlier references see the
  // new values, and unsaved changes are lost.
  auto& record = engine::Global<std::optional<UserData>>();
  if (!record || reload) record = ParseData().value_or(UserData());
  return *record;
}

std::optional<UserData> UserData::ParseData() {
  const std::string path = FilePath();
  const std::string stored = FileUtil::ReadFileByPath(path);
  // An unreadable file also reads as empty. Only a file that is really absent returns here; an
  // empty one that exists goes on and is treated as damaged.
  if (stored.empty() && !platform::FileExists(path)) return std::nullopt;
  // Base64 has no '{', so a text that starts with one is taken as plain JSON and not decrypted.
  const std::optional<std::string> text = stored.starts_with('{') ? stored : AesDecrypt_ECB(stored);
  std::optional<UserData> record = text ? JsonUtil::FromJson<UserData>(*text, kFile) : std::nullopt;
  // Within seconds the play-time step writes an empty record over it: the name, the number and the play time.
  if (!record) text_file::KeepDamaged("The account record", kFile, path);
  return record;
}

std::string UserData::FilePath() { return FileUtil::PersistentPath(kFile); }

// Flushed before the rename, also for the play time every few seconds, so that a power cut leaves the old record or
// the new one and never an empty file.
void UserData::Save() const {
  const std::optional<std::string> text = AesEncrypt_ECB(JsonUtil::ToJson(*this, false, kFile));
  // When encryption gives nothing, no write is tried and the old file stays.
  text_file::Succeeded(text ? platform::ReplaceFile(FilePath(), *text, {.owner_only = true})
                            : platform::Status::Failure("the account key is not a valid AES key"),
                       platform::LogLevel::kWarning);
}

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
  // Returning early also spares a write to disk when no time has passed.
  if (seconds <= 0) return;
  // Added in 64 bits and capped, since an int sum could overflow: 2147483640 + 10 becomes
  // 2147483647.
  gameTotalTime =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{gameTotalTime} + seconds, std::numeric_limits<int>::max()));
  Save();
}

std::optional<std::string> UserData::AesEncrypt_ECB(std::string_view text, std::string_view key) {
  if (text.empty()) return std::nullopt;
  const std::optional<std::string> cipher = platform::AesEcbEncrypt(text, KeyOrDefault(key));
  if (!cipher) return std::nullopt;
  return platform::ToBase64(*cipher);
}

std::optional<std::string> UserData::AesDecrypt_ECB(std::string_view base64, std::string_view key) {
  // Invalid Base64 and an empty text both end up as an empty cipher, and so give nothing.
  const std::string cipher = platform::FromBase64(base64).value_or("");
  if (cipher.empty()) return std::nullopt;
  return platform::AesEcbDecrypt(cipher, KeyOrDefault(key));
}

}  // namespace QuorVia::Core
