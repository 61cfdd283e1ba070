// climate_year.cpp: one load of the climate file for the solar productions.
#include "main/protocols/solar/climate_year.h"

#include <array>

#include "common/hourly_climate.h"

namespace solar {

// Returns nullopt when the file does not load. The header row and the ';' delimiter are set first
// because loading depends on them.
std::optional<ClimateYear> LoadClimateYear(const std::filesystem::path& file) {
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  table.set_delimiter(';');
  if (!table.load_file(file)) return std::nullopt;
  ClimateYear year;
  common::ClimateColumnFromTable(table, common::kClimateTemperature, year.temperature);
  common::ClimateColumnFromTable(table, common::kClimateDiffuse, year.diffuse);
  common::ClimateColumnFromTable(table, common::kClimateDirect, year.direct);
  common::ClimateColumnFromTable(table, common::kClimateWindSpeed, year.wind);
  return year;
}

std::filesystem::path TaskClimateFile(const std::string& task_base, const common::records::TaskRecord& task,
                                      const std::filesystem::path& program_folder) {
  // Drops the last character of the base; an empty base stays empty.
  return common::TaskClimateFile(task_base.substr(0, task_base.empty() ? 0 : task_base.size() - 1), task.i16("KlimaData"),
                                 program_folder);
}

// Days -20 to 0 reach back into December: 0 is 31 December, -20 is 11 December.
std::optional<MonthDay> DayToMonthAndDay(int day_of_year) {
  // Days before each month in a year without 29 February. Day 60 is above 59 but not above 90, so
  // it is 1 March. The last entry, 365, stops the search at month 12.
  static constexpr std::array<int, 13> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  if (day_of_year < -20 || day_of_year > 365) return std::nullopt;
  if (day_of_year <= 0) return MonthDay{12, day_of_year + 31};
  int month = 1;
  while (day_of_year > kDaysBefore[static_cast<std::size_t>(month)]) ++month;
  return MonthDay{month, day_of_year - kDaysBefore[static_cast<std::size_t>(month - 1)]};
}

}  // namespace solar
