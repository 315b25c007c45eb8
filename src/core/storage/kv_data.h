#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json_util.h"
#include "core/type_name.h"

namespace QuorVia::Core {

// Flags; Default is the same as File.
enum class KvDataSaveType { Default = 1, PreferencesStore = 2, Sql = 4, File = 8 };

constexpr KvDataSaveType operator|(KvDataSaveType a, KvDataSaveType b) {
  return static_cast<KvDataSaveType>(static_cast<int>(a) | static_cast<int>(b));
}

struct KvDataConfig {
  static KvDataConfig& Get();

  KvDataSaveType saveType = KvDataSaveType::Default;
  std::string fileSavePath;  // the file store's folder
};

// Texts by key. A write goes to every store of the save type; a read takes the first value that is not the default,
// from the files, SQLite and the preferences in turn.
class KvData {
 public:
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value) { SetLong(key, value); }
  static void SetLong(const std::string& key, std::int64_t value);
  static void SetFloat(const std::string& key, float value);

  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // The default for a missing key, 0 for a text that is no number.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  template <class T>
  static std::optional<T> GetString(const std::string& key) {
    const std::string text = GetString(key, "");
    return text.empty() ? std::nullopt : JsonUtil::FromJson<T>(text, ShortTypeName(typeid(T)));
  }

  // Asks SQLite and the preferences, whatever the save type, but not the files.
  static bool HasKey(const std::string& key);
};

}  // namespace QuorVia::Core
