// collector_hourly_production.h: the hour-by-hour heat of one solar thermal collector system over the
// 365-day year from the task's climate data: the irradiance on the collector plane by part and shading
// mode, the incidence angle modifiers (biaxial for tube collectors), and the steady-state collector
// equation. It writes the system's hour rows into its block of the result table.
#pragma once

#include "common/records/collector_system_record.h"
#include "main/protocols/solar/solar_system_year.h"

namespace solar {

// One collector in one hour: the irradiance on its plane [W/m2] and its heat [W].
[[nodiscard]] SolarHour ComputeCollectorHour(const common::records::CollectorSystemRecord& system,
                                             const ClimateHourValues& climate);

[[nodiscard]] SolarSystemYear ComputeCollectorHourlyProduction(const common::records::CollectorSystemRecord& system,
                                                               const ClimateYear& climate, int block,
                                                               platform::csv::CsvTable& table, char decimal_separator,
                                                               const HourProgress& progress = {});

}  // namespace solar
