// chp_fuel_totals.h: the building-wide fuel accounts of cogeneration units (run totals in kWh and kWh
// times the source's primary-energy and CO2 factors, and the sums of the current hour in Wh) are fields
// of the building's pools of the hour; heating and cooling book into them under this name.
#pragma once

#include "calc/frame/energy_carrier_records.h"

namespace calc {

using ChpFuelTotals = BuildingHourPools;

}  // namespace calc
