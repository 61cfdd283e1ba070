// climate_year.h: the four columns of the task's hourly climate data that the solar productions use,
// for the hours 1..8,760 of the 365-day year, read in one load through the common climate reader
// (a leap-year file reads as the same file without 29 February).
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/records/task_record.h"

namespace solar {

struct ClimateYear {
  std::array<float, 8760> temperature{};  // outdoor air [°C]
  std::array<float, 8760> diffuse{};      // diffuse horizontal irradiance [W/m2]
  std::array<float, 8760> direct{};       // direct horizontal irradiance [W/m2]
  std::array<float, 8760> wind{};         // wind speed [m/s]
};

// nullopt when the file does not load.
[[nodiscard]] std::optional<ClimateYear> LoadClimateYear(const std::filesystem::path& file);

// The task's own copy (stem + "_RKR.csv") when the task uses the data of its locality, else the
// standard data set in the program folder.
[[nodiscard]] std::filesystem::path TaskClimateFile(const std::string& task_base,
                                                    const common::records::TaskRecord& task,
                                                    const std::filesystem::path& program_folder);

// Month and day of month of a day of the 365-day year (days 0 and below count back into December).
struct MonthDay {
  int month;
  int day;
};
[[nodiscard]] std::optional<MonthDay> DayToMonthAndDay(int day_of_year);

}  // namespace solar
