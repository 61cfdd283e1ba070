// hot_water_need.h: the hot-water quantities of one zone-hour before any source is consulted: the
// systems of the zone record (distribution, heat regained from waste water, storage tanks, source
// slots), the heat drawn and the additional need of the hour, the checks of the hourly shares, the
// hourly tank loss, and per system the heat its sources must deliver with the mean distribution
// efficiency. Energies in Wh, temperatures in °C, shares in %.
#pragma once

#include <array>
#include <string>

#include "common/records/zone_record.h"

namespace calc {

// The hot-water part of a prepared zone record; names trimmed.
struct HotWaterSystemsData {
  float cold_water = 0;  // [°C]
  float hot_water = 0;   // [°C]
  int systems = 1;       // 1..3
  bool common_distribution = false;  // entered as system 1, split by the systems' shares
  std::array<float, 3> pipe_length{};  // [m]
  std::array<float, 3> pipe_loss{};    // [Wh/(m·d)]
  std::array<float, 3> regained{};     // heat regained from waste water [%]
  std::array<std::array<std::string, 3>, 3> slot_name{};  // [system][slot]
  std::array<std::array<uint8_t, 3>, 3> slot_location{};
  std::array<std::array<uint8_t, 3>, 3> slot_changed{};
  int tanks = 0;  // 0..5
  std::array<float, 5> tank_volume{};    // [l]
  std::array<float, 5> tank_loss{};      // [Wh/(l·d)]
  std::array<float, 5> tank_loss_ref{};  // [Wh/(l·d)]
  std::array<std::array<std::string, 9>, 5> tank_source{};
  std::array<std::array<float, 9>, 5> tank_source_share{};  // [%]
  std::array<bool, 5> tank_by_hourly_shares{};  // false: the nine fixed shares cover the loss
};
[[nodiscard]] HotWaterSystemsData ReadHotWaterSystems(const common::records::ZoneRecord& record);

// The hourly shares of the systems and of the slots within them.
struct HotWaterHourShares {
  std::array<float, 3> system{};
  std::array<std::array<float, 3>, 3> slot{};
};

// Heat of the drawn water [Wh]: (hot − cold) × volume [m³] × 1000 kg/m³ × 4180 J/(kg·K) / 3600.
[[nodiscard]] float DrawnWaterHeat(float hot, float cold, float volume_m3);
// The additional need of the hour [Wh] from MJ.
[[nodiscard]] float ExtraNeedHeat(float megajoules);

// FatalError naming the two temperatures when the zone draws water in the year (its yearly volume
// above 0.001 m3) and the hot water is not warmer than the cold.
void CheckWaterTemperatures(const HotWaterSystemsData& data, float yearly_volume_m3, int zone);
// FatalError with the zone's, day's and hour's message unless the system shares add up to 100 ± 0.1.
void CheckSystemShares(const HotWaterHourShares& shares, int systems, int zone, int day, int hour);
// FatalError unless, in every percentage-shared system with a positive share, the slot shares of the
// named slots add up to 100 ± 0.01. `share_types` holds tv_TypPodiluZdroju by the record's system numbers
// (2 = main and auxiliary).
void CheckSourceShares(const HotWaterHourShares& shares, const HotWaterSystemsData& data,
                       const std::array<uint8_t, 3>& share_types, int zone, int day, int hour);

// Hourly loss of tank c [Wh]: its own specific loss in the evaluated building (variant 1); in the
// reference variants the reference loss when it lies in (0, 14), else 5 Wh/(l·d) above 400 l and 7 up
// to 400 l.
[[nodiscard]] float TankLossHour(const HotWaterSystemsData& data, int tank, int variant);

// What system n (0-based) must get in the hour.
struct HotWaterSystemHour {
  float need = 0;        // Qs, the drawn heat's share
  float regained = 0;    // Qr
  float extra = 0;       // Qxs, the additional need's share
  float distribution = 0;  // Qd
  float deliver = 0;     // W = Qs + Qxs + Qd − Qr
  float efficiency = 100;  // η = (Qs + Qxs) × 100 / W [%]
};
inline constexpr float kReferencePipeLoss = 150.0f;  // [Wh/(m·d)]
[[nodiscard]] HotWaterSystemHour HotWaterSystemHourOf(const HotWaterSystemsData& data, int system, float share,
                                            float drawn_heat, float extra_heat, int variant);

}  // namespace calc
