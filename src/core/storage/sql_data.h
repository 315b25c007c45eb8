#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "core/singleton.h"
#include "platform/database.h"

namespace QuorVia::Core {

class StringUtil {
 public:
  // The program's one text builder, emptied. Main thread only.
  static std::string& GetShareStringBuilder();
  static std::string Concat(std::string_view a, std::string_view b, std::string_view c, std::string_view d = {});
};

// The table "data" of quorvia/db/data.db, with a copy in memory that answers every read. A failed statement is a
// logged warning; the copy takes the write all the same.
class SqlData {
 public:
  enum class EDataType { String = 1, Int, Long, Float };

  // Starts from quorvia/quorvia.db when there is no database yet.
  SqlData();

  void LoadData();
  bool ExistTable(const std::string& tableName);
  void Close() { connection_ = nullptr; }

  void SetValue_String(const std::string& key, const std::string& value);
  void SetValue_Int(const std::string& key, int value);
  void SetValue_Long(const std::string& key, std::int64_t value);
  void SetValue_Float(const std::string& key, float value);
  // The default also for a value that does not convert.
  std::string GetValue_String(const std::string& key, const std::string& defaultValue) const;
  int GetValue_Int(const std::string& key, int defaultValue) const;
  std::int64_t GetValue_Long(const std::string& key, std::int64_t defaultValue) const;
  float GetValue_Float(const std::string& key, float defaultValue) const;

  bool ContainsKey(const std::string& key) const { return values_.contains(key); }
  void DeleteValue(const std::string& key);
  // One of the table's columns.
  platform::SqlResult SQL_Select(std::string_view column);

 private:
  using Value = std::variant<std::string, int, std::int64_t, float>;  // in the order of EDataType

  platform::SqlResult Execute(std::string_view tag, std::string_view statement,
                              const std::vector<platform::SqlValue>& parameters = {});
  void Store(const std::string& key, Value value, std::string_view column, const platform::SqlValue& cell);

  std::unique_ptr<platform::Database> connection_;
  std::map<std::string, Value> values_;
};

// Until Init, and for an empty key, writes do nothing and reads give the default.
class SqlMgr : public Singleton<SqlMgr> {
 public:
  void Init();
  void Clear() { playerData_ = nullptr; }

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetLong(const std::string& key, std::int64_t value);
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  bool HasKey(const std::string& key) const { return Takes(key) && playerData_->ContainsKey(key); }
  void DeleteValue(const std::vector<std::string>& keys);

 private:
  bool Takes(const std::string& key) const { return playerData_ && !key.empty(); }

  std::unique_ptr<SqlData> playerData_;
};

}  // namespace QuorVia::Core
