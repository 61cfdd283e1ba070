// pool_needs.h: the monthly energy that heating the water of an indoor pool needs: evaporation and
// convection from the surface in and outside the operating hours, the loss through the walls and the
// bottom (only with both thermal resistances given) and the heating of the fresh water.
#pragma once

#include <array>

namespace zonedialogs {

struct PoolInput {
  float area = 0, wallArea = 0;                  // A, Aw [m2]
  float wallResistance = 0, bottomResistance = 0;  // Rw, Rb [m2K/W]
  float wallOutside = 0, bottomOutside = 0;      // tws, tbs [°C]
  float waterInUse = 0, waterIdle = 0;           // tw_op, tw_off [°C]
  float airInUse = 0, airIdle = 0;               // ta_op, ta_off [°C]
  float hours = 0;                               // tau, daily operating time [h]
  float volume = 0;                              // V, daily fresh water [m3]
  float coldWater = 0;                           // tcw [°C]
  float humidityInUse = 0, humidityIdle = 0;     // phi_op, phi_off [%]
};

// The twelve months' needs [MJ], February of 28 days; a negative month is 0.
[[nodiscard]] std::array<float, 12> MonthlyPoolNeeds(const PoolInput& in);

// The decree's estimate of the daily visitors: A · 1.5 / 5 · 0.2 · tau.
[[nodiscard]] float EstimatedPoolVisitors(float area, float hours);

}  // namespace zonedialogs
