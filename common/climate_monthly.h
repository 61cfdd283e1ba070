// climate_monthly.h: the monthly values of an hourly climate series that the task record keeps beside
// its climate data set (outdoor temperature, global radiation, relative humidity), computed one way for
// the task page's display and for every program that writes a task record.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>

#include "common/hourly_climate.h"

namespace common {

// The hours of each month of the calculation year.
inline constexpr std::array<int, 12> kClimateMonthHours{744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};

// One monthly quantity of the climate file: its column, how its hours make a month (divisor 0: the
// monthly mean; else the month's total divided by it) and the decimals it is shown and kept with.
struct MonthlyClimateQuantity {
  int column;
  double divisor;
  int decimals;
};

// Temperature means [°C], global radiation totals [kWh/m²] and relative humidity means [%].
inline constexpr MonthlyClimateQuantity kMonthlyTemperature{kClimateTemperature, 0, 2};
inline constexpr MonthlyClimateQuantity kMonthlyGlobalRadiation{kClimateGlobal, 1000, 0};
inline constexpr MonthlyClimateQuantity kMonthlyRelativeHumidity{kClimateRelativeHumidity, 0, 1};

// The monthly values of hours 1..8,760 (values[h - 1] = hour h), the hours summed in single precision
// in their order.
std::array<double, 12> MonthlyClimateValues(std::span<const float, 8760> values, double divisor);

// The three monthly rows of a climate file as the task record holds them: each value rounded to its
// quantity's decimals as the task page shows it (seven significant digits first, halves away from
// zero). Nullopt when the file does not load.
struct MonthlyClimate {
  std::array<float, 12> temperature, global_radiation, relative_humidity;
};
std::optional<MonthlyClimate> ReadMonthlyClimate(const std::filesystem::path& climate_file);

}  // namespace common
