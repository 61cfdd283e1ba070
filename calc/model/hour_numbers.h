// hour_numbers.h: the numbers in the hour rows 0..8759 of an hourly table's columns, parsed once and
// kept for as long as those rows of the column are unchanged (the table's range stamps).
// The passes read the same input cells (set points, flows, gains, shares, climate) in every pass and
// variant; parsing them anew on every read was the largest single cost of a run.
//
// One stamp of the table's hour rows stands for all columns held: while it stays, a read is a look-up;
// once it changes, the column stamps tell which columns to parse again.
//
// The numbers lie row by row, so the few dozen cells an hour reads of one table share a few cache
// lines; held column by column, every one of them was a miss of its own. A column with the same number
// in every hour row is held once. The numbers a table's check
// read when it loaded are taken over whole, so most cells are parsed only once in a run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/hourly_table_check.h"
#include "platform/csv/csv_table.h"

namespace calc {

class HourNumbers {
 public:
  static constexpr int kRows = 8760;

  // The number in the cell, as CellNumber reads it, with its stop on a cell that is no number. Inline:
  // the passes read tens of millions of cells a run, nearly all of them held already.
  float At(const platform::csv::CsvTable& table, int row, int column) {
    if (&table == table_ && static_cast<unsigned>(row) < static_cast<unsigned>(kRows) &&
        static_cast<unsigned>(column) < static_cast<unsigned>(width_) &&
        rows_stamp_ == table.rows_stamp(0, kRows - 1)) {
      const float value = Held(row, column);
      if (value == value) return value;  // NaN: a cell that is no number, or a column not read yet
    }
    return Read(table, row, column);
  }

  // The numbers held for one hour row, each cell as At would take it from what is held.
  class RowView {
   public:
    [[nodiscard]] int width() const { return width_; }
    // Column 0..width() - 1; NaN for a cell not held as a number, which is read through At.
    [[nodiscard]] float operator[](int column) const {
      const int slot = slots_[column];
      return slot >= 0 ? row_[slot] : constants_[column];
    }
    // Column 0..width() - 1: whether it is held as one number for every hour row, so that its cells
    // read the same in every hour as long as the table's hour rows are unchanged.
    [[nodiscard]] bool HeldOnce(int column) const {
      const float constant = constants_[column];
      return slots_[column] < 0 && constant == constant;
    }

   private:
    friend class HourNumbers;
    const float* row_ = nullptr;
    const int* slots_ = nullptr;
    const float* constants_ = nullptr;
    int width_ = 0;
  };

  // The numbers held for the row, when At would take the row's held cells straight from them (the
  // table the one held, the row an hour row, its stamp current); false otherwise. A cell of it that
  // is NaN (no number, or its column not read yet) is read through At, as is every column past its
  // width. What is held may change with any At that parses, so the row is asked for again after one.
  bool HeldRow(const platform::csv::CsvTable& table, int row, RowView& view) const {
    if (&table != table_ || static_cast<unsigned>(row) >= static_cast<unsigned>(kRows) ||
        rows_stamp_ != table.rows_stamp(0, kRows - 1))
      return false;
    view.row_ = held_values_ + static_cast<std::size_t>(row) * static_cast<std::size_t>(stride_);
    view.slots_ = slots_.data();
    view.constants_ = constants_.data();
    view.width_ = width_;
    return true;
  }

  // Parses every column of the table's hour rows not held yet; true when every cell of them is then held
  // as a number (a cell that is no number is read from the table, to stop the run where it is read).
  [[nodiscard]] bool HoldEveryCell(const platform::csv::CsvTable& table);
  // The table was loaded anew without the bytes of its hour rows, whose every cell is held
  // (HoldEveryCell): what is held stands for them at the table's new stamps.
  void HoldForRowsLeftOut(const platform::csv::CsvTable& table);

  // Takes the numbers the check of the table's hour rows read (common::CheckHourlyTable over kRows
  // rows, no fault): they stand for the table's cells as it holds them now.
  void Adopt(const platform::csv::CsvTable& table, common::HourlyTableNumbers numbers);

  // The numbers held, without what ties them to their table: for another load of the same hour rows (a
  // zone alike, the run beside), which then neither checks nor parses them again. The numbers of the
  // rows are not copied but shared: the flats of a block and the run beside hold one set of them, and
  // a holder that changes them takes its own copy first.
  struct HeldNumbers {
    int width = 0;
    std::vector<int> column_slots;  // not "slots": a word Qt takes for itself
    std::vector<float> constants;
    int stride = 0;
    std::shared_ptr<std::vector<float>> values;
  };
  [[nodiscard]] HeldNumbers HeldCopy() const { return {width_, slots_, constants_, stride_, values_}; }
  // Takes numbers held for a table of the same hour rows whose every column was held (HeldCopy after an
  // Adopt that covered every column): they stand for `table`'s cells as it holds them now.
  void AdoptHeld(const platform::csv::CsvTable& table, HeldNumbers held);

 private:
  // The held number of an hour row's cell (column below width_), NaN where none is held.
  [[nodiscard]] float Held(int row, int column) const {
    const int slot = slots_[static_cast<std::size_t>(column)];
    return slot >= 0 ? held_values_[static_cast<std::size_t>(row) * static_cast<std::size_t>(stride_) +
                                    static_cast<std::size_t>(slot)]
                     : constants_[static_cast<std::size_t>(column)];
  }
  float Read(const platform::csv::CsvTable& table, int row, int column);
  void Hold(const platform::csv::CsvTable& table, int width);
  void Parse(const platform::csv::CsvTable& table, int column, std::uint64_t stamp);
  // After a change of the rows' stamp: forgets the numbers of the columns whose own stamp moved.
  void Revalidate(const platform::csv::CsvTable& table);
  void Forget(int column);  // NaN for its numbers, none held: its next read parses it
  // The column's numbers held row by row from now on (a column held as one number whose rows now differ).
  // The rows' room grows by half at least, so a table whose every column differs by the hour is copied
  // a few times in all, not once a column.
  void GiveSlot(int column);
  // The numbers of the rows from now on (none: nothing held row by row).
  void SetValues(std::shared_ptr<std::vector<float>> values);
  // The numbers of the rows for a change: copied first while another holder shares them.
  std::vector<float>& OwnValues();

  const platform::csv::CsvTable* table_ = nullptr;
  int width_ = 0;
  // Most columns of an hourly input table hold one number in every hour (a set point, a share, a zero):
  // such a column is held once, in constants_, and only the others row by row, which keeps a zone's
  // numbers a fraction of the size of all its cells.
  std::vector<int> slots_;        // by column: its place in a row of values_, or -1 for a column held once
  std::vector<float> constants_;  // by column: the number of a column held once; NaN where none is held
  int stride_ = 0;                // room a row of values_ has for columns held row by row
  int used_slots_ = 0;            // of which taken by a column (the rest hold 0 and no column)
  // [row * stride_ + slot]; NaN marks a cell that is no number. Possibly shared with other holders of
  // the same rows (HeldCopy), so changed only through OwnValues.
  std::shared_ptr<std::vector<float>> values_;
  const float* held_values_ = nullptr;  // values_'s numbers, for the reads without a look through values_
  std::vector<std::uint64_t> stamps_;  // by column: the stamp its numbers were read at
  // The rows' stamp at which every column's numbers (NaN where not held) were last known to be current.
  std::uint64_t rows_stamp_ = 0;
};

}  // namespace calc
