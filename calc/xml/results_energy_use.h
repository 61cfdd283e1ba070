// results_energy_use.h: the energy sections of the evaluated building in the results file, written only
// in the full calculation: the delivered energy by purpose with its auxiliary energy (EnergyUse), the
// electricity and heat produced by cogeneration, photovoltaics and solar collectors with the factors of
// that electricity (EnergyProduction), and the waste heat available and used (WasteHeatUsage). Series of
// energies are in MWh (the building record's kWh / 1000), each an annual element and twelve months.
#pragma once

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Appends EnergyUse, EnergyProduction and WasteHeatUsage, in this order, below evl_building from the
// evaluated building's record, the export records and the cogeneration figures of rc. False when the
// document refuses an element.
[[nodiscard]] bool WriteEnergyUseResults(platform::xml::Node evl_building, const RunContext& rc,
                                         char decimal_separator);

}  // namespace calc
