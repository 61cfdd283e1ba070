// database.h: a catalogue database file (SQLite), opened read-only or writable, from which record
// sets are opened by SELECT statements with bound parameters. Record sets are in recordset.h.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/db/db_value.h"
#include "platform/db/recordset.h"

namespace platform::db {

enum class Access { ReadOnly, Writable };

class Database {
 public:
  // Opens an existing database file; never creates one. A missing file gives kCannotOpen, a file that
  // is not a SQLite database (a genuine Access file, say) kUnrecognisedFormat.
  [[nodiscard]] static Result<Database> open(const std::filesystem::path& file, Access access);

  bool read_only() const;

  // Runs a SELECT statement whose values are bound to its "?" parameters in order, and returns the
  // rows as a record set positioned on the first row. The SQL text is the program's own; values from
  // outside always go through `parameters`. The record set is updatable when the database is
  // writable and every column of the result comes from one table and together they are all of its
  // columns (as "SELECT * FROM table ..." gives).
  [[nodiscard]] Result<RecordSet> open_recordset(std::string_view select_sql, std::vector<Value> parameters = {}) const;

  // Runs one statement that changes rows (an INSERT, UPDATE or DELETE of the program's own text) with
  // its values bound to "?" parameters; the number of rows changed. A read-only database refuses
  // (kReadOnly). Every connection knows the collation CS_CZ and the function FOLD (czech_collation.h).
  [[nodiscard]] Result<int> execute(std::string_view sql, std::vector<Value> parameters = {}) const;

 private:
  explicit Database(std::shared_ptr<detail::Connection> c) : connection_(std::move(c)) {}
  std::shared_ptr<detail::Connection> connection_;
};

}  // namespace platform::db
