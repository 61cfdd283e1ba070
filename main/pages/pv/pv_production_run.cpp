/*
 * Turns one system's record into a function from climate row to production, then hands that
 * function to the shared year run, which fills the view and the monthly sums. Each run builds a
 * fresh model, so nothing carries over between systems.
 */
#include "main/pages/pv/pv_production_run.h"

#include <cmath>
#include <memory>

#include "main/protocols/solar/pv_hourly_production.h"

namespace pages::pv {

using common::records::PvSystemRecord;

SolarHourModel PvHourModel(const PvSystemRecord& system) {
  const double self_consumption = solar::InverterSelfConsumptionOf(system);
  // Shared by all copies of the returned function, which therefore expects its rows in time order.
  auto kept_efficiency = std::make_shared<float>(0.0f);
  return [system, self_consumption, kept_efficiency](const SolarClimateRow& row) {
    const solar::ClimateHourValues climate{row.month,       row.day,     static_cast<int>(std::lround(row.hour)),
                                           row.temperature, row.diffuse, row.direct,
                                           row.wind};
    const solar::PvPanelHour panel =
        solar::ComputePvPanelHour(system, climate, self_consumption, kept_efficiency.get());
    SolarRunHour hour;
    // Negated so that a NaN irradiance also leaves the hour unproductive and the kept efficiency
    // untouched.
    if (!(panel.irradiance > 0)) return hour;
    *kept_efficiency = panel.efficiency;
    hour.productive = true;
    // The bar is per m2 of one panel, the output for all panels: 144 W from 1 m2 and two panels
    // give 144 and 288. Zero surface leaves the bar at its default.
    if (const float surface = system.f32("PanelSurface"); surface != 0) hour.bar = panel.ac_power / surface;
    hour.output = static_cast<double>(panel.ac_power) * system.i16("PanelCount");
    return hour;
  };
}

void PvProductionRun(const PvSystemRecord& system, const std::vector<SolarClimateRow>& rows, SolarRunView& view,
                     std::array<float, 12>& monthly, char separator) {
  RunSolarPageYear(rows, view, SolarRunChart{490.0 / 250.0}, system.text("PanelName"), PvHourModel(system), monthly,
                   separator);
}

}  // namespace pages::pv
