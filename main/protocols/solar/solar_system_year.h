// solar_system_year.h: the year of one solar system (photovoltaic panels or thermal collectors) hour by
// hour: the hour rows of its block in the result table (date, climate values, then the model's own
// cells), the irradiance on its plane, its output and the monthly sums. The model of one unit (a
// panel, a collector) is the caller's.
#pragma once

#include <array>
#include <functional>

#include "main/protocols/solar/climate_year.h"
#include "platform/csv/csv_table.h"

namespace solar {

inline constexpr int kResultBlockRows = 8765;

struct ClimateHourValues {
  int month, day, hour;  // hour 1..24, the hour that ends at that clock time
  float temperature, diffuse, direct, wind;
};

// What the model of one unit gives for an hour: the irradiance on the plane [W/m2] as computed
// (negative values included) and the output of one unit [W].
struct SolarHour {
  float irradiance = 0;
  float unit_output = 0;
};
// Computes one hour and writes its own cells from column 8 on into `row`.
using SolarHourModel = std::function<SolarHour(const ClimateHourValues&, int row)>;
// Told the hour of the year (1..8,760) once that hour is computed; may be empty.
using HourProgress = std::function<void(int hour)>;

struct SolarSystemYear {
  std::array<float, 8760> plane_irradiance{};  // W/m2, negatives as 0
  std::array<float, 8760> specific_output{};   // W per m2 of unit area
  std::array<float, 8760> output{};            // the system's output, Wh per hour
  std::array<float, 12> monthly_production{};  // kWh
  std::array<float, 12> monthly_incident{};    // kWh on all units
};

struct SolarSystemSize {
  int units;        // panels or collectors
  float unit_area;  // m2 of one unit
};

[[nodiscard]] SolarSystemYear ComputeSolarSystemYear(const ClimateYear& climate, int block,
                                                     platform::csv::CsvTable& table, char decimal_separator,
                                                     SolarSystemSize size, const SolarHourModel& model,
                                                     const HourProgress& progress = {});

}  // namespace solar
