// hourly_climate.cpp: row rules and readers of the hourly climate data file.
#include "common/hourly_climate.h"

#include <vector>

#include "common/hourly_cell.h"

namespace common {
namespace {

constexpr int kHoursPerYear = 8760;
constexpr int kLastHourBeforeLeapDay = 1416;  // 24:00 on 28 February
constexpr int kLeapDayHours = 24;

float Cell(const platform::csv::CsvTable& table, int row, int column) {
  return HourlyCellNumber(table.cell(row, column));
}

}  // namespace

int ClimateDataRowOfHour(int hour, int data_rows) {
  if (hour == kHoursPerYear) return 0;
  if (data_rows > kHoursPerYear && hour > kLastHourBeforeLeapDay) return hour + kLeapDayHours;
  return hour;
}

int ClimateDataRowOfDayHour(int day, int hour) {
  const int row = day >= 1 ? 24 * (day - 1) + hour : 24 * (day + 364) + hour;
  return row == kHoursPerYear ? 0 : row;
}

std::vector<int> RowsWithoutLeapDay(const platform::csv::CsvTable& table) {
  std::vector<int> rows;
  bool leap_day_found = false;
  for (int r = 0; r < table.row_count(); ++r) {
    if (Cell(table, r, kClimateMonth) == 2 && Cell(table, r, kClimateDay) == 29) {
      leap_day_found = true;
      continue;
    }
    rows.push_back(r);
  }
  return leap_day_found ? rows : std::vector<int>{};
}

void ClimateColumnFromTable(const platform::csv::CsvTable& table, int column, std::span<float, 8760> values) {
  const int rows = table.row_count();
  const std::vector<int> kept = rows > kHoursPerYear ? RowsWithoutLeapDay(table) : std::vector<int>{};
  for (int hour = 1; hour <= kHoursPerYear; ++hour) {
    if (kept.empty()) {
      values[hour - 1] = Cell(table, ClimateDataRowOfHour(hour, rows), column);
      continue;
    }
    const auto index = static_cast<std::size_t>(hour == kHoursPerYear ? 0 : hour);
    values[hour - 1] = index < kept.size() ? Cell(table, kept[index], column) : 0.0f;
  }
}

int ReadHourlyClimateColumn(const std::filesystem::path& path, int column, std::span<float, 8760> values) {
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  table.set_delimiter(';');
  if (!table.load_file(path)) return 0;
  ClimateColumnFromTable(table, column, values);
  return kHoursPerYear;
}

ClimateRowValues ReadClimateRow(const platform::csv::CsvTable& climate, int day, int hour) {
  const int row = ClimateDataRowOfDayHour(day, hour);
  return {Cell(climate, row, kClimateTemperature), Cell(climate, row, kClimateRelativeHumidity),
          Cell(climate, row, kClimateAbsoluteHumidity), Cell(climate, row, kClimateGlobal),
          Cell(climate, row, kClimateDiffuse), Cell(climate, row, kClimateDirect),
          Cell(climate, row, kClimateWindSpeed)};
}

}  // namespace common
