// hourly_climate.cpp: row rules and readers of the hourly climate data file.
#include "common/hourly_climate.h"

#include <string>

#include "common/hourly_cell.h"

namespace common {

// The path has no folder beyond what task_stem carries; program_folder plays no part in it.
std::filesystem::path TaskClimateCopy(std::string_view task_stem) { return std::string(task_stem) + "_RKR.csv"; }

std::filesystem::path TaskClimateFile(std::string_view task_stem, int climate_choice,
                                      const std::filesystem::path& program_folder) {
  if (climate_choice == 0) return program_folder / kDefaultClimateFileName;
  return TaskClimateCopy(task_stem);
}

namespace {

constexpr int kHoursPerYear = 8760;
// 31 + 28 = 59 days of 24 hours.
constexpr int kLastHourBeforeLeapDay = 1416;  // 24:00 on 28 February
constexpr int kLeapDayHours = 24;

float Cell(const platform::csv::CsvTable& table, int row, int column) {
  return HourlyCellNumber(table.cell(row, column));
}

}  // namespace

int ClimateDataRowOfHour(int hour, int data_rows) {
  // Must precede the leap-year shift, which would turn hour 8,760 into row 8,784, one past the
  // last row of a leap-year file.
  if (hour == kHoursPerYear) return 0;
  if (data_rows > kHoursPerYear && hour > kLastHourBeforeLeapDay) return hour + kLeapDayHours;
  return hour;
}

int ClimateDataRowOfDayHour(int day, int hour) {
  // Day 1, hour 1 gives row 1; day 0, hour 1 gives 24 * 364 + 1 = 8,737, the same row as day 365.
  // Day 365, hour 24 gives 8,760, which becomes 0.
  const int row = day >= 1 ? 24 * (day - 1) + hour : 24 * (day + 364) + hour;
  return row == kHoursPerYear ? 0 : row;
}

void ClimateColumnFromTable(const platform::csv::CsvTable& table, int column, std::span<float, 8760> values) {
  const int rows = table.row_count();
  for (int hour = 1; hour <= kHoursPerYear; ++hour) {
    // Hours count from 1 and the span from 0, hence the shift by one on the left side.
    values[hour - 1] = Cell(table, ClimateDataRowOfHour(hour, rows), column);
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
  // The values fill ClimateRowValues by position and are all floats, so a changed order here or in
  // the struct would compile and silently swap quantities.
  return {Cell(climate, row, kClimateTemperature), Cell(climate, row, kClimateRelativeHumidity),
          Cell(climate, row, kClimateAbsoluteHumidity), Cell(climate, row, kClimateGlobal),
          Cell(climate, row, kClimateDiffuse), Cell(climate, row, kClimateDirect),
          Cell(climate, row, kClimateWindSpeed)};
}

}  // namespace common
