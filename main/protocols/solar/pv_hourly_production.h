// pv_hourly_production.h: the hour-by-hour production of one photovoltaic system over the 365-day
// year from the task's climate data: irradiance on the panel plane (Perez sky, shading mode), panel
// temperature (NOCT or Sandia), efficiency (linear corrections or the model of Huld et al.) with the
// angular losses, DC losses before the inverter and the inverter. It writes the system's hour rows into
// its block of the result table and returns the series the protocol prints and charts.
#pragma once

#include <array>
#include <optional>

#include "common/records/pv_system_record.h"
#include "main/protocols/solar/solar_system_year.h"

namespace solar {

// One panel in one hour.
struct PvPanelHour {
  float irradiance = 0;         // E on the panel plane [W/m2]; negative values as computed
  float panel_temperature = 0;  // [°C]
  float efficiency = 0;         // fraction, angular losses included
  float dc_power = 0;           // after the losses before the inverter [W]
  float ac_power = 0;           // [W]
};
// `self_consumption` is the inverter's threshold power for the record (InverterSelfConsumptionOf).
// `kept_efficiency`: where the model of Huld et al. meets no irradiance reaching the cells (its
// logarithm undefined), the efficiency the caller keeps from its previous hour (the photovoltaic
// page's run); without it the efficiency is 0 (the protocol).
[[nodiscard]] PvPanelHour ComputePvPanelHour(const common::records::PvSystemRecord& system,
                                             const ClimateHourValues& climate, double self_consumption,
                                             const float* kept_efficiency = nullptr);
[[nodiscard]] double InverterSelfConsumptionOf(const common::records::PvSystemRecord& system);

// Computes the year of one system and writes its rows 3..8,762 of block `block` into the table, with
// the user's decimal separator; `progress` is told each hour as it is done.
[[nodiscard]] SolarSystemYear ComputePvHourlyProduction(const common::records::PvSystemRecord& system,
                                                     const ClimateYear& climate, int block,
                                                     platform::csv::CsvTable& table, char decimal_separator,
                                                     const HourProgress& progress = {});

}  // namespace solar
