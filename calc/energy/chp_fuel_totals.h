// chp_fuel_totals.h: the building-wide fuel accounts of cogeneration units: run totals (kWh, and kWh
// times the source's primary-energy and CO2 factors) kept from the loading of the zones on, and the sums
// of the current hour (Wh, Wh times the factors) that the daily loop clears at the start of every hour.
#pragma once

namespace calc {

struct ChpFuelTotals {
  float ChpHeatTotal = 0;
  float ChpFuelByThermalEff = 0;
  float ChpFuelByTotalEff = 0;
  float ChpFuelTotal = 0;
  float ChpFuelNpeTotal = 0;
  float ChpFuelCo2Total = 0;
  float HourChpFuel = 0;
  float HourChpFuelNpe = 0;
  float HourChpFuelCo2 = 0;

  void ClearHour() { HourChpFuel = HourChpFuelNpe = HourChpFuelCo2 = 0; }
};

}  // namespace calc
