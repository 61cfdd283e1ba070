// carrier_records.h: the operations every routine of delivered energy performs on a zone's energy
// carriers (calc/model/energy_carrier_records.h): an hourly value added to its month and year, the reset
// of the current-hour values before a zone-hour is booked and the registration of a source's carrier
// (find the entry, or add one). The resets before a building variant are in calc/model/energy_carriers.h.
//
// Units: current-hour values (akt_) in Wh (CO2 in g); 13-value fields in kWh, the year at element 0 and
// January..December at 1..12; annual primary energy in kWh, CO2 in kg.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/model/energy_carrier_records.h"
#include "common/carrier_factors.h"

namespace calc {

// Adds an hourly value v [Wh] to the month 1..12 and to the year of a 13-value field, as v / 1000 [kWh].
// A month outside 1..12 adds to the year only.
// Inline: the delivered-energy pass adds some ten million hourly values a run.
inline void AddHourToMonthly(Monthly13& values, int month, float wh) {
  const float kwh = wh / 1000;
  if (month >= 1 && month <= 12) values[static_cast<std::size_t>(month)] += kwh;
  values[0] += kwh;
}
// The hour's value is a Single, as the hourly files hold it; its month and year gather it in double.
inline void AddHourToMonthly(MonthlySum13& values, int month, float wh) {
  const float kwh = wh / 1000;
  if (month >= 1 && month <= 12) values.Add(static_cast<std::size_t>(month), kwh);
  values.Add(0, kwh);
}

// Every current-hour (akt_) value of the entries of Typ in use (0 .. Pocet - 1) and of SolEn, OkolEn,
// FV_in and KVET_in whose flags (aktivni...) are set to 0; codes, names, factors, Pocet, the flags and the
// use modes stay. Entries past Pocet and records whose flag is not set hold nothing: registration starts
// each entry from a cleared record, and a booking into a produced-energy record sets its flag first.
void ResetCurrentHourValues(Zone_EnergyCarriers& carriers);

// A source's carrier: code (5 grid electricity, 13 named by the user), the name a new entry gets, and
// the factors fNPE [-] and fCO2 [kg/kWh] a new entry gets.
struct CarrierIdentity {
  uint8_t code = 0;
  std::string_view name;  // for code 13 also the name matched (trimmed of blanks and control characters)
  float fNPE = 0;
  float fCO2 = 0;
};

// The entry of Typ for the carrier: the last entry in use with the same code (and, for code 13 with
// `compare_names`, the same trimmed name, case-sensitive); none: a new entry at Pocet with the
// identity's code, trimmed name and factors. An existing entry keeps its name and factors.
// A 42nd entry cannot be held: FatalError naming the zone, the entries stay as they were.
[[nodiscard]] int RegisterCarrier(Zone_EnergyCarriers& carriers, int zone, const CarrierIdentity& carrier,
                                  bool compare_names);

// Grid electricity: its entry, or a new one named `name` with the edition's factors (2.6 or 2.1, 0.86).
[[nodiscard]] int RegisterGridElectricity(Zone_EnergyCarriers& carriers, int zone, std::string_view name,
                                          common::FactorEdition edition);

}  // namespace calc
