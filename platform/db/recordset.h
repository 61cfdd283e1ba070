// recordset.h: the rows of a SELECT with a current record: moving (first, next, previous, last),
// EOF/BOF, fields by name, adding, editing and deleting rows, FindFirst with NoMatch, clones and the
// record count, as the catalogue windows use them through their data controls.
//
// Behaviour follows the classic record sets: a new record set stands on its first row; moving past
// the last row sets EOF, before the first BOF (both when there are no rows); moving further, or reading
// a field without a current row, gives error 3021. AddNew and Edit start a change that Update stores
// and CancelUpdate (or a move) drops; a row added by AddNew appears at the end of the record set until
// it is read again (Requery), and the current row stays the one before AddNew. After Delete there is
// no current row until the next move; MoveNext then goes to the row after the deleted one.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/criterion.h"
#include "platform/db/db_value.h"
#include "platform/db/statement.h"

namespace platform::db {

enum class EditMode { None, Edit, Add };

class RecordSet {
 public:
  bool eof() const;
  bool bof() const;
  Status move_first();
  Status move_last();
  Status move_next();
  Status move_previous();

  std::size_t record_count() const;
  bool updatable() const { return !source_.table.empty(); }
  EditMode edit_mode() const { return edit_mode_; }
  bool has_current() const;

  std::size_t field_count() const { return columns_->size(); }
  const std::string& field_name(std::size_t index) const { return (*columns_)[index]; }
  // Field names are matched without regard to letter case, as SQL does.
  [[nodiscard]] Result<Value> field(std::string_view name) const;
  // During AddNew or Edit: sets a field of the pending row.
  Status set_field(std::string_view name, Value value);

  Status add_new();
  Status edit();
  Status update();
  void cancel_update();
  Status remove();  // Delete

  // Makes the first row (from the top) that satisfies the criterion current; without one, the
  // current row stays and no_match() is true.
  Status find_first(const Criterion& criterion);
  bool no_match() const { return no_match_; }

  // Makes the row last added or changed through this record set current.
  Status move_to_last_modified();
  // Runs the statement again; the record set then stands on its first row.
  Status requery();
  // A second record set over the same rows, with a current row of its own (none at first). Rows added,
  // changed or deleted through either are seen by both.
  RecordSet clone() const;

  // End of public API. Implementation details follow.
  struct Source {
    std::string table;                 // empty: not updatable
    std::vector<std::string> columns;  // the table's name of each column of the result
  };
  struct Rows {
    std::vector<std::vector<Value>> values;
  };
  RecordSet(std::shared_ptr<detail::Connection> connection, std::string sql, std::vector<Value> parameters,
            std::shared_ptr<const std::vector<std::string>> columns, Source source,
            std::shared_ptr<Rows> rows);

 private:
  std::optional<std::size_t> column_index(std::string_view name) const;
  Status store_edit();
  Status store_new();
  Status check_writable() const;
  Status position_on(std::ptrdiff_t index);
  std::string row_match_sql() const;

  std::shared_ptr<detail::Connection> connection_;
  std::string sql_;
  std::vector<Value> parameters_;
  std::shared_ptr<const std::vector<std::string>> columns_;
  Source source_;
  std::shared_ptr<Rows> rows_;
  std::ptrdiff_t position_ = 0;  // -1 = BOF, size = EOF
  bool no_current_ = false;  // after Delete, and in a new clone
  bool no_match_ = false;
  EditMode edit_mode_ = EditMode::None;
  std::vector<Value> pending_;
  std::optional<std::size_t> last_modified_;
};

}  // namespace platform::db
