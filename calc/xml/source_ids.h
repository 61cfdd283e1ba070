// source_ids.h: the identifiers by which the XML results files refer to heat sources: "ZT" + number
// for heating sources, "TV" + number for hot-water sources. A source that reaches the writer without
// one gets the next number on the first request and keeps it for the rest of the run (stored in
// rc.Zones; nothing goes back to the task files). Sources are searched in the heated zones (included,
// heated) and, for hot water, in the included zones with a hot-water need, zones in order and sources
// in order; names are compared trimmed and exactly.
#pragma once

#include <cstdint>
#include <string>

#include "calc/model/run_context.h"

namespace calc {

// A zone whose hot-water sources the hot-water section lists: included, with a hot-water need or
// circulation losses.
[[nodiscard]] bool IsHotWaterListedZone(const Zone& zone);

// The number of the last heating source (in search order, not the largest) whose identifier is "ZT" +
// a number; 0 when none. An identifier whose rest is not a number is passed over.
[[nodiscard]] int LastHeatingSourceNumber(const RunContext& rc);
// The same over the hot-water sources and "TV".
[[nodiscard]] int LastHotWaterSourceNumber(const RunContext& rc);
// The same over the sources that the hot-water section lists, which include those of zones with
// circulation losses but no need: the numbers it gives out must follow every number it gave before, or
// a source of such a zone and a later one would share an identifier.
[[nodiscard]] int LastListedHotWaterSourceNumber(const RunContext& rc);

// The identifier of the first heating source of that name, else of the first hot-water source; a
// source without one is given the next number first. Empty when no source has the name.
[[nodiscard]] std::string SourceIdByName(RunContext& rc, const std::string& name);
// The identifier of the first heating source with the name, location and changed-source flag.
[[nodiscard]] std::string HeatingSourceIdByPlacement(const RunContext& rc, const std::string& name, uint8_t location,
                                                     uint8_t changed);
// The identifier of the first heating source, else hot-water source, with the name and efficiencies
// within 0.01 of the given ones; no identifier is assigned.
[[nodiscard]] std::string SourceIdByEfficiencies(const RunContext& rc, const std::string& name, float efficiency,
                                                 float electricalEfficiency);

}  // namespace calc
