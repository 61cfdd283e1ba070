// collector_systems.h: the heat of a zone's solar thermal collector systems in one hour of the evaluated
// building: the production of the collector records (irradiance on the plane by part, incidence-angle
// modifiers, steady-state collector equation), the loss of the solar distribution pipes, the hot-water
// demand the collectors may cover, and the auxiliary electricity by the system's run fraction.
#pragma once

#include <array>
#include <span>

#include "calc/energy/solar_plane_hour.h"
#include "common/records/collector_system_record.h"

namespace calc {

// Heat [Wh] of one collector system (all its N collectors) in the hour; 0 for a non-positive plane
// irradiance or a negative useful gain.
[[nodiscard]] double CollectorSystemHourOutput(const common::records::CollectorSystemRecord& system,
                                               const SolarSystemHour& hour);
// The sum over the zone's collector systems [Wh].
[[nodiscard]] double CollectorSystemsHourOutput(std::span<const common::records::CollectorSystemRecord> systems,
                                                const SolarSystemHour& hour);

// Hot water of the zone in the hour, as far as the collectors may cover it.
struct HotWaterHour {
  float cold_water = 10;  // [°C], zone record offset 1200
  float hot_water = 55;   // [°C], offset 1204
  float volume = 0;       // drawn volume [m³/h]
  float extra_mj = 0;     // additional hot-water need [MJ]
  int systems = 1;        // hot-water systems 1..3
  bool common_distribution = false;         // one distribution entered as system 1
  std::array<float, 3> shares{100, 0, 0};   // share of each system [%]
  std::array<float, 3> pipe_length{};       // [m]
  std::array<float, 3> pipe_loss{};         // [Wh/(m·d)]
  std::array<float, 3> regained{};          // heat regained from waste water [%]
  int tanks = 0;                            // 0..5
  std::array<float, 5> tank_volume{};       // [l]
  std::array<float, 5> tank_loss{};         // [Wh/(l·d)]
};

// Demand D [Wh] the collectors may cover: drawn heat less regained heat, plus distribution and tank
// losses (when water is drawn), plus the additional need (always).
[[nodiscard]] double CollectorHotWaterDemand(const HotWaterHour& w);

// The collector system of the zone record.
struct CollectorZoneSystem {
  float pipe_length = 0;       // solar distribution [m], offset 21991
  float pipe_loss = 0;         // [Wh/(m·d)], offset 21995
  float auxiliary_power = 0;   // [W], offset 21978
  int control_code = 0;        // offset 21982: 1 → 0.83, 2 → 0.54, other → 1
  int use_code = 1;            // offset 21999: 0 DHW+heating, 1 DHW, 2 DHW+cooling, 3 all three
  std::array<float, 12> monthly_limit{};  // max share of the hot-water demand [%], offset 22000
};

// The four results of the hour [Wh]: production, heat left for use, distribution loss, auxiliary energy.
struct CollectorHour {
  double production = 0;  // Qp
  double useful = 0;      // Qu = max(0, Qp − Ql)
  double pipe_loss = 0;   // Ql
  double auxiliary = 0;   // Qa
};

// Results from the production of the hour, the hot-water demand and the zone's heating and cooling
// needs of the hour (evaluated-building result columns 11 and 12). A use code outside 0..3 is taken as
// hot water only.
[[nodiscard]] CollectorHour CollectorHourResults(double production, double demand, int month,
                                                 const CollectorZoneSystem& system, float heating_need,
                                                 float cooling_need);

}  // namespace calc
