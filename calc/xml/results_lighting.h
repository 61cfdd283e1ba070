// results_lighting.h: the Lighting section of the technical systems in the results file: one entry per
// lit space, every included zone (ID "OS" + zone number) and then every counted unheated space with
// lighting energy (ID "ON" + its record number in the task's unheated-space use file), with the
// annual lighting energy and the factors of the lighting calculation; NumberOfZones closes it.
#pragma once

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"

namespace calc {

// Appends Lighting below `hvac`. False when the document refused an element. An
// unheated-space use file that exists but cannot be read throws FatalError with the input-data message.
[[nodiscard]] bool WriteLightingSection(platform::xml::Node hvac, const RunContext& rc, char decimal_separator);

// The largest required illuminance of an included zone over the hours of the year [lx], from its
// hourly file.
[[nodiscard]] float ZoneMaxRequiredIlluminance(const HourlyFiles& files, int zone);

}  // namespace calc
