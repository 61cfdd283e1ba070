// auxiliary_energy.h: the auxiliary electricity of one zone-hour that does not move air: the pumps,
// controls and emission auxiliaries of the heating, cooling and hot-water systems (with their share of
// the solar collector system's auxiliary energy) and the auxiliaries of humidification and
// dehumidification. Powers in W count as Wh per hour of operation; shares in %.
#pragma once

#include <array>
#include <cstdint>

#include "calc/energy/daily_loop_cells.h"
#include "common/records/zone_record.h"

namespace calc {

// Pump power counted in the hour [W] for entered power P [W] and pump control code c. The evaluated
// building (variant 1) applies the control factor of the code (0.83, 0.54 or 1); the reference
// variants take the uncontrolled power back from codes 4 (P / 0.83) and 5 (P / 0.54), P for every
// other code, and count it with the reference control factor 0.54.
[[nodiscard]] float PumpPowerOfHour(int variant, float power, int control_code);

// The collector system's auxiliary energy [Wh] and the usable collector heat of the hour [Wh].
struct CollectorAuxiliary {
  float useful_heat = 0;  // Qsc
  float auxiliary = 0;    // Wsc
};

// The zone record's fields the auxiliary energies take, the same for every hour of a pass (read once
// per pass: reading them from the record took a noticeable share of the zone-hour). Systems 1..3 as
// stored (count minus 1) turned into counts.
struct AuxiliaryRecord {
  int heating_systems = 1;
  std::array<float, 3> heating_pump{}, heating_other{}, heating_control{};
  std::array<uint8_t, 3> heating_pump_code{};
  int cooling_systems = 1;
  std::array<float, 3> cooling_pump{}, cooling_recooling_pump{}, cooling_other{}, cooling_control{};
  std::array<uint8_t, 3> cooling_pump_code{};
  float hot_water_temperature = 0, cold_water_temperature = 0;
  int hot_water_systems = 1;
  std::array<float, 3> hot_water_running{}, hot_water_pump{}, hot_water_control{};
  std::array<uint8_t, 3> hot_water_pump_code{};
  uint8_t humidification = 0, dehumidification = 0;
  float humidification_control = 0, dehumidification_control = 0;
};
[[nodiscard]] AuxiliaryRecord AuxiliaryRecordOf(const common::records::ZoneRecord& record);

// Heating auxiliaries Ah [Wh]: pumps, controls and emission auxiliaries of every heating system by its
// hourly share, in hours with a heating need or within a gap between such hours, plus the collector
// auxiliary energy in proportion to the collector heat used for heating.
[[nodiscard]] float HeatingAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                           const AuxiliaryRecord& record, CollectorAuxiliary collector);

// Cooling auxiliaries Ac [Wh]: the same for the cooling systems, with their recooling pumps.
[[nodiscard]] float CoolingAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                           const AuxiliaryRecord& record, CollectorAuxiliary collector);

// Hot-water auxiliaries Aw [Wh] in an hour with a hot-water need: pumps by their running share and
// controls of every system by its hourly share, and the whole collector auxiliary energy when the
// collectors gave usable heat.
[[nodiscard]] float HotWaterAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                            const AuxiliaryRecord& record, CollectorAuxiliary collector);

// Humidity-treatment auxiliaries Arh [Wh]: each treatment's auxiliary power in an hour with its need.
[[nodiscard]] float HumidityAuxiliaryEnergy(const Zone& zone, const AuxiliaryRecord& record);

}  // namespace calc
