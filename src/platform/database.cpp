/*
 * Opens an SQLite file and runs single statements on it, with values passing in and out as
 * SqlValue. Execute prepares, binds, steps through the rows and copies them out before the
 * statement is finalized, so a result outlives both statement and connection. Errors come back as
 * text, and a failure midway discards the rows already read.
 */
#include "platform/database.h"

#include <sqlite3.h>

#include "platform/result.h"

namespace platform {
namespace {

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC means that SQLite keeps the pointer without copying. This holds because
    // Execute's parameters outlive the prepared statement.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

SqlValue Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, index);
    default:
      // Serves text and blobs alike. SQLite returns null for a blob of length zero, which becomes
      // an empty string and stays distinct from NULL.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
      return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
  }
}

}  // namespace

std::unique_ptr<Database> Database::Open(const std::string& path, std::string* error) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto database = std::make_unique<Database>(connection);  // a failed connection needs closing too
  if (code == SQLITE_OK) return database;
  Fail(error, path + ": " + sqlite3_errstr(code));
  return nullptr;
}

Database::~Database() { sqlite3_close(connection_); }

SqlResult Database::Execute(std::string_view statement, const std::vector<SqlValue>& parameters) {
  sqlite3_stmt* prepared = nullptr;
  int code = sqlite3_prepare_v2(connection_, statement.data(), static_cast<int>(statement.size()), &prepared, nullptr);
  // Finalizes on every return path; finalizing null after a failed prepare does nothing.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);
  if (code != SQLITE_OK) return {.error = sqlite3_errmsg(connection_)};
  // Text with only white space or comments compiles without error but yields no statement.
  if (!prepared) return {.error = "the statement is empty"};
  // SQLite would silently treat an unbound mark as NULL.
  if (std::ssize(parameters) != sqlite3_bind_parameter_count(prepared)) return {.error = "wrong number of parameters"};
  for (int i = 0; i < std::ssize(parameters); ++i) {
    // SQLite numbers parameters from 1, but columns from 0.
    if (Bind(prepared, i + 1, parameters[i]) != SQLITE_OK) return {.error = sqlite3_errmsg(connection_)};
  }

  SqlResult result;
  const int width = sqlite3_column_count(prepared);
  // Read before stepping, so a query without rows still reports its columns.
  for (int i = 0; i < width; ++i) result.columns.emplace_back(sqlite3_column_name(prepared, i));
  while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
    auto& row = result.rows.emplace_back();
    for (int i = 0; i < width; ++i) row.push_back(Column(prepared, i));
  }
  if (code != SQLITE_DONE) return {.error = sqlite3_errmsg(connection_)};
  return result;
}

}  // namespace platform
