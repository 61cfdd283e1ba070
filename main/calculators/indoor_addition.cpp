/*
 * Turns two list positions into a temperature addition by constant table lookup, with range checks
 * first so that an index outside a table never reaches it.
 */
#include "main/calculators/indoor_addition.h"

namespace calculators {
namespace {

constexpr float kCzech[kCzechBuildingRows][kCzechHeatingRows] = {{2, 1, 3}, {1, 0.5f, 1.5f}, {0.6f, 0.3f, 0.9f},
                                                                 {0, 0, 0}, {1, 0.5f, 1.5f}, {2, 1, 3}};
constexpr float kSlovakBuilding1[kSlovakHeatingRows] = {-1, 0, 1, 1, 2, 2};

}  // namespace

std::optional<float> IndoorTemperatureAddition(AdditionTable table, int building, int heating) {
  if (table == AdditionTable::Czech) {
    if (building < 0 || building >= kCzechBuildingRows) return std::nullopt;
    // Heating -1 or 7 falls back to column 2, so building 0 then gives 3.
    const int column = heating >= 0 && heating < kCzechHeatingRows ? heating : kCzechHeatingRows - 1;
    return kCzech[building][column];
  }
  if (building == 0) return 0.0f;
  if (building != 1) return std::nullopt;
  // The fallback 2 equals the last two entries, so positions -1 and 5 agree.
  return heating >= 0 && heating < kSlovakHeatingRows ? kSlovakBuilding1[heating] : 2.0f;
}

}  // namespace calculators
