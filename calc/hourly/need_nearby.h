// need_nearby.h: whether heating, cooling or hot water is needed near a given hour of a zone: the
// nearest hour with a positive value at or before it and the nearest at or after it (each searched
// at most 24 hours away, across the turn of the year) lie less than 25 hours apart. Read from the
// zone's hourly file: the needs from the result block of the building variant, hot water from the input
// block. Hour 8760 is treated as hour 1, as the result getters do.
#pragma once

#include <cstdint>

#include "calc/model/hourly_file_access.h"

namespace calc {

// Start row of the result block of variant 1, 2 or 3; 0 for any other value.
[[nodiscard]] int ResultBlockStartOfVariant(uint8_t variant);

[[nodiscard]] bool HeatingNeedNearby(const HourlyFiles& f, uint8_t variant, int zone, int day, int hour);
[[nodiscard]] bool CoolingNeedNearby(const HourlyFiles& f, uint8_t variant, int zone, int day, int hour);
[[nodiscard]] bool HotWaterUseNearby(const HourlyFiles& f, int zone, int day, int hour);

}  // namespace calc
