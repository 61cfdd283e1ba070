// equipment_lookup.h: look-ups of a technical equipment type in the task's equipment file (base + "DT5")
// by its name, for the source loaders and for the protocol and XML writers, which need values the zone
// record does not carry. Every look-up scans the whole file afresh and keeps nothing open. A missing
// file gives the defaults (zeros, not found) without a message; a file that cannot be read stops the run
// with the input-data message.
#pragma once

#include <array>
#include <string>

#include "calc/model/system_records.h"

namespace calc {

// The performance curve of a heat pump at its six curve points (outdoor -15, -7, -2, 2, 7, 15 degC).
struct HeatPumpCurve {
  bool found = false;             // a record of that name has the curve flag set
  std::array<float, 6> cop{};     // coefficient of performance
  std::array<float, 6> output{};  // heat output [kW]
};

// The heating curve (heating true) or the hot-water curve of the type of that name; the last record of
// that name with the curve flag (within 0.001 of 1) wins, a record without the flag changes nothing.
[[nodiscard]] HeatPumpCurve FindHeatPumpCurve(const std::string& task_prefix, const std::string& name, bool heating);

// Nominal heat output [kW] for heating (heating true) or hot water; the last record of that name wins.
[[nodiscard]] float DT5SourceValue2(const std::string& task_prefix, const std::string& name, bool heating);
// Nominal cooling output [kW]; the last record of that name wins.
[[nodiscard]] float DT5SourceValue(const std::string& task_prefix, const std::string& name);

// The heat source of that name that drives a heat-driven cold source; the first record of that name is
// used. An empty name reads no file. A source whose efficiency (or COP, or cogeneration efficiencies)
// is not above 0 stops the run (FatalError) with the heat-source message.
[[nodiscard]] ZdrojTeplaProChlazeni FindHeatSourceData(const std::string& task_prefix, const std::string& name);

// The rated heating COP (620) and the rated cooling factor (624) that only records newer than the
// "2020" and "2020.4" versions carry; 0 for older records. The last record of that name wins.
[[nodiscard]] float DT5ValueByName(const std::string& task_prefix, const std::string& name);
[[nodiscard]] float DT5ValueByName2(const std::string& task_prefix, const std::string& name);

}  // namespace calc
