/*
 * Turns one collector system record into an hourly heat model and runs it over the climate rows,
 * filling the chart view and the monthly sums.
 */
#include "main/pages/collectors/collector_production_run.h"

#include <cmath>

#include "main/protocols/solar/collector_hourly_production.h"

namespace pages::collectors {

using common::records::CollectorSystemRecord;

// The record is captured by value, so the returned model stays usable after the caller's record is
// gone.
SolarHourModel CollectorHourModel(const CollectorSystemRecord& system) {
  return [system](const SolarClimateRow& row) {
    const solar::ClimateHourValues climate{row.month,       row.day,     static_cast<int>(std::lround(row.hour)),
                                           row.temperature, row.diffuse, row.direct,
                                           row.wind};
    const solar::SolarHour collector = solar::ComputeCollectorHour(system, climate);
    SolarRunHour hour;
    // Written as a negation so that a NaN irradiance also yields the default, unproductive hour.
    if (!(collector.irradiance > 0)) return hour;
    hour.productive = true;
    // The bar is heat per m2 of one collector, while the output covers the whole group. A zero
    // aperture leaves the bar at its default instead of dividing by it.
    if (const float aperture = system.f32("CollectorAperture"); aperture != 0)
      hour.bar = collector.unit_output / aperture;
    hour.output = static_cast<double>(collector.unit_output) * system.i16("CollectorCount");
    return hour;
  };
}

void CollectorProductionRun(const CollectorSystemRecord& system, const std::vector<SolarClimateRow>& rows,
                            SolarRunView& view, std::array<float, 12>& monthly, char separator) {
  RunSolarPageYear(rows, view, SolarRunChart{0.49}, system.text("CollectorName"), CollectorHourModel(system), monthly,
                   separator);
}

}  // namespace pages::collectors
