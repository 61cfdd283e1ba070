// results_carriers.h: the energy carriers of the evaluated building in the results file, written only in
// the full calculation: each carrier with its factors, delivered energy by purpose and month, primary
// energy and CO2 (EnergyCarriers), the building's non-renewable primary energy by purpose
// (PrimaryEnergy) and its CO2 emissions by purpose (CO2_Emissions). Energies in MWh, emissions in t,
// the specific values per m2 of the energy reference area and of the net floor area.
//
// A carrier without delivered energy has no factors of its own to show: the export records give those
// of exported electricity, and any other name the default factors of its carrier.
#pragma once

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Name of the carrier of photovoltaic electricity produced for export.
inline constexpr const char* kPvProducedForExportName = "výroba elektřiny export. z FV";

struct CarrierFactorPair {
  float PrimaryEnergy = 0;  // kWh/kWh
  float CO2 = 0;            // kg/kWh
};

// The factors shown for carrier r of the building (0 <= r <= PocetEN): from its own energies when it
// delivered energy, else by its name (compared trimmed and without regard to case) in the edition.
[[nodiscard]] CarrierFactorPair ShownCarrierFactors(const Building& building, int r, const CarrierData& carriers,
                                                    common::FactorEdition edition);

// Appends EnergyCarriers, PrimaryEnergy and CO2_Emissions, in this order, below evl_building. False
// when the document refuses an element.
[[nodiscard]] bool WriteCarrierResults(platform::xml::Node evl_building, const RunContext& rc,
                                       char decimal_separator);

}  // namespace calc
