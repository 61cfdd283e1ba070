// unheated_space_use_record.h: UnheatedSpaceUseRecord, the energy uses of one unheated space (its
// lighting, forced ventilation and other electricity) in the task-wide file base + "DT4" (4,615 bytes
// per space). A record stands for a space by its position and name only; it names no zone.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/records/record.h"

namespace common::records {

struct UnheatedSpaceUseRecordLayout {
  static constexpr std::string_view kName = "UnheatedSpaceUseRecord";
  static constexpr std::string_view kFileSuffix = "DT4";
  static constexpr std::size_t kLength = 4615;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),                     // "v2022"; "2020" marks the older layout
      text("SpaceName", 10, 150),                    // stored trimmed
      i16("Reserved160", 160),                       // unnamed; written as 0, never read
      i16("LightingPowerKnown", 162),                // 1 known, 0 unknown
      f32("LightingPower", 164),                     // installed lighting power [W]
      i16("Reserved168", 168),                       // unnamed; written as 9, never read
      f32("DaylightHours", 170),                     // lighting time in daylight [h/year]
      f32("NightHours", 174),                        // lighting time at night [h/year]
      f32("DaylightFactor", 178),                    // daylight dependency factor
      f32("ControlFactor", 182),                     // occupancy control factor
      f32("AbsenceFactor", 186),                     // share of time without persons
      f32("RequiredIlluminance", 190),               // [lx]
      i16("ConsumptionDistribution", 194),           // 0 evenly, 1 per ČSN 730331-1, 2 by month length
      f32("FloorSurface", 196),                      // [m2]
      i16("EmergencyLighting", 200),                 // 1 emergency lighting or automatic control
      f32("EmergencySpecificElectricity", 202),      // [kWh/(m2.year)]
      f32("SpecificLightingElectricity", 206),       // assumed for lighting [kWh/(m2.year)]
      f32("FloorSurfaceOverall", 210),               // from overall internal dimensions [m2]
      f32("VentilationTimeShare", 214),              // [%]; above 0: force-ventilated
      f32("NominalSupplyFlow", 218),                 // [m3/h]
      f32("NominalExhaustFlow", 222),                // [m3/h]
      f32("AverageSupplyFlow", 226),                 // [m3/h]
      f32("AverageExhaustFlow", 230),                // [m3/h]
      text("DeviceTypeName", 234, 75),               // ventilation equipment type (DT5); blank: none
      // Copies of the named equipment type, refreshed by the equipment-type page:
      u8("DeviceKind", 309),                         // see VentilationDeviceKind
      f32("SpecificFanPower", 310),                  // [W.s/m3]
      u8("FixedWeightingFactor", 314),               // 1 ControlWeightingFactor given
      u8("ControlSystemKind", 315),                  // selects the part-load curve
      f32("PartLoadCoefficients", 316, 8),
      f32("ControlWeightingFactor", 348),
      u8("EnergyCarrier", 352),                      // carrier code; 13 = own carrier below
      text("OwnCarrierName", 353, 50),               // stored trimmed
      f32("PrimaryEnergyFactor", 403),
      f32("Co2Factor", 407),
      f32("OtherElectricity", 411),                  // [MJ/year]
      f32("IncludeInCalculation", 415),              // check box held as a Single: 1.0 or 0.0
      bytes("Reserved", 419, 1196),                  // 299 Singles, carried as read
      text("ReservedTexts", 1615, 150, 20),          // carried as read
  };
};

using UnheatedSpaceUseRecord = Record<UnheatedSpaceUseRecordLayout>;

inline constexpr std::string_view kUnheatedSpaceUseVersionTag = "v2022";

// `DeviceKind` (a Byte copied from the equipment type).
enum class VentilationDeviceKind : uint8_t {
  ExhaustFan = 0,         // one fan for negative-pressure ventilation
  SupplyUnit = 1,         // supply unit with one fan
  ExhaustUnit = 2,        // exhaust unit with one fan
  SupplyExhaustUnit = 3,  // supply and exhaust unit with two fans
};

// The record of a new, blank form.
[[nodiscard]] UnheatedSpaceUseRecord new_unheated_space_use_record();

// Whether the calculation counts the record: `IncludeInCalculation` rounded to the nearest integer
// (halves to even) is 1.
[[nodiscard]] bool is_included_in_calculation(const UnheatedSpaceUseRecord& r);

// A record of the older layout (trimmed tag "2020"): the page shows it as included whatever it holds.
[[nodiscard]] bool has_older_layout(const UnheatedSpaceUseRecord& r);

// Whether an included record holds energy-use data for the calculation (ventilation time, other
// electricity, lighting inputs or floor areas). The file holds data when any record does.
[[nodiscard]] bool has_energy_use_data(const UnheatedSpaceUseRecord& r);

// Whether the calculation takes ventilation from the record: force-ventilated, a device named, and
// the nominal and average flows of the supply or of the exhaust both above 0.
[[nodiscard]] bool contributes_ventilation(const UnheatedSpaceUseRecord& r);

// The first ventilation rule a force-ventilated record breaks; None for a record that is not
// force-ventilated. FlowsDoNotFitDevice also stops the calculation.
enum class VentilationFault { None, NoDevice, AverageAboveNominal, FlowsDoNotFitDevice };
[[nodiscard]] VentilationFault check_ventilation(const UnheatedSpaceUseRecord& r);

}  // namespace common::records
