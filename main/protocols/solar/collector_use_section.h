// collector_use_section.h: the last section of the solar collector protocol: how the heat of the
// collectors is used in the building as the calculation computed it (produced, stored, not used and
// used heat of the evaluated building), with charts, a monthly balance against the protocol's own
// production and the year's figures (a note under the year where the months do not make it).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "main/protocols/solar/solar_protocol_run.h"
#include "main/protocols/solar/solar_task_files.h"

namespace solar {

// `listed` says which zones the protocol lists as collector zones (their use is told, and the last of
// them names the hourly file the balance falls back on); `production` is the monthly heat the protocol
// summed [kWh]. Without the calculation's hourly results the section ends after the use of the zones,
// with no chart or balance of numbers it does not have.
void WriteCollectorUseSection(protocols::ProtocolText& text, const SolarProtocolRun& run,
                              const std::vector<ActiveZone>& zones, int zone_count,
                              const std::function<bool(const common::records::ZoneRecord&)>& listed,
                              const std::array<float, 12>& production);

}  // namespace solar
