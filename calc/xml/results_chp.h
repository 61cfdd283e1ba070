// results_chp.h: the CombinedHeatPower section of the technical systems in the results file: the
// cogeneration units of the evaluated building, wherever the zones use them (heat source, hot-water
// source, heat source of an absorption cooling source), one device per name, location and modified
// flag, with the fuel used and the heat and electricity produced and used. It reads the identifiers
// that the heating and hot-water sections gave and changes no record.
#pragma once

#include <string>
#include <vector>

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Appends CombinedHeatPower below `hvac`. Must run after the heating and
// hot-water sections. False when the document refused an element.
[[nodiscard]] bool WriteCogenerationXml(platform::xml::Node hvac, const RunContext& rc, char decimal_separator);

// One use of a cogeneration unit in an included zone of the evaluated building: the carrier of its fuel
// (named as in the device list) and the fuel behind its electricity [kWh/year].
struct CogenerationFuelUse {
  std::string carrier;
  float electricity_fuel = 0;
};

[[nodiscard]] std::vector<CogenerationFuelUse> CogenerationFuelUses(const RunContext& rc);

}  // namespace calc
