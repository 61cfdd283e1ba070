/*
 * Works out the monthly heat a pool needs from rates that stay constant all year. Pressures and
 * losses are computed once in watts, one set for operating hours and one for idle hours; the month
 * loop weights them by hours and days and adds the fresh water.
 */
#include "main/pages/zonedialogs/pool_needs.h"

#include "common/saturation_pressure.h"

namespace zonedialogs {
namespace {

constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Evaporation (0.00016 per m2 and Pa, 2,500,000 J/kg) and convection (10 W/(m2K)) from the surface [W].
float SurfaceLoss(float area, float water_pressure, float air_pressure, float water, float air) {
  // Dividing by 3600 turns the hourly evaporation into watts. Both terms keep their sign, so
  // warmer or more humid air counts as a gain.
  return 0.00016f * area * (water_pressure - air_pressure) * 2500000.0f / 3600.0f + 10.0f * area * (water - air);
}

}  // namespace

std::array<float, 12> MonthlyPoolNeeds(const PoolInput& in) {
  const float pw_op = common::SaturationPressure(in.waterInUse), pw_off = common::SaturationPressure(in.waterIdle);
  const float pa_op = common::SaturationPressure(in.airInUse) * in.humidityInUse / 100.0f;
  const float pa_off = common::SaturationPressure(in.airIdle) * in.humidityIdle / 100.0f;
  const float f_off = SurfaceLoss(in.area, pw_off, pa_off, in.waterIdle, in.airIdle);
  const float f_op = SurfaceLoss(in.area, pw_op, pa_op, in.waterInUse, in.airInUse);
  // Both resistances are divisors below, so one missing value drops the whole loss through walls
  // and bottom.
  const bool walls = in.bottomResistance > 0 && in.wallResistance > 0;
  float h_off = 0, h_op = 0;
  if (walls) {
    h_off = in.area / in.bottomResistance * (in.waterIdle - in.bottomOutside) +
            in.wallArea / in.wallResistance * (in.waterIdle - in.wallOutside);
    h_op = in.area / in.bottomResistance * (in.waterInUse - in.bottomOutside) +
           in.wallArea / in.wallResistance * (in.waterInUse - in.wallOutside);
  }
  std::array<float, 12> months{};
  for (int m = 0; m < 12; ++m) {
    const auto d = static_cast<float>(kDays[m]);
    const float qs = (f_off * (24.0f - in.hours) * d + f_op * d * in.hours) / 1000.0f * 3.6f;
    const float qt = walls ? (h_off * (24.0f - in.hours) * d + h_op * d * in.hours) / 1000.0f * 3.6f : 0.0f;
    // 1 m3 a day warmed by 18 K over 31 days gives about 2332 MJ.
    const float qw = d * in.volume * 1000.0f * 4180.0f * (in.waterInUse - in.coldWater) / 3600000.0f * 3.6f;
    const float total = qt + qs + qw;
    // Only the sum is cut at 0, so a gain in one part first offsets the others.
    months[static_cast<std::size_t>(m)] = total >= 0 ? total : 0.0f;
  }
  return months;
}

float EstimatedPoolVisitors(float area, float hours) { return area * 1.5f / 5.0f * 0.2f * hours; }

}  // namespace zonedialogs
