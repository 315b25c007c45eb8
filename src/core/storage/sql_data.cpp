/*
 * Keeps a typed key-value table in SQLite and a map of the same values in memory. LoadData fills
 * the map once; after that a set or delete changes both, and the getters look only at the map.
 * LoadData has to run before the first set, since it creates a missing table and since Store
 * judges by the map whether a key already has a row. SqlMgr owns the one SqlData, makes it in that
 * order and turns away calls that come too early or have an empty key.
 */
#include "core/storage/sql_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/log.h"
#include "core/storage/file_util.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/log.h"

namespace QuorVia::Core {
namespace {

using platform::SqlValue;

constexpr std::array<std::string_view, 6> kColumns = {"key",         "valueType",  "valueInt",
                                                      "valueString", "valueFloat", "valueLong"};
// Positions in kColumns. LoadData selects the columns in that order and indexes its rows with
// these, so the two lists must change together.
enum Column { kKey, kValueType, kValueInt, kValueString, kValueFloat, kValueLong };

constexpr std::string_view kReader = "SqlData ExecuteReader";
constexpr std::string_view kNonQuery = "SqlData ExecuteNonQuery";

// engine::Global is asked by type, so a type of its own keeps this text apart from other shared
// strings.
struct SharedBuilder {
  std::string text;
};

// Does not convert: a cell that holds another type gives the empty value of T, 0 or the empty
// text.
template <class T>
T CellAs(const SqlValue& cell) {
  const T* value = std::get_if<T>(&cell);
  return value ? *value : T();
}

// The result is the shared builder itself and is overwritten by the next use of it, so callers
// hand it straight to Execute. `column` goes in as it stands and must be one of kColumns.
const std::string& Statement(std::string_view before, std::string_view column, std::string_view after) {
  return StringUtil::GetShareStringBuilder().append(before).append(column).append(after);
}

}  // namespace

std::string& StringUtil::GetShareStringBuilder() { return engine::Global<SharedBuilder>().text.erase(); }

std::string StringUtil::Concat(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
  return std::string(a).append(b).append(c).append(d);
}

SqlData::SqlData() {
  const std::string folder = FileUtil::PersistentPath("quorvia/db");
  const std::string path = folder + "/data.db";
  const std::string seed = FileUtil::PersistentPath("quorvia/quorvia.db");
  platform::Status status = platform::CreateFolders(folder);
  // The seed is copied only while data.db does not exist; otherwise each start would overwrite the
  // saved values. A failed copy also keeps the database from being opened.
  if (status && platform::FileExists(seed) && !platform::FileExists(path)) status = platform::CopyFile(seed, path);
  if (status) connection_ = platform::Database::Open(path, &status.error);
  // The folder, the copy and Open all leave their error in the same status, so this one line
  // reports whichever step failed.
  if (!connection_) platform::LogInfo(status.error);
}

platform::SqlResult SqlData::Execute(std::string_view tag, std::string_view statement,
                                     const std::vector<SqlValue>& parameters) {
  // Without a connection each statement becomes an ordinary failed result. Sets then still reach
  // the map, and last as long as this object.
  platform::SqlResult result =
      connection_ ? connection_->Execute(statement, parameters) : platform::SqlResult{"the database is not open"};
  if (!result) Log::w(tag, result.error);
  return result;
}

// With no connection the result has no rows, so the answer is false.
bool SqlData::ExistTable(const std::string& tableName) {
  return !Execute("SqlData ExecuteScalar", "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {tableName})
              .rows.empty();
}

void SqlData::LoadData() {
  if (!ExistTable("data")) {
    Execute(kNonQuery,
            "CREATE TABLE data (key TEXT, valueType INTEGER, valueInt INTEGER, valueString TEXT, valueFloat REAL, "
            "valueLong TEXT)");
    return;
  }
  // The loop binds to a member of the returned result, which keeps the whole result alive until
  // the loop ends.
  for (const auto& row : Execute(kReader, fmt::format("SELECT {} FROM data", fmt::join(kColumns, ", "))).rows) {
    const auto key = CellAs<std::string>(row[kKey]);
    // A row whose type is outside 1 to 4 matches no case and stays out of the map. Should a key
    // have several rows, the last one read wins.
    switch (static_cast<EDataType>(CellAs<std::int64_t>(row[kValueType]))) {
      case EDataType::String:
        values_[key] = CellAs<std::string>(row[kValueString]);
        break;
      case EDataType::Int:
        values_[key] = static_cast<int>(CellAs<std::int64_t>(row[kValueInt]));
        break;
      case EDataType::Long:
        // Longs are stored as decimal text, see SetValue_Long; a text that does not parse loads as
        // 0.
        values_[key] = text::ParseLong(CellAs<std::string>(row[kValueLong])).value_or(0);
        break;
      case EDataType::Float:
        values_[key] = static_cast<float>(CellAs<double>(row[kValueFloat]));
        break;
    }
  }
}

void SqlData::Store(const std::string& key, Value value, std::string_view column, const SqlValue& cell) {
  // Relies on the variant listing its types in the order of EDataType, which starts at 1: a long
  // has index 2 and is stored as type 3.
  const auto valueType = static_cast<std::int64_t>(value.index() + 1);
  // Both statements take their parameters in the same order, type, value, key, which is why the
  // INSERT names the key last. The map must be written after this: otherwise ContainsKey would be
  // true for a new key, and the UPDATE would find no row to change.
  Execute(kNonQuery,
          ContainsKey(key) ? Statement("UPDATE data SET valueType = ?, ", column, " = ? WHERE key = ?")
                           : Statement("INSERT INTO data (valueType, ", column, ", key) VALUES (?, ?, ?)"),
          {valueType, cell, key});
  values_[key] = std::move(value);
}

void SqlData::SetValue_String(const std::string& key, const std::string& value) {
  Store(key, value, kColumns[kValueString], value);
}

void SqlData::SetValue_Int(const std::string& key, int value) {
  Store(key, value, kColumns[kValueInt], std::int64_t{value});
}

void SqlData::SetValue_Long(const std::string& key, std::int64_t value) {
  Store(key, value, kColumns[kValueLong], std::to_string(value));
}

void SqlData::SetValue_Float(const std::string& key, float value) {
  Store(key, value, kColumns[kValueFloat], double{value});
}

std::string SqlData::GetValue_String(const std::string& key, const std::string& defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  // A value of any stored type can be read as text: an int 42 gives "42".
  return std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}

int SqlData::GetValue_Int(const std::string& key, int defaultValue) const {
  const std::int64_t value = GetValue_Long(key, defaultValue);
  // A value beyond the range of int gives the default instead of being cut: 3000000000 with a
  // default of 7 gives 7.
  return std::in_range<int>(value) ? static_cast<int>(value) : defaultValue;
}

std::int64_t SqlData::GetValue_Long(const std::string& key, std::int64_t defaultValue) const {
  const auto found = values_.find(key);
  const float* fraction = found == values_.end() ? nullptr : std::get_if<float>(&found->second);
  // ParseLong takes whole numbers only, so a float is first rounded to one: 2.6 becomes "3", where
  // its plain text would end in the default. A missing key arrives as the empty text, which does
  // not parse and so gives the default too.
  return text::ParseLong(fraction ? fmt::format("{:.0f}", *fraction) : GetValue_String(key, "")).value_or(defaultValue);
}

float SqlData::GetValue_Float(const std::string& key, float defaultValue) const {
  return text::ParseFloat(GetValue_String(key, "")).value_or(defaultValue);
}

void SqlData::DeleteValue(const std::string& key) {
  // The key leaves the map too, so that the next Store chooses INSERT again.
  values_.erase(key);
  Execute(kNonQuery, "DELETE FROM data WHERE key = ?", {key});
}

platform::SqlResult SqlData::SQL_Select(std::string_view column) {
  constexpr std::string_view kTag = "SqlData SQL_Select";
  // A name cannot be bound, so only the table's own get into the statement.
  if (std::ranges::find(kColumns, column) != kColumns.end())
    return Execute(kTag, Statement("SELECT ", column, " FROM data"));
  // A result that carries an error counts as failed, so callers can treat an unknown column like a
  // failed statement.
  platform::SqlResult refused{fmt::format("no such column: {}", column)};
  Log::w(kTag, refused.error);
  return refused;
}

void SqlMgr::Init() {
  // The old SqlData goes first. With the assignment alone, the new one would open the file while
  // the old connection was still open.
  Clear();
  playerData_ = std::make_unique<SqlData>();
  playerData_->LoadData();
}

void SqlMgr::SetString(const std::string& key, const std::string& value) {
  if (Takes(key)) playerData_->SetValue_String(key, value);
}

void SqlMgr::SetInt(const std::string& key, int value) {
  if (Takes(key)) playerData_->SetValue_Int(key, value);
}

void SqlMgr::SetLong(const std::string& key, std::int64_t value) {
  if (Takes(key)) playerData_->SetValue_Long(key, value);
}

void SqlMgr::SetFloat(const std::string& key, float value) {
  if (Takes(key)) playerData_->SetValue_Float(key, value);
}

std::string SqlMgr::GetString(const std::string& key, const std::string& defaultValue) const {
  return Takes(key) ? playerData_->GetValue_String(key, defaultValue) : defaultValue;
}

int SqlMgr::GetInt(const std::string& key, int defaultValue) const {
  return Takes(key) ? playerData_->GetValue_Int(key, defaultValue) : defaultValue;
}

std::int64_t SqlMgr::GetLong(const std::string& key, std::int64_t defaultValue) const {
  return Takes(key) ? playerData_->GetValue_Long(key, defaultValue) : defaultValue;
}

float SqlMgr::GetFloat(const std::string& key, float defaultValue) const {
  return Takes(key) ? playerData_->GetValue_Float(key, defaultValue) : defaultValue;
}

void SqlMgr::DeleteValue(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    // An empty key is passed over and the rest are still deleted.
    if (Takes(key)) playerData_->DeleteValue(key);
  }
}

}  // namespace QuorVia::Core
