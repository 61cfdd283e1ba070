// carrier_tables.h: the energy carriers of the building in the calculation protocol and in the building
// record that the results file reads. The carrier list holds each distinct name of the standard carriers
// of the included zones once (compared trimmed and without regard to case, in the order of first
// appearance: zones ascending, entries in order), with the factors of that first appearance; at most 48.
//
// For every variant the tables are summed the same way: the delivered energy (13 values), primary
// energy and CO2 of each carrier, in total and by use, and the building's primary energy and CO2 by use,
// from the zones' carriers (heating and hot water, lighting and auxiliary energy, cooling and
// ventilation, humidity treatment) and the lighting, auxiliary and ventilation energy of the unheated
// spaces whose carrier matches. The rule is specified for the second reference building; the carrier
// tables of the evaluated building (variant 1) and of the reference building (variant 2) follow that
// rule by assumption. Only the second reference building also reduces its total primary energy by the
// zones' class values; that step belongs to its carrier summary, not here.
#pragma once

#include <string>
#include <vector>

#include "calc/model/run_context.h"

namespace calc {

inline constexpr int kMaxListedCarriers = 48;

// Where a listed carrier's sums come from: the zones' standard carriers of its name, the heat their heat
// pumps take from the surroundings or their collectors from the sun, the photovoltaic or cogeneration
// electricity the zones use themselves, or the electricity sent to the network.
enum class CarrierSource { kStandard, kAmbientHeat, kSolarHeat, kPvUsed, kChpUsed, kPvExport, kChpExport };

struct ListedCarrier {
  std::string Name;  // trimmed, as first met
  float fNPE = 0;    // non-renewable primary energy factor
  float fCO2 = 0;    // CO2 factor [kg/kWh]
  CarrierSource Source = CarrierSource::kStandard;
};

// The building's carrier list, at most kMaxListedCarriers entries.
[[nodiscard]] std::vector<ListedCarrier> CollectCarrierList(const RunContext& rc);

// The evaluated building's list: the standard carriers, then the ambient and the solar heat its heat
// pumps and collectors supply (factors 0), then the electricity its own panels and cogeneration units
// supply to its uses (each when there is any), then the exported electricity of each
// active export record, credited with its (negative) factors. The building's primary energy is thus
// the same as the sum of the zones' hourly primary energy, which counts the same parts.
[[nodiscard]] std::vector<ListedCarrier> CollectEvaluatedCarrierList(const RunContext& rc);

// The primary energy of the exported electricity the evaluated building's list credits [kWh, <= 0].
[[nodiscard]] float ExportedElectricityPrimaryEnergy(const CarrierData& carriers);

// Fills PocetEN, NameEN and the per-carrier and per-use tables of the building record from the list
// (entries beyond PocetEN untouched). CelkPrimEnergie and RedukceNPE are not touched.
// with_generators: the evaluated building's generators burn fuel of their own carriers.
void SummarizeCarrierTables(const RunContext& rc, const std::vector<ListedCarrier>& carriers, Building& building,
                            bool with_generators);

// Sum of the carriers' non-renewable primary energy [kWh], carriers 0 .. PocetEN.
[[nodiscard]] float CarrierPrimaryEnergy(const Building& building);

// Primary energy [kWh] after a reduction given in percent.
[[nodiscard]] float ReducedPrimaryEnergy(float primary_energy, float reduction_percent);

// Sums the tables into the variant's building record and, for variants 1 and 2, sets the building's
// total non-renewable primary energy (the carriers' sum, reduced by the building's RedukceNPE: 0 for
// the evaluated building, ReferenceBuildingReduction for the reference building) and writes the carrier tables of the protocol: per
// carrier its name, factors, annual delivered energy, primary energy and CO2, and the totals. Variant 3
// fills the tables only (it has no protocol; its total is reduced by its own carrier summary).
void WriteCarrierTables(RunContext& rc, int variant);

}  // namespace calc
