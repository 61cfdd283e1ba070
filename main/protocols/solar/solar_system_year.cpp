// solar_system_year.cpp: the hour loop shared by the solar productions.
#include "main/protocols/solar/solar_system_year.h"

#include <string>

#include "common/number_mask.h"
#include "common/numeric.h"

namespace solar {

// Fills one block of the table and the year's arrays in a single pass. The caller must give each
// system its own block number, or its rows overwrite those of another.
SolarSystemYear ComputeSolarSystemYear(const ClimateYear& climate, int block, platform::csv::CsvTable& table,
                                       char sep, SolarSystemSize size, const SolarHourModel& model,
                                       const HourProgress& progress) {
  // The arrays start at zero, which the additions to the monthly sums below rely on.
  SolarSystemYear year;
  const auto units = static_cast<float>(size.units);
  // The month sums run in double precision: the year's figure of the protocol is the sum of the same
  // hours, and in single precision the two would drift apart by more than the last printed place.
  double month_production = 0;
  double month_incident = 0;
  int n = 0;
  for (int d = 1; d <= 365; ++d) {
    const MonthDay date = *DayToMonthAndDay(d);
    for (int h = 1; h <= 24; ++h) {
      ++n;
      const auto i = static_cast<std::size_t>(n - 1);
      const ClimateHourValues c{date.month, date.day, h, climate.temperature[i], climate.diffuse[i], climate.direct[i],
                                climate.wind[i]};
      // Rows 0 to 2 of a block are left for its title, designation and headings. Hour 1 of block 1
      // goes to row 8765 + 2 + 1 = 8768; hour 8,760 of block 0 goes to row 8762, inside the 8,765
      // rows of the block.
      const int row = kResultBlockRows * block + 2 + n;
      const std::string cells[8] = {std::to_string(date.month),
                                    std::to_string(date.day),
                                    std::to_string(h),
                                    std::to_string(n),
                                    common::FormatNumberMask(c.temperature, "#####0.0", sep),
                                    common::FormatNumberMask(c.diffuse, "######0", sep),
                                    common::FormatNumberMask(c.direct, "######0", sep),
                                    common::FormatNumberMask(c.wind, "######0.0", sep)};
      for (int cell = 0; cell < 8; ++cell) (void)table.set_cell(row, cell, cells[cell]);
      const SolarHour hour = model(c, row);
      year.plane_irradiance[i] = hour.irradiance > 0 ? hour.irradiance : 0.0f;
      // Output the model gives for an hour without positive irradiance is dropped. Ten units of
      // 160 W give 1,600 W, which over one hour is 1,600 Wh.
      const float system = hour.irradiance > 0 ? hour.unit_output * units : 0.0f;
      year.output[i] = system;
      // With 10 units of 1.6 m2, 1,600 W become 100 W/m2. Without a positive area or count the
      // division is skipped and the system's output is stored as it is.
      year.specific_output[i] = size.unit_area > 0 && size.units > 0 ? system / (units * size.unit_area) : system;
      month_production += system;
      month_incident += units * hour.irradiance * size.unit_area;
      if (progress) progress(n);
      const int month = common::MonthOfHour(n);
      // The sums are closed at the last hour of a month, for January n = 31 * 24 = 744. Hour 8,760
      // closes December, so nothing is left over after the loop.
      if (n == common::kMonthEndHour[static_cast<std::size_t>(month - 1)]) {
        // Wh become kWh, and the rounding to single precision happens once a month instead of
        // every hour.
        year.monthly_production[static_cast<std::size_t>(month - 1)] += static_cast<float>(month_production / 1000);
        year.monthly_incident[static_cast<std::size_t>(month - 1)] += static_cast<float>(month_incident / 1000);
        month_production = 0;
        month_incident = 0;
      }
    }
  }
  return year;
}

}  // namespace solar
