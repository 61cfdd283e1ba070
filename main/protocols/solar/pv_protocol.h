// pv_protocol.h: the hourly protocol of the task's photovoltaic systems: stem + "_HodinovyVypocetFV.out"
// (RTF: task, climate data with its charts, every system of every zone with its data, hourly and daily
// production charts and month table, the production of the building and its installed peak power) and
// the result table stem + "_HodinovyVypocetFV.csv" with the hour rows of every system. Both are written
// under working names and renamed when complete.
#pragma once

#include <string>

#include "main/protocols/solar/solar_protocol_run.h"
#include "platform/host/host.h"

namespace solar {

// Directly entered zones (with a monthly value above 0) plus the usable systems of the systems files of
// the active zones; 0 when base + "DT2" is missing or of the wrong length.
[[nodiscard]] int CountPvSystems(vbf::Host& host, const std::string& task_base);

[[nodiscard]] SolarProtocolOutcome WritePvHourlyProtocol(const SolarProtocolRun& run);

}  // namespace solar
