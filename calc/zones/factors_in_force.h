// factors_in_force.h: a loaded zone's sources and devices given the primary-energy factors in force on
// the task's date. The pages store a factor with every source when it is entered; a task entered before
// 1 September 2024 and calculated after it holds the old factors, which the amended table replaces for
// the listed carriers (the user's own carrier keeps the factor entered). Under the first edition nothing
// changes, so an old task gives its old results.
#pragma once

#include "calc/model/zone_data.h"
#include "common/carrier_factors.h"

namespace calc {

void ApplyFactorsInForce(Zone& z, common::FactorEdition edition);

}  // namespace calc
