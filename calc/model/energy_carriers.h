// energy_carriers.h: small routines around a zone's list of energy carriers: the reset before a
// building variant, the grid-electricity entry, the entry supplying most of one use in the current
// hour, the default primary-energy and CO2 factors of a carrier named in Czech, and the group names of
// the carrier codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/model/energy_carrier_records.h"
#include "common/carrier_factors.h"

namespace calc {

// Carrier code of electricity from the grid.
inline constexpr uint8_t kGridElectricityCode = 5;

// Everything of the zone's carriers to 0, false or empty, except the usage modes KVET_Vyuziti and FV_Vyuziti.
void ClearZoneEnergyCarriers(Zone_EnergyCarriers& carriers);

// The three export records of a run to their state before a variant: name empty, inactive, factors and
// every sum 0.
void ResetExportRecords(CarrierData& data);

// Electricity of an own producer (PV or cogeneration) used in the zone in month m (0 the year once
// summed): its seven uses, auxiliary energy first.
[[nodiscard]] double ElectricityUsedInZone(const OwnElectricityUse& e, std::size_t m);

// The last entry with code 5, or -1.
[[nodiscard]] int FindGridElectricityCarrier(const Zone_EnergyCarriers& carriers);

// The entry with the largest current-hour value of a use (first of equal maxima; never one of 0 or
// less), or -1.
[[nodiscard]] int LargestCarrier(const Zone_EnergyCarriers& carriers, float EN_standard::*use);
[[nodiscard]] int LargestCarrierLighting(const Zone_EnergyCarriers& c);
[[nodiscard]] int LargestCarrierAuxiliary(const Zone_EnergyCarriers& c);
[[nodiscard]] int LargestCarrierVentilation(const Zone_EnergyCarriers& c);
[[nodiscard]] int LargestCarrierHeating(const Zone_EnergyCarriers& c);
[[nodiscard]] int LargestCarrierHotWater(const Zone_EnergyCarriers& c);
[[nodiscard]] int LargestCarrierCooling(const Zone_EnergyCarriers& c);
[[nodiscard]] int LargestCarrierHumidity(const Zone_EnergyCarriers& c);

// Default factors of a carrier name (non-renewable primary energy [-] of the edition, CO2 [t/MWh]); 0
// for other names. The name is trimmed and only the letters a to z are compared regardless of case.
[[nodiscard]] float PrimaryEnergyFactorByName(std::string_view name, common::FactorEdition edition);
[[nodiscard]] float Co2FactorByName(std::string_view name);

// The register's group name of a carrier code.
[[nodiscard]] std::string CarrierGroupName(uint8_t code);

// The text trimmed, with its letters a to z in capitals and every other character as it is.
[[nodiscard]] std::string UpperAsciiTrimmed(std::string_view text);
// UpperAsciiTrimmed(a) == UpperAsciiTrimmed(b), without making either.
[[nodiscard]] bool SameUpperAsciiTrimmed(std::string_view a, std::string_view b);

}  // namespace calc
