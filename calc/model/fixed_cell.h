// fixed_cell.h: numbers written into the cells of the hourly result tables. Each cell gets the text
// FixedText (or the whole number's digits) would give it, but is handed to the table as a decimal, so a
// result line holds its numbers without making their texts until the table is saved.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/model/protocol_texts.h"
#include "platform/csv/csv_table.h"

namespace calc {

// The cell gets FixedText(x, decimals, decimal_separator).
void SetFixedCell(platform::csv::CsvTable& table, int row, int column, float x, int decimals,
                  char decimal_separator);

// The cell gets the whole number's digits (an hour of the year).
void SetWholeCell(platform::csv::CsvTable& table, int row, int column, std::uint32_t number);

// The cells of one result line, written in one go: into a line of a decimal block each number goes
// straight into its room (the line looked up once), into any other line they are gathered and handed
// to the table together. Each cell ends as SetFixedCell, SetWholeCell or an empty set_cell would leave
// it; a number only its text can hold is written as SetFixedCell writes it, and so is a text.
class FixedCellLine {
 public:
  FixedCellLine(platform::csv::CsvTable& table, int row) : table_(table), row_(row) { TakeRoom(); }
  FixedCellLine(const FixedCellLine&) = delete;
  FixedCellLine& operator=(const FixedCellLine&) = delete;
  ~FixedCellLine() { Write(); }

  // Inline: every number of the result lines passes here (some ten million a run).
  void Fixed(int column, float x, int decimals, char decimal_separator) {
    if (const std::uint32_t code = FixedDecimalCode(x, decimals); code != platform::csv::kEmptyDecimalCode) {
      if (!Put(column, code, decimals > 0, decimal_separator))
        Add({column, platform::csv::decimal_of_code(code, decimal_separator), false});
      return;
    }
    FixedAsText(column, x, decimals, decimal_separator);
  }
  // The same for a number whose code (FixedDecimalCode, not empty) the writer has made already, as for a
  // value written into two columns.
  void FixedCode(int column, std::uint32_t code, int decimals, char decimal_separator) {
    if (!Put(column, code, decimals > 0, decimal_separator))
      Add({column, platform::csv::decimal_of_code(code, decimal_separator), false});
  }
  void Whole(int column, std::uint32_t number) {
    const platform::csv::Decimal value{number, 0, false, '.'};
    if (number > platform::csv::kMaxDecimalDigits || !Put(column, platform::csv::decimal_code(value), false, '.'))
      Add({column, value, false});
  }
  void Empty(int column) {
    if (!Put(column, platform::csv::kEmptyDecimalCode, false, '.')) Add({column, {}, true});
  }
  // As table.set_cell(row, column, text), in the order of the other cells.
  void Text(int column, std::string_view text);
  // Writes what was gathered (the destructor does it too).
  void Write();

 private:
  using WrittenColumns = platform::csv::CsvTable::WrittenColumns;
  static constexpr std::size_t kGatheredCells = 32;  // handed to the table this many at a time

  // The line's room in its block, for the columns a written-columns mask holds (a cell beyond them is
  // gathered).
  void TakeRoom();
  void Add(const platform::csv::DecimalCell& cell);
  // A number only its text can hold, as SetFixedCell writes it.
  void FixedAsText(int column, float x, int decimals, char decimal_separator);
  // Puts the code into the line's room; false (nothing done) where the room does not take it (or cells
  // are gathered already, which must reach the table first: the room's width is 0 then, as for a line
  // without room). Inline: every cell of a result line passes.
  bool Put(int column, std::uint32_t code, bool with_decimals, char decimal_separator) {
    if (static_cast<unsigned>(column) >= static_cast<unsigned>(room_.width) ||
        (with_decimals && decimal_separator != room_.separator))
      return false;
    room_.codes[column] = code;
    written_ |= WrittenColumns{1} << column;
    return true;
  }
  // The cells put into the room so far made known to the table; the cells gathered handed to it (after
  // those of the room, which were given first).
  void WriteRoom();
  void WriteGathered();

  platform::csv::CsvTable& table_;
  int row_;
  platform::csv::CsvTable::DecimalRowRoom room_;
  WrittenColumns written_ = 0;  // the columns put into the room
  // Cells the room does not take, handed to the table together; none (and no memory) for a line of a block.
  std::vector<platform::csv::DecimalCell> cells_;
};

}  // namespace calc
