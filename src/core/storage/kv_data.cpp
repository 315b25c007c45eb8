/*
 * Spreads a key's text over the stores chosen in KvDataConfig, and reads it back from the first
 * one that holds something other than the default. Numbers have no path of their own: they become
 * text, go through SetString or GetString, and are parsed on the way out. The save type and the
 * folder are looked up at each call, so a change to the config counts from the next read or write.
 */
#include "core/storage/kv_data.h"

#include <fmt/format.h>

#include "core/kelvo_extensions.h"
#include "core/log.h"
#include "core/storage/file_util.h"
#include "core/storage/sql_data.h"
#include "platform/host.h"

namespace QuorVia::Core {
namespace {

using enum KvDataSaveType;

// True when the save type shares a bit with `stores`, so a combined argument asks for either flag.
// A save type of Default | Sql is 5: Default | File tests 5 & 9 = 1 and holds, PreferencesStore
// tests 5 & 2 = 0 and does not.
bool Uses(KvDataSaveType stores) {
  return (static_cast<int>(KvDataConfig::Get().saveType) & static_cast<int>(stores)) != 0;
}

// Nothing when the file store is not in use or has no folder.
std::optional<std::string> FileOf(const std::string& key) {
  if (!Uses(Default | File)) return std::nullopt;
  const std::string& folder = KvDataConfig::Get().fileSavePath;
  if (folder.empty()) {
    Log::e("未配置存档路径");
    return std::nullopt;
  }
  // Reads come through here as well, so even a first read creates the folder.
  platform::CreateFolders(folder);
  return folder + "/" + key;
}

platform::Preferences& Preferences() { return platform::CurrentHost().preferences; }

}  // namespace

KvDataConfig& KvDataConfig::Get() { return engine::Global<KvDataConfig>(); }

void KvData::SetString(const std::string& key, const std::string& value) {
  if (const auto file = FileOf(key)) FileUtil::WriteFileByPath(*file, value);
  if (Uses(Sql)) SqlMgr::Instance().SetString(key, value);
  if (Uses(PreferencesStore)) Preferences().SetString(key, value);
}

void KvData::SetLong(const std::string& key, std::int64_t value) { SetString(key, std::to_string(value)); }
void KvData::SetFloat(const std::string& key, float value) { SetString(key, fmt::to_string(value)); }

std::string KvData::GetString(const std::string& key, const std::string& defaultValue) {
  std::string value = defaultValue;
  // Without the existence check a missing file would read as the empty text and replace the
  // caller's default.
  if (const auto file = FileOf(key); file && platform::FileExists(*file)) value = FileUtil::ReadFileByPath(*file);
  if (value == defaultValue && Uses(Sql)) value = SqlMgr::Instance().GetString(key, defaultValue);
  if (value == defaultValue && Uses(PreferencesStore)) value = Preferences().GetString(key, defaultValue);
  return value;
}

int KvData::GetInt(const std::string& key, int defaultValue) {
  // The default makes the same trip through text, so a missing key with a default of 5 ends as
  // ToInt("5").
  return KelvoExtensions::ToInt(GetString(key, std::to_string(defaultValue)));
}

std::int64_t KvData::GetLong(const std::string& key, std::int64_t defaultValue) {
  return KelvoExtensions::ToLong(GetString(key, std::to_string(defaultValue)));
}

float KvData::GetFloat(const std::string& key, float defaultValue) {
  return KelvoExtensions::ToFloat(GetString(key, fmt::to_string(defaultValue)));
}

bool KvData::HasKey(const std::string& key) { return SqlMgr::Instance().HasKey(key) || Preferences().HasKey(key); }

}  // namespace QuorVia::Core
