// hourly_csv_readers.cpp: readers of profile, zone and other hourly CSV files.
#include "common/hourly_csv_readers.h"

#include <string_view>

#include "common/hourly_cell.h"
#include "platform/csv/csv_table.h"

namespace common {
namespace {

using platform::csv::CsvTable;

std::optional<CsvTable> LoadTable(const std::filesystem::path& path, bool column_names) {
  CsvTable table;
  table.set_has_column_names(column_names);
  table.set_delimiter(';');
  if (!table.load_file(path)) return std::nullopt;
  return table;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The readers that start at a given row treat a row past the end of the table as a failed access.
bool HasRow(const CsvTable& table, int row) { return row >= 0 && row < table.row_count(); }

}  // namespace

bool ReadProfileDayColumn(const std::filesystem::path& path, int column, int start_row,
                          std::span<float, 24> values, float default_value) {
  const auto table = LoadTable(path, true);
  if (!table) return false;
  for (int k = 0; k < 24; ++k) {
    const std::string text = table->cell(start_row + k, column);
    values[k] = Trimmed(text) == "-" ? default_value : HourlyCellNumber(text);
  }
  return true;
}

std::optional<std::string> ReadCsvCellText(const std::filesystem::path& path, int column, int row) {
  const auto table = LoadTable(path, false);
  if (!table) return std::nullopt;
  return table->cell(row, column);
}

CellByte ReadCsvCellByte(const std::filesystem::path& path, int column, int row) {
  const auto table = LoadTable(path, true);
  if (!table) return {1, true};
  const auto value = HourlyCellByte(table->cell(row, column));
  if (!value) return {1, true};
  return {*value, false};
}

bool ReadHourlyColumn(const std::filesystem::path& path, int column, std::span<float, 8760> values) {
  const auto table = LoadTable(path, true);
  if (!table) return false;
  for (int h = 1; h <= 8760; ++h) values[h - 1] = HourlyCellNumber(table->cell(h - 1, column));
  return true;
}

bool ReadHourlyColumnFrom(const std::filesystem::path& path, int column, int start_row,
                          std::span<float, 8760> values) {
  const auto table = LoadTable(path, false);
  if (!table) return false;
  for (int h = 1; h <= 8760; ++h) {
    const int row = start_row + h - 1;
    if (!HasRow(*table, row)) return false;
    values[h - 1] = HourlyCellNumber(table->cell(row, column));
  }
  return true;
}

bool ReadDailyFlags(const std::filesystem::path& path, int column, int start_row,
                    std::span<std::uint8_t, 365> flags) {
  const auto table = LoadTable(path, false);
  if (!table) return false;
  for (int d = 0; d < 365; ++d) {
    const int row = start_row + d;
    if (!HasRow(*table, row)) return false;
    const auto value = HourlyCellByte(table->cell(row, column));
    if (!value) return false;
    flags[d] = *value;
  }
  return true;
}

bool ReadHourlyColumnSum(const std::filesystem::path& path, int first_column, int second_column, int start_row,
                         std::span<float, 8760> values) {
  const auto table = LoadTable(path, false);
  if (!table) return false;
  for (int h = 1; h <= 8760; ++h) {
    const int row = start_row + h - 1;
    if (!HasRow(*table, row)) return false;
    values[h - 1] = HourlyCellNumber(table->cell(row, first_column)) +
                    HourlyCellNumber(table->cell(row, second_column));
  }
  return true;
}

}  // namespace common
