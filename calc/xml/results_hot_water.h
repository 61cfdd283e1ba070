// results_hot_water.h: the HotWaterPreparation section of the technical systems in the results file:
// the distinct hot-water sources of the evaluated building (one device per name, location and
// modified flag, described from its first use, its energies summed over all its uses), then the pseudo
// devices of the solar heat (SK1) and of the waste heat from cooling (OT1) that cover the rest of the
// hot-water need. A source without identifier takes the identifier of the heat source of the same key
// (equipment that both heats and prepares hot water keeps one identifier), else a new "TV<n>"; the
// identifiers are written back into the zone records for the later sections.
#pragma once

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Name of the building's solar thermal system, as a pseudo device and as the collector system.
inline constexpr const char* kSolarThermalSystemName = "Solární termický systém";

// Appends HotWaterPreparation below `hvac`. Must run after the heating section, whose identifiers it
// reuses. False when the document refused an element.
[[nodiscard]] bool WriteHotWaterSection(platform::xml::Node hvac, RunContext& rc, char decimal_separator);

}  // namespace calc
