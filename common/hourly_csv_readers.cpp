// hourly_csv_readers.cpp: readers of profile, zone and other hourly CSV files.
#include "common/hourly_csv_readers.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/hourly_cell.h"
#include "platform/csv/csv_table.h"

namespace common {
namespace {

using platform::csv::CsvTable;

// `few_cells`: the reader takes a few cells of each row (a column or two of a zone's result file of
// tens of thousands of lines), found on their lines as they are read instead of every line split.
std::optional<CsvTable> LoadTable(const std::filesystem::path& path, bool column_names, bool few_cells = false) {
  CsvTable table;
  table.set_has_column_names(column_names);
  table.set_cells_on_demand(few_cells);
  table.set_delimiter(';');
  if (!table.load_file(path)) return std::nullopt;
  return table;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Usage-profile files are read many times in one action (a day type for every day of the year, a
// column for every block of every sub-zone), so the profile readers keep the tables they parsed, by
// path, column-name setting, modification time and size: a file is parsed again only after it
// changed. A file that does not load is not kept, so its next read tries again and fails the same way.
class ProfileTableCache {
 public:
  std::shared_ptr<const CsvTable> load(const std::filesystem::path& path, bool column_names) {
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(path, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
    if (ec) return nullptr;
    const std::lock_guard lock(mutex_);
    for (const Entry& e : entries_)
      if (e.column_names == column_names && e.stamp == stamp && e.size == size && e.path == path) return e.table;
    auto table = LoadTable(path, column_names);
    if (!table) return nullptr;
    auto shared = std::make_shared<const CsvTable>(std::move(*table));
    std::erase_if(entries_, [&](const Entry& e) { return e.path == path && e.column_names == column_names; });
    if (entries_.size() >= kKept) entries_.erase(entries_.begin());
    entries_.push_back({path, column_names, stamp, size, shared});
    return shared;
  }

 private:
  static constexpr std::size_t kKept = 16;  // more than the profiles of the sub-zones of one zone
  struct Entry {
    std::filesystem::path path;
    bool column_names;
    std::filesystem::file_time_type stamp;
    std::uintmax_t size;
    std::shared_ptr<const CsvTable> table;
  };
  std::mutex mutex_;
  std::vector<Entry> entries_;
};

std::shared_ptr<const CsvTable> LoadProfileTable(const std::filesystem::path& path, bool column_names) {
  static ProfileTableCache cache;
  return cache.load(path, column_names);
}

// The readers that start at a given row treat a row past the end of the table as a failed access.
bool HasRow(const CsvTable& table, int row) { return row >= 0 && row < table.row_count(); }

}  // namespace

bool ReadProfileDayColumn(const std::filesystem::path& path, int column, int start_row,
                          std::span<float, 24> values, float default_value) {
  const auto table = LoadProfileTable(path, true);
  if (!table) return false;
  for (int k = 0; k < 24; ++k) {
    const std::string text = table->cell(start_row + k, column);
    values[k] = Trimmed(text) == "-" ? default_value : HourlyCellNumber(text);
  }
  return true;
}

std::optional<std::string> ReadCsvCellText(const std::filesystem::path& path, int column, int row) {
  const auto table = LoadProfileTable(path, false);
  if (!table) return std::nullopt;
  return table->cell(row, column);
}

CellByte ReadCsvCellByte(const std::filesystem::path& path, int column, int row) {
  const auto table = LoadProfileTable(path, true);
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
  const std::span<float, 8760> one[] = {values};
  return ReadHourlyColumnsFrom(path, std::span<const int>(&column, 1), start_row, one);
}

bool ReadHourlyColumnsFrom(const std::filesystem::path& path, std::span<const int> columns, int start_row,
                           std::span<const std::span<float, 8760>> values) {
  const auto table = LoadTable(path, false, true);
  if (!table) return false;
  const std::size_t count = std::min(columns.size(), values.size());
  for (int h = 1; h <= 8760; ++h) {
    const int row = start_row + h - 1;
    if (!HasRow(*table, row)) return false;
    for (std::size_t c = 0; c < count; ++c) values[c][h - 1] = HourlyCellNumber(table->cell(row, columns[c]));
  }
  return true;
}

bool ReadDailyFlags(const std::filesystem::path& path, int column, int start_row,
                    std::span<std::uint8_t, 365> flags) {
  const auto table = LoadTable(path, false, true);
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
  const auto table = LoadTable(path, false, true);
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
