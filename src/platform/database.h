#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct SqlResult {
  std::string error;  // empty on success
  std::vector<std::string> columns;
  std::vector<std::vector<SqlValue>> rows;

  explicit operator bool() const { return error.empty(); }
};

// A connection to an SQLite file.
class Database {
 public:
  // Creates the file when it is missing, but not its folder. Null on failure; `error` then says why.
  static std::unique_ptr<Database> Open(const std::string& path, std::string* error = nullptr);
  explicit Database(sqlite3* connection) : connection_(connection) {}
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs one statement, binding `parameters` to its '?' marks in order.
  SqlResult Execute(std::string_view statement, const std::vector<SqlValue>& parameters = {});

 private:
  sqlite3* connection_;
};

}  // namespace platform
