// statement.cpp: prepared statements, binding and reading of values.
#include "platform/db/statement.h"

namespace platform::db::detail {

// A failed preparation does not throw; it leaves stmt_ null, so callers must test prepared()
// before they step. The length is passed because a string_view need not end in a zero byte.
Statement::Statement(sqlite3* db, std::string_view sql) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

bool Statement::bind_all(const std::vector<Value>& values) {
  // SQLite treats unbound marks as null, so a list that is too short would otherwise run with
  // nulls unnoticed.
  if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(stmt_)) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // SQLite numbers parameters from 1, the vector from 0.
    if (!bind(static_cast<int>(i) + 1, values[i])) return false;
  }
  return true;
}

bool Statement::bind(int index, const Value& v) {
  int rc = SQLITE_OK;
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    rc = sqlite3_bind_int64(stmt_, index, *i);
  } else if (const auto* d = std::get_if<double>(&v)) {
    rc = sqlite3_bind_double(stmt_, index, *d);
  } else if (const auto* s = std::get_if<std::string>(&v)) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the value need not outlive this call.
    rc = sqlite3_bind_text(stmt_, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  } else if (const auto* b = std::get_if<Blob>(&v)) {
    // An empty vector may give a null pointer, which SQLite would bind as NULL; a zero-length
    // zeroblob keeps empty bytes distinct from null.
    rc = b->bytes.empty() ? sqlite3_bind_zeroblob(stmt_, index, 0)
                          : sqlite3_bind_blob(stmt_, index, b->bytes.data(), static_cast<int>(b->bytes.size()),
                                              SQLITE_TRANSIENT);
  } else {
    rc = sqlite3_bind_null(stmt_, index);
  }
  return rc == SQLITE_OK;
}

// Valid only after a step that returned SQLITE_ROW. The type is that of the stored value, not the
// declared one, so a column may give different alternatives from row to row.
Value Statement::column(int index) const {
  switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER: return Value(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(stmt_, index));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
      // The byte count is asked for after the text, so it fits the UTF-8 form, and zero bytes
      // inside the text are kept. The copy is needed because SQLite's buffer lasts only until the
      // next step or finalise.
      return Value(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))));
    }
    case SQLITE_BLOB: {
      const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, index));
      const auto n = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index));
      return Value(Blob{std::vector<unsigned char>(p, p + n)});
    }
    default: return Value();
  }
}

// The code is that of the connection's most recent call, so this must run before anything else
// uses the connection.
Error sql_error(sqlite3* db, std::string_view what) {
  return Error{kSqlFailure, std::string(what) + ": příkaz databáze selhal (chyba " + std::to_string(sqlite3_extended_errcode(db)) + ")."};
}

// For example, a"b becomes "a""b", so a quote in a name cannot end the identifier early.
std::string quote_identifier(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    out += c;
    if (c == '"') out += '"';
  }
  out += '"';
  return out;
}

}  // namespace platform::db::detail
