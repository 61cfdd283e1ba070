// pv_systems.h: the electricity (AC, after the inverter) that a zone's photovoltaic systems produce in
// one hour of the evaluated building: per PV system the irradiance on the panel plane, the cell
// temperature, the angular losses, the efficiency, the DC losses and the inverter; or the hourly
// production the zone enters directly.
#pragma once

#include <span>
#include <string>

#include "calc/energy/solar_plane_hour.h"
#include "calc/model/zone_data.h"
#include "common/records/pv_system_record.h"

namespace calc {

// AC energy [Wh] of one PV system (all its N panels) in the hour; 0 for a non-positive plane
// irradiance, a panel of no area or efficiency, or an output below the inverter's self-consumption.
[[nodiscard]] double PvSystemHourOutput(const common::records::PvSystemRecord& system, const SolarSystemHour& hour);

// The sum over the zone's PV systems [Wh].
[[nodiscard]] double PvSystemsHourOutput(std::span<const common::records::PvSystemRecord> systems,
                                         const SolarSystemHour& hour);

// What the zone's panels give in the hour [Wh]: 0 unless variant 1 and fv_PanelyZadany; the zone
// file's direct production (column 67) with fv_PrimoZadanaProdukce; else the PV file of the zone (read
// anew, FatalError with the input-data message when it is missing or unreadable) under the climate of
// the hour.
struct PhotovoltaicsCall {
  int variant = 1;
  int zone = 1;
  int month = 1;
  int day_of_month = 1;
  int day_of_year = 1;
  int hour = 1;
};
// `held`: the zone's systems as the pass holds them, `climate` the hour's climate already read; nullptr
// reads them from the zone's file and the climate table.
[[nodiscard]] float CalculatePhotovoltaics(const PhotovoltaicsCall& call, const Zone& zone, const HourlyFiles& files,
                                           const std::string& task_prefix, float latitude, float albedo,
                                           HeldSolarSystems<common::records::PvSystemRecordLayout>* held = nullptr,
                                           const ClimateHour* climate = nullptr);

}  // namespace calc
