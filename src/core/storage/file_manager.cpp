/*
 * Encrypts the game's saves on the way to disk and decrypts and checks them on the way back. Each
 * write is proved by decrypting it again before the old file is touched; one mismatch sets a flag
 * that blocks all later writes of the run. Reads ignore that flag. The same engine-wide state
 * remembers which damaged saves have already been copied aside.
 */
#include "core/storage/file_manager.h"

#include <set>

#include "core/aes.h"
#include "core/crash_report.h"
#include "core/json_util.h"
#include "core/settings.h"
#include "core/storage/file_util.h"
#include "core/storage/text_file.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "sdk/event_center.h"

using platform::LogLevel;
using QuorVia::Core::FileUtil;

namespace {

struct SaveState {
  bool dataError = false;
  std::set<std::string> reportedAsDamaged;
};

void KeepDamagedSave(const std::string& fileName, const std::string& path) {
  // The insert succeeds only for a name not yet in the set, so repeated reads of one damaged save
  // keep a single copy.
  if (engine::Global<SaveState>().reportedAsDamaged.insert(fileName).second) {
    text_file::KeepDamaged("The save", fileName, path);
  }
}

void RefuseFromNowOn(const std::string& fileName, const std::string& evidence) {
  engine::Global<SaveState>().dataError = true;
  Q_SDK::EventCenter::SendEvent(FileManager::kEncryptErrorEvent, fileName);
  platform::LogError(evidence);
  CrashReport::ReportException("AES_" + fileName, "Encrypt", evidence);
}

}  // namespace

bool FileManager::WriteFile(std::string_view fileName, std::string_view text) {
  if (dataError()) return false;
  try {
    const std::string& key = CipherKeys::Get().save;
    const std::string encrypted = AES::AES_Encrypt(text, key);
    // A text that did not come back identical could never be loaded again, so it must not replace
    // the old save.
    if (AES::AES_Decrypt(encrypted, key) == text) {
      // The file gets new content, so damage found in it later deserves a copy of its own.
      engine::Global<SaveState>().reportedAsDamaged.erase(std::string(fileName));
      return text_file::WriteWithMark(FileUtil::PersistentPath(fileName), encrypted, LogLevel::kError);
    }
    RefuseFromNowOn(std::string(fileName), std::string(text) + " == " + encrypted);
  } catch (const std::exception& error) {
    // An exception fails this write only; `dataError` stays unset and the next write is tried.
    platform::LogError(error.what());
  }
  return false;
}

FileManager::SaveText FileManager::ReadSave(std::string_view fileName) {
  const std::string path = FileUtil::PersistentPath(fileName);
  if (!platform::FileExists(path)) return {};
  const std::optional<std::string> stored = text_file::Read(path, LogLevel::kError);
  // A file that exists but cannot be read gives an empty text without being marked as damaged.
  if (!stored) return {};

  const std::string& key = CipherKeys::Get().save;
  // A stored text that begins with '{' is taken as plain JSON and is not decrypted.
  SaveText save{stored->starts_with('{') ? *stored : AES::AES_Decrypt(*stored, key)};
  // Damage in the middle of a file still decrypts, but not to JSON.
  save.damaged = !QuorVia::Core::Json::accept(save.text) && !AES::IsEncryptedEmptyText(*stored, key);
  if (save.damaged) KeepDamagedSave(std::string(fileName), path);
  return save;
}

void FileManager::DeleteFile(std::string_view fileName) {
  text_file::Delete(FileUtil::PersistentPath(fileName), LogLevel::kError);
}

bool FileManager::dataError() { return engine::Global<SaveState>().dataError; }
