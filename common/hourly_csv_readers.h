// hourly_csv_readers.h: small readers of the system's ";"-separated hourly files: usage-profile day
// columns, single cells, and hourly or daily columns of the zone files (input and result blocks).
// Each loads the whole file into a table, reads and converts cells (hourly_cell.h: both decimal
// separators, empty or unconvertible cells read as 0) and tells its caller whether the file loaded.
// The usage-profile readers (ReadProfileDayColumn, ReadCsvCellText, ReadCsvCellByte) keep the tables
// they parsed until the file changes (path, modification time and size), as one action reads one
// profile many times; the others parse their file at every call. None shows a message. The climate file has its own readers in hourly_climate.h.
//
// Rows count from 0. "Column names on": data row 0 is the line after the header line; "off": data
// row 0 is the first line. Hour numbering changes here, once: values[h - 1] holds hour h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace common {

// ReadProfileDayColumn (column names on): rows start_row..start_row + 23 of one column into
// values[0..23]; a cell whose trimmed text is "-" gives default_value. Rows the file lacks read as 0.
// False when the file does not load (values untouched).
[[nodiscard]] bool ReadProfileDayColumn(const std::filesystem::path& path, int column, int start_row,
                                        std::span<float, 24> values, float default_value);

// ReadCsvCellText (column names off): the raw text of one cell; nullopt when the file does not load.
[[nodiscard]] std::optional<std::string> ReadCsvCellText(const std::filesystem::path& path, int column, int row);

// ReadCsvCellByte (column names on): one cell rounded to a byte (halves to even).
struct CellByte {
  std::uint8_t value = 1;  // 1 when the read failed
  bool failed = false;     // the file did not load, or the value does not fit a byte
};
[[nodiscard]] CellByte ReadCsvCellByte(const std::filesystem::path& path, int column, int row);

// ReadHourlyColumn (column names on): rows 0..8,759 of one column, values[h - 1] = row h - 1.
// Rows the file lacks read as 0. False when the file does not load.
[[nodiscard]] bool ReadHourlyColumn(const std::filesystem::path& path, int column, std::span<float, 8760> values);

// ReadHourlyColumnFrom (column names off): rows start_row..start_row + 8,759, values[h - 1] = row
// start_row + h - 1. False when the file does not load or a row is missing; the values read before
// the missing row stay.
[[nodiscard]] bool ReadHourlyColumnFrom(const std::filesystem::path& path, int column, int start_row,
                                        std::span<float, 8760> values);

// ReadHourlyColumnsFrom: ReadHourlyColumnFrom for several columns of one file, read once:
// values[i] takes columns[i].
[[nodiscard]] bool ReadHourlyColumnsFrom(const std::filesystem::path& path, std::span<const int> columns, int start_row,
                                         std::span<const std::span<float, 8760>> values);

// ReadDailyFlags (column names off): rows start_row..start_row + 364 as bytes (rounded, halves to
// even). False as ReadHourlyColumnFrom, and also at the first value that does not fit a byte.
[[nodiscard]] bool ReadDailyFlags(const std::filesystem::path& path, int column, int start_row,
                                  std::span<std::uint8_t, 365> flags);

// ReadHourlyColumnSum (column names off): for rows start_row..start_row + 8,759 the sum of two
// columns. False as ReadHourlyColumnFrom.
[[nodiscard]] bool ReadHourlyColumnSum(const std::filesystem::path& path, int first_column, int second_column,
                                       int start_row, std::span<float, 8760> values);

}  // namespace common
