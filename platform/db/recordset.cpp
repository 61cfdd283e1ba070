// recordset.cpp: moving, reading and changing the rows of a record set. Changes go to the database
// as UPDATE, INSERT and DELETE statements whose values are all bound; the row to change is found by
// all of its column values, which the record set read and which together identify it.
#include "platform/db/recordset.h"

namespace platform::db {
namespace {

using detail::quote_identifier;
using detail::Statement;

Error no_current_record() { return Error{kNoCurrentRecord, "Žádný aktuální záznam."}; }

bool same_name(std::string_view a, std::string_view b) {
  return fold_case(std::string(a)) == fold_case(std::string(b));
}

}  // namespace

// position_ starts at 0, so a set with rows stands on its first one at once. rows_ is shared by
// pointer, which is how clones see each other's changes.
RecordSet::RecordSet(std::shared_ptr<detail::Connection> connection, std::string sql, std::vector<Value> parameters,
                     std::shared_ptr<const std::vector<std::string>> columns, Source source,
                     std::shared_ptr<Rows> rows)
    : connection_(std::move(connection)),
      sql_(std::move(sql)),
      parameters_(std::move(parameters)),
      columns_(std::move(columns)),
      source_(std::move(source)),
      rows_(std::move(rows)) {}

std::size_t RecordSet::record_count() const { return rows_->values.size(); }

// An empty set reports both EOF and BOF whatever position_ holds. The comparison is signed,
// because -1 stands for BOF and would turn into a huge number if it were unsigned.
bool RecordSet::eof() const {
  return rows_->values.empty() || position_ >= static_cast<std::ptrdiff_t>(record_count());
}

bool RecordSet::bof() const { return rows_->values.empty() || position_ < 0; }

// no_current_ is separate from the position: after a delete, position_ may already index a valid
// row that must not count as current until a move.
bool RecordSet::has_current() const { return !no_current_ && !eof() && !bof(); }

// Successful moves all end here, so a pending AddNew or Edit is dropped and the mark left by a
// delete or a new clone is cleared. The index is not checked; callers pass one within -1 to the
// row count.
Status RecordSet::position_on(std::ptrdiff_t index) {
  cancel_update();
  position_ = index;
  no_current_ = false;
  return {};
}

Status RecordSet::move_first() {
  if (rows_->values.empty()) return no_current_record();
  return position_on(0);
}

Status RecordSet::move_last() {
  if (rows_->values.empty()) return no_current_record();
  return position_on(static_cast<std::ptrdiff_t>(record_count()) - 1);
}

// With three rows, moving from position 2 gives 3, which is EOF and still succeeds; only the next
// call fails with 3021.
Status RecordSet::move_next() {
  if (eof()) return no_current_record();
  // After a delete the following row has slid into position_, so staying there is the step
  // forward. Deleting B from A, B, C leaves C at index 1, and adding one would skip it. A new
  // clone likewise reaches row 0 with its first MoveNext.
  return position_on(no_current_ ? position_ : position_ + 1);
}

Status RecordSet::move_previous() {
  if (bof()) return no_current_record();
  return position_on(position_ - 1);
}

// Searches from the left, so the first of several columns with equal names wins.
std::optional<std::size_t> RecordSet::column_index(std::string_view name) const {
  for (std::size_t i = 0; i < columns_->size(); ++i) {
    if (same_name((*columns_)[i], name)) return i;
  }
  return std::nullopt;
}

Result<Value> RecordSet::field(std::string_view name) const {
  const std::optional<std::size_t> index = column_index(name);
  if (!index) return Error{kItemNotFound, "Položka " + std::string(name) + " nebyla nalezena."};
  // The pending row comes before the current one, so a caller reads back what it has set. During
  // AddNew this works even when there is no current row, as in an empty set.
  if (edit_mode_ != EditMode::None) return pending_[*index];
  if (!has_current()) return no_current_record();
  return rows_->values[static_cast<std::size_t>(position_)][*index];
}

Status RecordSet::set_field(std::string_view name, Value value) {
  const std::optional<std::size_t> index = column_index(name);
  if (!index) return Error{kItemNotFound, "Položka " + std::string(name) + " nebyla nalezena."};
  if (edit_mode_ == EditMode::None) return Error{kUpdateWithoutEdit, "Aktualizace bez AddNew nebo Edit."};
  pending_[*index] = std::move(value);
  return {};
}

Status RecordSet::check_writable() const {
  if (!updatable()) return Error{kReadOnly, "Databázi nebo objekt nelze aktualizovat."};
  return {};
}

// Each field starts as null. position_ is left alone, so the row that was current before is
// current again after Update or CancelUpdate.
Status RecordSet::add_new() {
  if (Status s = check_writable(); !s) return s;
  pending_.assign(columns_->size(), Value());
  edit_mode_ = EditMode::Add;
  return {};
}

Status RecordSet::edit() {
  if (Status s = check_writable(); !s) return s;
  if (!has_current()) return no_current_record();
  // Works on a copy: the stored row must keep its old values, since store_edit uses them to find
  // the row in the database, and CancelUpdate only has to discard the copy.
  pending_ = rows_->values[static_cast<std::size_t>(position_)];
  edit_mode_ = EditMode::Edit;
  return {};
}

void RecordSet::cancel_update() {
  edit_mode_ = EditMode::None;
  pending_.clear();
}

Status RecordSet::update() {
  if (edit_mode_ == EditMode::None) return Error{kUpdateWithoutEdit, "Aktualizace bez AddNew nebo Edit."};
  Status s = edit_mode_ == EditMode::Add ? store_new() : store_edit();
  // The pending row is dropped only on success. After a failure the edit mode and the values
  // remain, so the caller can correct a field and call Update again, or cancel.
  if (s) cancel_update();
  return s;
}

// WHERE clause selecting one row whose columns hold exactly the values ?N+1 ... ?N+count.
std::string RecordSet::row_match_sql() const {
  // The inner SELECT with LIMIT 1 narrows the match to a single rowid, so one of several identical
  // rows is changed or deleted, not all of them.
  std::string sql = " WHERE rowid = (SELECT rowid FROM " + quote_identifier(source_.table) + " WHERE ";
  for (std::size_t i = 0; i < source_.columns.size(); ++i) {
    if (i) sql += " AND ";
    // IS also matches null with null, where = would never be true and a row with an empty field
    // could not be found.
    sql += quote_identifier(source_.columns[i]) + " IS ?";
  }
  return sql + " LIMIT 1)";
}

// For columns a and b the statement has four marks: the first two in SET take the new values, the
// last two in WHERE the old ones. pending_ and the stored row must therefore both follow the order
// of source_.columns.
Status RecordSet::store_edit() {
  auto& row = rows_->values[static_cast<std::size_t>(position_)];
  std::string sql = "UPDATE " + quote_identifier(source_.table) + " SET ";
  for (std::size_t i = 0; i < source_.columns.size(); ++i) {
    if (i) sql += ", ";
    sql += quote_identifier(source_.columns[i]) + " = ?";
  }
  sql += row_match_sql();
  Statement stmt(connection_->handle, sql);
  if (!stmt.prepared()) return detail::sql_error(connection_->handle, "UPDATE");
  std::vector<Value> values = pending_;
  // Old values go after the new ones, because the marks are numbered from left to right and SET
  // precedes WHERE.
  values.insert(values.end(), row.begin(), row.end());
  if (!stmt.bind_all(values)) return detail::sql_error(connection_->handle, "UPDATE");
  if (sqlite3_step(stmt.get()) != SQLITE_DONE) return detail::sql_error(connection_->handle, "UPDATE");
  // No row changed means that none in the database still holds the old values, for instance
  // because another connection altered it. The rows in memory then stay as they were.
  if (sqlite3_changes(connection_->handle) != 1) return no_current_record();
  // Written to the shared rows only once the database has accepted the change, so clones never see
  // a refused edit.
  row = pending_;
  last_modified_ = static_cast<std::size_t>(position_);
  return {};
}

Status RecordSet::store_new() {
  std::string names, marks;
  std::vector<Value> values;
  for (std::size_t i = 0; i < source_.columns.size(); ++i) {
    // A field set to null explicitly is left out as well, so it too receives the column's default.
    if (is_null(pending_[i])) continue;  // unset columns take the table's defaults
    names += (names.empty() ? "" : ", ") + quote_identifier(source_.columns[i]);
    marks += marks.empty() ? "?" : ", ?";
    values.push_back(pending_[i]);
  }
  const std::string table = quote_identifier(source_.table);
  // SQL does not allow an empty column list, so a row with no field set needs the DEFAULT VALUES
  // form.
  const std::string sql = names.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                        : "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
  Statement insert(connection_->handle, sql);
  if (!insert.prepared() || !insert.bind_all(values) || sqlite3_step(insert.get()) != SQLITE_DONE) {
    return detail::sql_error(connection_->handle, "INSERT");
  }
  // Read the stored row back, so that defaults and conversions of the table show.
  std::string select = "SELECT ";
  for (std::size_t i = 0; i < source_.columns.size(); ++i) {
    select += (i ? ", " : "") + quote_identifier(source_.columns[i]);
  }
  select += " FROM " + table + " WHERE rowid = ?";
  Statement back(connection_->handle, select);
  // The rowid must be read before any other insert on this connection, which would replace it.
  if (!back.prepared() || !back.bind(1, Value(static_cast<std::int64_t>(sqlite3_last_insert_rowid(connection_->handle)))) ||
      sqlite3_step(back.get()) != SQLITE_ROW) {
    return detail::sql_error(connection_->handle, "INSERT");
  }
  std::vector<Value> row;
  for (std::size_t i = 0; i < source_.columns.size(); ++i) row.push_back(back.column(static_cast<int>(i)));
  rows_->values.push_back(std::move(row));
  last_modified_ = rows_->values.size() - 1;
  // The size already includes the new row. With three rows EOF was position 3; after the insert
  // that is the index of the new row, so the position moves on to 4. Without this the added row
  // would become current by itself.
  if (position_ >= static_cast<std::ptrdiff_t>(rows_->values.size()) - 1 && !no_current_) {
    position_ = static_cast<std::ptrdiff_t>(rows_->values.size());  // an EOF position stays EOF
  }
  return {};
}

Status RecordSet::remove() {
  if (Status s = check_writable(); !s) return s;
  if (!has_current()) return no_current_record();
  // Drops a pending change first; this happens even if the DELETE then fails.
  cancel_update();
  const auto index = static_cast<std::size_t>(position_);
  const std::string sql = "DELETE FROM " + quote_identifier(source_.table) + row_match_sql();
  Statement stmt(connection_->handle, sql);
  if (!stmt.prepared() || !stmt.bind_all(rows_->values[index]) || sqlite3_step(stmt.get()) != SQLITE_DONE) {
    return detail::sql_error(connection_->handle, "DELETE");
  }
  rows_->values.erase(rows_->values.begin() + position_);
  // position_ keeps its value and now indexes the following row; this flag hides that row until a
  // move.
  no_current_ = true;
  if (last_modified_ && *last_modified_ == index) last_modified_.reset();
  // Rows behind the deleted one move up by one: if row 3 was last modified and row 1 is deleted,
  // it is now row 2. If the deleted row was itself the last modified, the line above has already
  // cleared the mark.
  if (last_modified_ && *last_modified_ > index) --*last_modified_;
  return {};
}

// The search covers the rows in memory and starts at the top, not at the current row. A match is a
// move and drops a pending change; without a match both the position and the pending change stay.
Status RecordSet::find_first(const Criterion& criterion) {
  const std::optional<std::size_t> column = column_index(criterion.column);
  if (!column) return Error{kItemNotFound, "Položka " + criterion.column + " nebyla nalezena."};
  for (std::size_t i = 0; i < rows_->values.size(); ++i) {
    if (satisfies(rows_->values[i][*column], criterion.compare, criterion.value)) {
      no_match_ = false;
      return position_on(static_cast<std::ptrdiff_t>(i));
    }
  }
  no_match_ = true;
  return {};
}

Status RecordSet::move_to_last_modified() {
  // The index is checked against the present size because a clone may have removed shared rows
  // since it was noted.
  if (!last_modified_ || *last_modified_ >= rows_->values.size()) return no_current_record();
  return position_on(static_cast<std::ptrdiff_t>(*last_modified_));
}

Status RecordSet::requery() {
  Statement stmt(connection_->handle, sql_);
  if (!stmt.prepared() || !stmt.bind_all(parameters_)) return detail::sql_error(connection_->handle, "SELECT");
  // Rows are gathered in a new list, so a failure halfway leaves the old rows and position intact.
  auto rows = std::make_shared<Rows>();
  const int n = static_cast<int>(columns_->size());
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    std::vector<Value> row;
    for (int i = 0; i < n; ++i) row.push_back(stmt.column(i));
    rows->values.push_back(std::move(row));
  }
  // The loop also ends on an error; only SQLITE_DONE shows that the result was read completely.
  if (rc != SQLITE_DONE) return detail::sql_error(connection_->handle, "SELECT");
  // Replaces this object's pointer, not the shared list: clones made earlier keep the old rows and
  // no longer share changes with this record set.
  rows_ = std::move(rows);
  last_modified_.reset();
  no_match_ = false;
  return position_on(0);
}

// Mode, pending values, NoMatch and the last modified row are not carried over; the clone starts
// with its own.
RecordSet RecordSet::clone() const {
  RecordSet copy(connection_, sql_, parameters_, columns_, source_, rows_);
  copy.no_current_ = true;
  copy.position_ = 0;
  return copy;
}

}  // namespace platform::db
