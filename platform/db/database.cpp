// database.cpp: opening catalogue databases and running their SELECT statements.
#include "platform/db/database.h"

#include "platform/db/czech_collation.h"

#include <algorithm>
#include <fstream>

namespace platform::db {
namespace {

using detail::Connection;
using detail::Statement;

// kMagic's 15 characters and its own NUL make the 16 bytes compared. A file shorter than that, an
// empty one included, fails on gcount.
bool has_sqlite_header(const std::filesystem::path& file) {
  static constexpr char kMagic[] = "SQLite format 3";  // followed by a NUL, 16 bytes in all
  char head[sizeof kMagic] = {};
  std::ifstream in(file, std::ios::binary);
  in.read(head, sizeof head);
  return in.gcount() == sizeof head && std::equal(head, head + sizeof head, kMagic);
}

// The table behind the result and the table's name of each result column, when the record set can be
// updated; else an empty table name.
RecordSet::Source updatable_source(const Connection& c, sqlite3_stmt* stmt) {
  const int n = sqlite3_column_count(stmt);
  if (c.read_only || n == 0) return {};
  // The first column's table is the reference that the other columns must match. An expression has
  // no table or origin name, so SQLite returns null and the result is not updatable.
  const char* table = sqlite3_column_table_name(stmt, 0);
  const char* schema = sqlite3_column_database_name(stmt, 0);
  // A table of an attached or temporary database has another schema name and is refused.
  if (!table || !schema || std::string_view(schema) != "main") return {};
  RecordSet::Source none;
  std::vector<std::string> origins;
  for (int i = 0; i < n; ++i) {
    const char* t = sqlite3_column_table_name(stmt, i);
    // The origin name is the table's own column name, even where the SELECT gives the column an
    // alias.
    const char* o = sqlite3_column_origin_name(stmt, i);
    if (!t || !o || std::string_view(t) != table) return none;
    origins.emplace_back(o);
  }
  // Every column of the table must be in the result, so that the values identify the row.
  Statement info(c.handle, "SELECT name FROM pragma_table_info(?1)");
  // The table name is bound as a value, so a name with quotes needs no escaping.
  if (!info.prepared() || !info.bind(1, Value(std::string(table)))) return none;
  while (sqlite3_step(info.get()) == SQLITE_ROW) {
    const std::string name = to_text(info.column(0));
    // One missing column is enough: Nazev and Poznamka alone, out of a table of five columns, give
    // a record set that cannot be updated.
    if (std::find(origins.begin(), origins.end(), name) == origins.end()) return none;
  }
  return RecordSet::Source{table, std::move(origins)};
}

}  // namespace

Result<Database> Database::open(const std::filesystem::path& file, Access access) {
  std::error_code ec;
  // The error_code overload reports a failing file system as "not a file" instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    return Error{kCannotOpen, "Soubor " + file.string() + " nelze najít."};
  }
  // The header is read before SQLite gets the file because sqlite3_open_v2 does not read the
  // content yet: a foreign file would open and fail only at its first statement.
  if (!has_sqlite_header(file)) {
    return Error{kUnrecognisedFormat, "Nerozpoznaný formát databáze " + file.string() + "."};
  }
  auto connection = std::make_shared<Connection>();
  connection->read_only = access == Access::ReadOnly;
  // Neither set of flags includes SQLITE_OPEN_CREATE, so a file that disappears after the check
  // above is an error and not a new empty database.
  const int flags = connection->read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  // SQLite normally sets the handle even when opening fails, and the error code is read from it.
  if (sqlite3_open_v2(file.c_str(), &connection->handle, flags, nullptr) != SQLITE_OK) {
    return Error{kCannotOpen, "Databázi " + file.string() + " nelze otevřít (chyba " + std::to_string(sqlite3_extended_errcode(connection->handle)) + ")."};
  }
  // A statement that meets another connection's lock waits up to 2000 ms before it fails as busy.
  sqlite3_busy_timeout(connection->handle, 2000);
  // Done before the Database is handed out, so that each statement prepared on it can already name
  // CS_CZ and FOLD.
  if (!detail::register_catalogue_sql(connection->handle)) {
    return Error{kCannotOpen, "Databázi " + file.string() + " nelze otevřít: chybí české řazení."};
  }
  return Database(std::move(connection));
}

bool Database::read_only() const { return connection_->read_only; }

Result<RecordSet> Database::open_recordset(std::string_view select_sql, std::vector<Value> parameters) const {
  Statement stmt(connection_->handle, select_sql);
  if (!stmt.prepared()) return detail::sql_error(connection_->handle, "SELECT");
  // The first test refuses statements that write, such as DELETE; the second refuses those that
  // write nothing but return no columns, such as BEGIN.
  if (!sqlite3_stmt_readonly(stmt.get()) || sqlite3_column_count(stmt.get()) == 0) {
    return Error{kSqlFailure, "SELECT: sadu záznamů lze otevřít jen dotazem"};
  }
  if (!stmt.bind_all(parameters)) return Error{kSqlFailure, "SELECT: parametry neodpovídají příkazu"};
  auto columns = std::make_shared<std::vector<std::string>>();
  const int n = sqlite3_column_count(stmt.get());
  for (int i = 0; i < n; ++i) columns->emplace_back(sqlite3_column_name(stmt.get(), i));
  // This statement is checked and described but never stepped. The rows are read by requery()
  // below, from the SQL text and parameters the record set keeps.
  RecordSet::Source source = updatable_source(*connection_, stmt.get());

  // sql, parameters, columns and source are handed over here; parameters may be moved only now,
  // after bind_all has used them.
  RecordSet records(connection_, std::string(select_sql), std::move(parameters), std::move(columns),
                    std::move(source), std::make_shared<RecordSet::Rows>());
  if (Status read = records.requery(); !read) return read.error();
  return records;
}

Result<int> Database::execute(std::string_view sql, std::vector<Value> parameters) const {
  // Checked before the SQL is prepared, so a read-only database gives kReadOnly even for a
  // statement with an error in it.
  if (connection_->read_only) return Error{kReadOnly, "Databáze je otevřena jen pro čtení."};
  Statement stmt(connection_->handle, sql);
  if (!stmt.prepared()) return detail::sql_error(connection_->handle, "příkaz");
  if (!stmt.bind_all(parameters)) return Error{kSqlFailure, "příkaz: parametry neodpovídají příkazu"};
  // One step runs a whole INSERT, UPDATE or DELETE and ends in SQLITE_DONE; any other outcome is
  // returned as an error.
  const int step = sqlite3_step(stmt.get());
  if (step != SQLITE_DONE) return detail::sql_error(connection_->handle, "příkaz");
  // A DELETE whose WHERE matches no row succeeds with 0.
  return sqlite3_changes(connection_->handle);
}

}  // namespace platform::db
