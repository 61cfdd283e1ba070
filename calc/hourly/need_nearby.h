// need_nearby.h: whether heating, cooling or hot water is needed near a given hour of a zone: the
// nearest hour with a positive value at or before it and the nearest at or after it (each searched
// at most 24 hours away, across the turn of the year) lie less than 25 hours apart. Read from the
// zone's hourly file: the needs from the result block of the building variant, hot water from the input
// block. Hour 8760 is treated as hour 1, as the result getters do.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calc/model/hourly_file_access.h"

namespace calc {

// Start row of the result block of variant 1, 2 or 3; 0 for any other value. Inline: every result
// cell of the delivered-energy pass asks for it.
[[nodiscard]] inline int ResultBlockStartOfVariant(uint8_t variant) {
  switch (variant) {
    case 1: return kEvaluatedBlockStart;
    case 2: return kReferenceBlockStart;
    case 3: return kSecondReferenceBlockStart;
    default: return 0;
  }
}

[[nodiscard]] bool HeatingNeedNearby(const HourlyFiles& f, uint8_t variant, int zone, int day, int hour);
[[nodiscard]] bool CoolingNeedNearby(const HourlyFiles& f, uint8_t variant, int zone, int day, int hour);
[[nodiscard]] bool HotWaterUseNearby(const HourlyFiles& f, int zone, int day, int hour);

// The answers of hours 1..24 of a day (hour n at [n - 1]), as the searches above give them, taken
// together from the zone's memo; nullopt where a cell of the column is not a number (the hours then
// search one by one, to stop the run where the search meets that cell).
using DayNearby = std::array<bool, 24>;
[[nodiscard]] std::optional<DayNearby> HeatingNeedNearbyOfDay(const HourlyFiles& f, uint8_t variant, int zone, int day);
[[nodiscard]] std::optional<DayNearby> CoolingNeedNearbyOfDay(const HourlyFiles& f, uint8_t variant, int zone, int day);
[[nodiscard]] std::optional<DayNearby> HotWaterUseNearbyOfDay(const HourlyFiles& f, int zone, int day);

}  // namespace calc
