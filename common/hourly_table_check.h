// hourly_table_check.h: the gate of the hourly tables (the climate file, the input block of a zone's
// hourly file): every hour the readers take is there, every cell where a number belongs holds one
// (common/file_number.h), and every number lies in its physical domain. The column tables below are
// the domain table of these files: the readers check a loaded file with them once, and a page that
// writes such values can check its own input with the same table.
//
// A domain refuses only what cannot be: a temperature below absolute zero, a negative flow, volume or
// irradiance, a share outside 0 to 100 %. Everything a real building or climate can have passes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/csv/csv_table.h"

namespace common {

// The rule of a range of columns (first..last, inclusive, 0-based).
struct HourlyColumnRule {
  int first_column;
  int last_column;
  bool required;         // a blank or missing cell is missing data (else it is allowed to be blank)
  float lowest;          // domain, inclusive
  float highest;
  std::string_view why;  // Czech: why a number outside the domain is impossible
};

struct HourlyTableFault {
  enum class Kind {
    MissingRows,    // the table ends at data row `data_row`
    MissingNumber,  // a required cell is blank or missing
    NotANumber,     // the cell's text is no number (nan and inf included)
    OutsideDomain,  // the number lies outside the rule's domain
  };
  Kind kind;
  int data_row;  // 0-based data row (column names on: the file's line is data_row + 2)
  int column;    // 0-based; -1 for MissingRows
  std::string text;                         // the cell as read
  const HourlyColumnRule* rule = nullptr;   // for MissingNumber, NotANumber and OutsideDomain
};

// The numbers the check read, row by row: data row r, column c at values[r * width + c] for every
// column a rule covers (a blank cell as 0, the value a reader of the cell gets); the columns no rule
// covers hold NaN. Width is one past the last column the rules cover. The readers take these instead
// of parsing every cell a second time.
struct HourlyTableNumbers {
  int width = 0;
  std::vector<float> values;
  std::vector<bool> covered;  // by column
};

// The first fault of data rows 0..data_rows - 1 under the rules (rows first, then columns), or nullopt.
// With `numbers`, the numbers of a table without fault are left there (after a fault they are partial).
[[nodiscard]] std::optional<HourlyTableFault> CheckHourlyTable(const platform::csv::CsvTable& table, int data_rows,
                                                               std::span<const HourlyColumnRule> rules,
                                                               HourlyTableNumbers* numbers = nullptr);

// The same in parts: `numbers` made ready for data_rows rows (all NaN), then each range of rows checked
// on its own, into its rows of the numbers. Ranges of one table may be checked side by side; the first
// fault of the first range that has one is the fault CheckHourlyTable gives.
void PrepareHourlyTableNumbers(HourlyTableNumbers& numbers, int data_rows, std::span<const HourlyColumnRule> rules);
[[nodiscard]] std::optional<HourlyTableFault> CheckHourlyTableRows(const platform::csv::CsvTable& table, int first_row,
                                                                   int end_row, std::span<const HourlyColumnRule> rules,
                                                                   HourlyTableNumbers* numbers = nullptr);

// The quick way for a reader that holds a table's hour rows as lines of bytes before it makes the table
// (lines[row]: data row `row` without its line end): true when every row first_row..end_row - 1 is one
// that CheckHourlyTableRows passes in its quick walk, no cell of it holds a quote, every cell the rules do
// not cover up to numbers.width is blank or a short decimal (ReadShortFileNumber) and no row has more
// cells than numbers.width; then every cell of those rows up to numbers.width is in `numbers` (a blank or
// missing cell as 0, the value a reader of the cell gets). False (numbers partly written) otherwise: the
// table is then made and checked cell by cell, which finds the fault and its message. `numbers` holds
// room for end_row rows of numbers.width columns, numbers.width at least the rules' width.
[[nodiscard]] bool ReadPlainHourLines(std::span<const std::string_view> lines, int first_row, int end_row,
                                      char delimiter, std::span<const HourlyColumnRule> rules,
                                      HourlyTableNumbers& numbers);

// The columns of the climate file that the calculation reads (hourly_climate.h).
[[nodiscard]] std::span<const HourlyColumnRule> ClimateColumnRules();
// The 69 columns of a zone file's input block (hourly_zone_columns.h).
[[nodiscard]] std::span<const HourlyColumnRule> ZoneInputColumnRules();

}  // namespace common
