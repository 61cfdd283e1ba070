// statement.h: internal helpers over the SQLite C interface: the shared connection, a prepared
// statement that finalises itself, binding and reading of values, and quoting of identifiers that
// the database itself reported (table and column names). Not used outside platform/db.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "platform/db/db_value.h"

namespace platform::db::detail {

struct Connection {
  sqlite3* handle = nullptr;
  bool read_only = true;
  ~Connection() { sqlite3_close_v2(handle); }
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepared() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }
  // Binds the values to ?1, ?2 ... in order; false when the count does not fit the statement.
  [[nodiscard]] bool bind_all(const std::vector<Value>& values);
  [[nodiscard]] bool bind(int index, const Value& value);
  Value column(int index) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

Error sql_error(sqlite3* db, std::string_view what);
// "name" with every " doubled: the standard form of an identifier in SQL text.
std::string quote_identifier(std::string_view name);

}  // namespace platform::db::detail
