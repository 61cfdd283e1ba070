// building_delivered_sums.h: the building sums of a variant with complete technical systems: the
// energy-need balance (as without systems) and, from the included zones and the unheated spaces with
// energy use, the delivered energy by use, the hot-water and humidity needs and, for the evaluated
// building, the production and use of cogeneration, photovoltaic and solar thermal systems and the use
// of waste heat. Before summing, every monthly result array of every included zone gets its year.
//
// Units: monthly arrays in kWh, the year at element 0 and January..December at 1..12. Sums run over the
// zones in ascending order; the delivered energy by use and in total is summed in double (MonthlySum13),
// so that the building's total and its lines come from the same sums alike, the rest with each
// addition stored as a Single.
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// SumZoneEnergyToYear: element 0 := the sum of elements 1..12 in every monthly result array of every
// included zone, of its sources and devices, of its carriers, and of the three export records.
void SumZoneEnergyToYear(RunContext& rc);

// SumZoneEnergyToBuilding: fills the variant's Building record (1 evaluated, 2 reference, 3 NZEB 2022
// reference) from the included zones and from unheated spaces 1 .. unheated_space_count of
// rc.buildings.UnheatedZones. Any other variant only forms the years and removes the zones' months
// without need. In variants 2 and 3 the sums of own production, waste heat and generators stay 0.
void SumZoneEnergyToBuilding(RunContext& rc, int variant, int unheated_space_count);

}  // namespace calc
