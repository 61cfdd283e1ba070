// building_needs.h: the building's monthly and annual energy-need balance of a variant, summed from its
// included zones (heated zones for the heating terms, zones cooled in the variant for the cooling
// terms), with the building's gain and loss utilisation factors. Months without need are removed from
// the zones' balances first.
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// SumZoneNeedsToYear: element 0 of Qh and Qc of every included zone := the sum of its months.
void SumZoneNeedsToYear(RunContext& rc);

// SumZoneNeedsToBuilding: fills the sums of the variant's Building record (1 evaluated, 2 reference,
// 3 NZEB 2022 reference). Any other variant only forms the years and removes the months without need.
void SumZoneNeedsToBuilding(RunContext& rc, int variant);

}  // namespace calc
