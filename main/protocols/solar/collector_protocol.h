// collector_protocol.h: the hourly protocol of the task's solar thermal collectors: stem +
// "_HodinovyVypocetSK.out" (RTF: task, climate data with its charts, every collector system of every
// zone with its data, charts and month table, the production of the building) and the result table
// stem + "_HodinovyVypocetSK.csv" with the hour rows of every system.
#pragma once

#include <string>

#include "main/protocols/solar/solar_protocol_run.h"
#include "platform/host/host.h"

namespace solar {

// Directly entered zones (with a monthly value above 0) plus the usable collector systems of the
// active zones; 0 when base + "DT2" is missing or of the wrong length.
[[nodiscard]] int CountCollectorSystems(vbf::Host& host, const std::string& task_base);

[[nodiscard]] SolarProtocolOutcome WriteCollectorHourlyProtocol(const SolarProtocolRun& run);

}  // namespace solar
