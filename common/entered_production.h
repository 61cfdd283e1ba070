// entered_production.h: whether a zone's photovoltaic or collector production is the one the user
// entered hour by hour into the zone's hourly file (method 1 with some month above 0). The calculation
// module then reads the file's column for it, and the task window checks that column before a launch:
// one test, so the launch never passes over a column that the module will read.
#pragma once

#include "common/hourly_zone_columns.h"
#include "common/records/zone_record.h"

namespace common {

enum class EnteredProduction { Photovoltaics, Collectors };

// The column of the zone's hourly file that holds the entered production [Wh].
[[nodiscard]] constexpr int EnteredProductionColumn(EnteredProduction kind) {
  return kind == EnteredProduction::Photovoltaics ? kPhotovoltaicsEntered : kSolarCollectorsEntered;
}

// Method 1 ("hourly values entered") and some of the months 1..12 above 0.
[[nodiscard]] bool UsesEnteredProduction(const records::ZoneRecord& r, EnteredProduction kind);

}  // namespace common
