// air_transport.h: AirTransportAndAuxiliaryEnergy, the electricity of a zone's fans and auxiliary
// devices in one hour: the fans of up to three forced-ventilation devices (specific fan power × air flow,
// with the part-load factor of their control), the fans that move the extra air of warm-air heating and
// of cold-air cooling, and the auxiliaries of the systems (auxiliary_energy.h). Books the hour into the
// zone and its air-handling devices and writes the result columns 32 to 35.
//
// A fan's energy in the hour is SFP [W/(m³/s)] × flow [m³/h] / 3600 [Wh].
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/energy/auxiliary_energy.h"
#include "calc/energy/daily_loop.h"
#include "calc/model/input_file_checks.h"

namespace calc {

inline constexpr int kVentilationColumn = 32;
inline constexpr int kWarmAirColumn = 33;
inline constexpr int kColdAirColumn = 34;
inline constexpr int kAuxiliaryColumn = 35;
inline constexpr const char* kVentilationCaption = "Energy use for forced ventilation [Wh]";
inline constexpr const char* kWarmAirCaption = "Energy use for warm air transport [Wh]";
inline constexpr const char* kColdAirCaption = "Energy use for cold air transport [Wh]";
inline constexpr const char* kAuxiliaryCaption = "Energy use for auxiliary devices [Wh]";

// Specific fan power [W/(m³/s)] and fan part-load factor of the reference variants.
inline constexpr float kReferenceFanPower = 1500.0f;
inline constexpr float kReferencePartLoad = 0.7f;

// The zone-hour's fans and auxiliaries [Wh]: forced ventilation F, warm-air transport Wwa, cold-air
// transport Wca and all auxiliary devices A (which include Wwa and Wca, not F). `collector_heat` is the
// collectors' usable heat of the hour and `collector_auxiliary` their auxiliary energy. An air-handling
// device whose kind contradicts its air flows stops the run (FatalError with the zone's message).
[[nodiscard]] AirTransportCall AirTransportAndAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                              const ZoneRecord& record, float collector_heat,
                                                              float collector_auxiliary);

// What the hour asks of the zone record: the names, trimmed, of the three forced-ventilation devices and
// of the units of warm-air heating and cold-air cooling, and the auxiliaries' fields. The same for every
// hour of a pass, so a pass reads them once and hands them to the overload below (decoding them took a
// noticeable share of the hour).
struct AirTransportRecord {
  std::array<std::string, 3> devices;
  std::string warm_air_unit, cold_air_unit;
  // For each record device the zone's device that stands for it (the zone keeps only the devices in use,
  // in record order), -1 for a device not in use: the same for the pass, and telling it decodes the
  // record's names.
  std::array<int, 3> zone_devices{-1, -1, -1};
  // The equipment file's monthly fan powers of the devices, then of the warm-air and the cold-air unit,
  // looked up on first use: the run changes no name and no fan power there, and the zone-hours of the
  // pass would otherwise search the file for them every hour.
  mutable std::array<std::optional<VentilationSourceData>, 5> monthly_fan_powers;
  AuxiliaryRecord auxiliary;
};
[[nodiscard]] AirTransportRecord AirTransportRecordOf(const ZoneRecord& record);
[[nodiscard]] AirTransportCall AirTransportAndAuxiliaryEnergy(DeliveredEnergyRun& run, const DeliveredZoneHour& at,
                                                              const ZoneRecord& record, const AirTransportRecord& names,
                                                              float collector_heat, float collector_auxiliary);

}  // namespace calc
