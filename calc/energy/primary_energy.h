// primary_energy.h: the last step of a zone-hour: the hour's delivered energy per carrier and use (and,
// in the evaluated building, the export quantities and the produced-energy carriers) added to the
// monthly and annual sums, and the zone's non-renewable primary energy and CO2 of the hour (the sum over
// its carriers, minus the credit for exported electricity) written into its result block.
#pragma once

#include <cstdint>

#include "calc/energy/zone_result_writes.h"
#include "calc/model/run_context.h"

namespace calc {

inline constexpr int kExportColumn = 38;
inline constexpr int kPrimaryEnergyColumn = 40;
inline constexpr int kCo2Column = 41;
inline constexpr const char* kExportCaption =
    "Electricity exported from zone to network (with respect to limits from decree 264/2020 Sb.) [Wh]";
inline constexpr const char* kPrimaryEnergyCaption = "Non-renewable primary energy use [Wh]";
inline constexpr const char* kCo2Caption = "CO2 emissions [g]";

// The zone's hour: non-renewable primary energy [Wh] and CO2 [g].
struct ZoneHourEmissions {
  float npe = 0;
  float co2 = 0;
};

// Sums the zone-hour and forms its primary energy and CO2; variant 1 evaluated, 2 reference, 3 second
// reference building; day 1..365, hour 1..24, month 1..12. The cells are written with `decimal_separator`
// into the zone's table of rc.hourly, or into `gathered` when given.
[[nodiscard]] ZoneHourEmissions PrimaryEnergyAndEmissions(RunContext& rc, uint8_t variant, int zone, int day,
                                                          int hour, int month, char decimal_separator,
                                                          ZoneResultWrites* gathered = nullptr);

}  // namespace calc
