// sub_zone_record.h: SubZoneRecord, one sub-zone ("dílčí část zóny") of a zone with its geometry, usage
// profile and schedules, in the per-zone file base + "D" + zone number (17,914 bytes per record).
//
// Byte fields (flags, list positions, schedule modes, week and day marks) are one-byte blocks; read
// and write them with byte_value / set_byte_value. Each schedule block is laid out as its own fields,
// named "<Block>.<Member>":
//   Values           13 Singles: [0] the whole year, [1..12] January..December
//   Mode             0 one value, 1 twelve monthly values, 2 hourly profiles, 3 nothing given
//   DayProfiles      72 Singles: element k x 24 + (h - 1), k = 0 working days, 1 Saturday, 2 Sunday
//   Atypical1Used, Atypical1Profile (24 Singles), Atypical1Weeks (52 marks), Atypical1Days (7 marks,
//   Monday first), the same for atypical profile 2, then UsePublicHolidays, UseSchoolHolidays and
//   Atypical1Scope (0 holidays only, 1 also the marked weeks and days).
// Some blocks carry a second 13-value array, an extra byte or trailing arrays; see the comments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/records/record.h"

namespace common::records {

struct SubZoneRecordLayout {
  static constexpr std::string_view kName = "SubZoneRecord";
  static constexpr std::string_view kFileSuffix = "D";
  static constexpr std::size_t kLength = 17914;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),                          // "2022"; "2020" from an older version (see standard_profile_non_residential)
      text("Name", 10, 150),
      text("Comment", 160, 150),
      i16("IncludeInCalculation", 310),                   // 1 = the sub-zone takes part in the calculation
      bytes("SubZoneKind", 312, 1),                       // Byte: 0 residential, 1 other
      bytes("ProfileKind", 313, 1),                       // Byte: 0 standard profile, 1 own profile
      bytes("StandardProfileResidential", 314, 1),        // Byte: position in the page's residential profile list
      bytes("StandardProfileNonResidential", 315, 1),     // Byte: position in the page's other profile list
      text("OwnProfileName", 316, 150),                   // name of a usage profile of the task (DT9)
      f32("Volume", 466),                                 // [m3]
      f32("AirVolumePercent", 470),                       // air volume as a share of the volume [%]
      f32("AirVolume", 474),                              // [m3]
      f32("ReferenceFloorSpace", 478),                    // energy reference area, external dimensions [m2]
      f32("InternalFloorSpace", 482),                     // floor area, internal dimensions [m2]
      f32("FloorSpacePerPerson", 486),                    // [m2 per person]
      bytes("PersonsMode", 490, 1),                       // Byte: 0 persons from occupancy, 1 entered directly
      f32("MaxPersons", 491),
      f32("DwellingUnits", 495),
      f32("DesignInternalTemperature", 499),              // for the requirements on U [°C]
      bytes("HasDaylight", 503, 1),                       // Byte flag
      f32("DaylightFactor", 504),                         // [%]
      bytes("IlluminanceLocked", 508, 1),                 // Byte flag: not changed by the profile
      f32("RequiredIlluminance", 509),                    // [lx]
      bytes("AbsenceFromOccupancy", 513, 1),              // Byte flag: absence factor from occupancy
      f32("AbsenceFactor", 514),
      f32("RoomIndex", 518),
      bytes("SpaceUseInIlluminance", 522, 1),             // Byte flag: area-use factor in the illuminance share
      f32("SpaceUseFactor", 523),
      f32("DaylightDependencyFactor", 527),
      f32("ConstantIlluminanceFactor", 531),
      f32("LightSourceTypeFactor", 535),
      f32("ControlSystemFactor", 539),
      f32("MaintenanceFactor", 543),
      f32("LightSourceEfficacy", 547),                    // [%]
      bytes("UserDecidesLighting", 551, 1),               // Byte flag: lighting energy decided by the user
      bytes("LightingPowerMethod", 552, 1),               // Byte: 0 from lighting type and room index, 1 from known power
      bytes("LightingType", 553, 1),                      // Byte: 0 direct .. 3 indirect, 4 not known
      f32("LightingPower", 554),                          // [W]
      f32("LightingSpecificEnergy", 558),                 // [kWh/(m2.a)]
      f32("LightingSpecificPower", 562),                  // [W/(m2.lx)]
      bytes("HasEmergencyLighting", 566, 1),              // Byte flag: emergency lighting or automatic control
      f32("EmergencyLightingEnergy", 567),                // [kWh/(m2.a)]
      bytes("LightingControl", 571, 1),                   // Byte: 0 by presence, 1 central, 2 common in corridors
      bytes("HotWaterLocked", 572, 1),                    // Byte flag: not changed by the profile
      f32("HotWaterPerUnit", 573),                        // daily use per unit [l/day]
      bytes("HotWaterUnitKind", 577, 1),                  // Byte: 0 person, 1 m2 of internal floor area, 2 other
      f32("HotWaterUnits", 578),                          // units in the sub-zone
      f32("HotWaterReduction", 582),                      // reduction factor of the daily use
      bytes("HotWaterDaysPerWeek", 586, 1),               // Byte: days per week with hot-water use
      f32("HotWaterPerDay", 587),                         // average daily use of the sub-zone [l/day]
      bytes("Heated", 591, 1),                            // Byte flag
      f32("HeatingSetpoint.Values", 592, 13),
      bytes("HeatingSetpoint.Mode", 644, 1),
      f32("HeatingSetpoint.DayProfiles", 645, 72),
      bytes("HeatingSetpoint.Atypical1Used", 933, 1),
      f32("HeatingSetpoint.Atypical1Profile", 934, 24),
      bytes("HeatingSetpoint.Atypical1Weeks", 1030, 52),
      bytes("HeatingSetpoint.Atypical1Days", 1082, 7),
      bytes("HeatingSetpoint.Atypical2Used", 1089, 1),
      f32("HeatingSetpoint.Atypical2Profile", 1090, 24),
      bytes("HeatingSetpoint.Atypical2Weeks", 1186, 52),
      bytes("HeatingSetpoint.Atypical2Days", 1238, 7),
      bytes("HeatingSetpoint.UsePublicHolidays", 1245, 1),
      bytes("HeatingSetpoint.UseSchoolHolidays", 1246, 1),
      bytes("HeatingSetpoint.Atypical1Scope", 1247, 1),
      bytes("Cooled", 1248, 1),                           // Byte flag
      f32("CoolingSetpoint.Values", 1249, 13),
      bytes("CoolingSetpoint.Mode", 1301, 1),
      f32("CoolingSetpoint.DayProfiles", 1302, 72),
      bytes("CoolingSetpoint.Atypical1Used", 1590, 1),
      f32("CoolingSetpoint.Atypical1Profile", 1591, 24),
      bytes("CoolingSetpoint.Atypical1Weeks", 1687, 52),
      bytes("CoolingSetpoint.Atypical1Days", 1739, 7),
      bytes("CoolingSetpoint.Atypical2Used", 1746, 1),
      f32("CoolingSetpoint.Atypical2Profile", 1747, 24),
      bytes("CoolingSetpoint.Atypical2Weeks", 1843, 52),
      bytes("CoolingSetpoint.Atypical2Days", 1895, 7),
      bytes("CoolingSetpoint.UsePublicHolidays", 1902, 1),
      bytes("CoolingSetpoint.UseSchoolHolidays", 1903, 1),
      bytes("CoolingSetpoint.Atypical1Scope", 1904, 1),
      bytes("VentilationType", 1905, 1),                  // Byte: 0 natural, 1 forced/combined, 2 underpressure, 3 overpressure
      bytes("BalancedVentilation", 1906, 1),              // Byte flag
      f32("AirChangeOutsideUse", 1907),                   // outside the hours of operation [1/h]
      f32("FreshAirFullUse", 1911),                       // at full operation, in the unit of FreshAirUnit
      f32("FreshAirUnit", 1915),                          // 0.0 = 1/h, 1.0 = m3/h per person, 2.0 = m3/h per m2
      f32("NaturalVentilation.Values", 1919, 13),
      bytes("NaturalVentilation.Mode", 1971, 1),
      bytes("NaturalVentilation.NaturalVentilationShares", 1972, 1),// 1 = the values are shares
      f32("NaturalVentilation.DayProfiles", 1973, 72),
      bytes("NaturalVentilation.Atypical1Used", 2261, 1),
      f32("NaturalVentilation.Atypical1Profile", 2262, 24),
      bytes("NaturalVentilation.Atypical1Weeks", 2358, 52),
      bytes("NaturalVentilation.Atypical1Days", 2410, 7),
      bytes("NaturalVentilation.Atypical2Used", 2417, 1),
      f32("NaturalVentilation.Atypical2Profile", 2418, 24),
      bytes("NaturalVentilation.Atypical2Weeks", 2514, 52),
      bytes("NaturalVentilation.Atypical2Days", 2566, 7),
      bytes("NaturalVentilation.UsePublicHolidays", 2573, 1),
      bytes("NaturalVentilation.UseSchoolHolidays", 2574, 1),
      bytes("NaturalVentilation.Atypical1Scope", 2575, 1),
      bytes("ForcedVentilation.Mode", 2576, 1),           // Byte: schedule mode of the forced-ventilation block
      f32("NominalSupplyFlow", 2577),                     // [m3/h]
      f32("NominalExhaustFlow", 2581),                    // [m3/h]
      bytes("VentilationFlowMethod", 2585, 1),            // Byte: 0 air change, 1 per person, 2 per m2, 3 % of nominal
      f32("MeanAirChangeRate", 2586),                     // [1/h]
      f32("MeanFlowPerPerson", 2590),                     // [m3/h per person]
      f32("MeanFlowPerFloorSpace", 2594),                 // [m3/h per m2]
      f32("NaturalAirChangeOutsideForced", 2598),         // outside forced-ventilation hours [1/h]
      bytes("ForcedVentilationDataType", 2602, 1),        // Byte: 0 m3/h per m2, 1 % of required, 2 % of nominal flow
      f32("ForcedVentilation.SupplyValues", 2603, 13),    // supply air flow in operation [m3/h], [0] year
      f32("ForcedVentilation.ExhaustValues", 2655, 13),   // exhaust air flow in operation [m3/h]
      f32("ForcedVentilation.OperationShare", 2707, 13),  // share of operating hours [%]
      f32("ForcedVentilation.DayProfiles", 2759, 72),
      bytes("ForcedVentilation.Atypical1Used", 3047, 1),
      f32("ForcedVentilation.Atypical1Profile", 3048, 24),
      bytes("ForcedVentilation.Atypical1Weeks", 3144, 52),
      bytes("ForcedVentilation.Atypical1Days", 3196, 7),
      bytes("ForcedVentilation.Atypical2Used", 3203, 1),
      f32("ForcedVentilation.Atypical2Profile", 3204, 24),
      bytes("ForcedVentilation.Atypical2Weeks", 3300, 52),
      bytes("ForcedVentilation.Atypical2Days", 3352, 7),
      f32("ForcedVentilation.ExhaustProfiles", 3359, 120),// hourly exhaust values of the five day kinds
      bytes("ForcedVentilation.UsePublicHolidays", 3839, 1),
      bytes("ForcedVentilation.UseSchoolHolidays", 3840, 1),
      bytes("ForcedVentilation.Atypical1Scope", 3841, 1),
      f32("ForcedVentilation.SupplyMonthlyRates", 3842, 13),// % of nominal flow or m3/h per m2; 0 in mode 2
      f32("ForcedVentilation.ExhaustMonthlyRates", 3894, 13),
      f32("PeopleGains.Values", 3946, 13),                // heat from persons while present [W/m2]
      f32("PeopleGains.PresenceShare", 3998, 13),         // [%]
      bytes("PeopleGains.Mode", 4050, 1),
      f32("PeopleGains.DayProfiles", 4051, 72),
      bytes("PeopleGains.Atypical1Used", 4339, 1),
      f32("PeopleGains.Atypical1Profile", 4340, 24),
      bytes("PeopleGains.Atypical1Weeks", 4436, 52),
      bytes("PeopleGains.Atypical1Days", 4488, 7),
      bytes("PeopleGains.Atypical2Used", 4495, 1),
      f32("PeopleGains.Atypical2Profile", 4496, 24),
      bytes("PeopleGains.Atypical2Weeks", 4592, 52),
      bytes("PeopleGains.Atypical2Days", 4644, 7),
      bytes("PeopleGains.UsePublicHolidays", 4651, 1),
      bytes("PeopleGains.UseSchoolHolidays", 4652, 1),
      bytes("PeopleGains.Atypical1Scope", 4653, 1),
      f32("ApplianceGains.Values", 4654, 13),             // heat from appliances in operation [W/m2]
      f32("ApplianceGains.OperationShare", 4706, 13),
      bytes("ApplianceGains.Mode", 4758, 1),
      f32("ApplianceGains.DayProfiles", 4759, 72),
      bytes("ApplianceGains.Atypical1Used", 5047, 1),
      f32("ApplianceGains.Atypical1Profile", 5048, 24),
      bytes("ApplianceGains.Atypical1Weeks", 5144, 52),
      bytes("ApplianceGains.Atypical1Days", 5196, 7),
      bytes("ApplianceGains.Atypical2Used", 5203, 1),
      f32("ApplianceGains.Atypical2Profile", 5204, 24),
      bytes("ApplianceGains.Atypical2Weeks", 5300, 52),
      bytes("ApplianceGains.Atypical2Days", 5352, 7),
      bytes("ApplianceGains.UsePublicHolidays", 5359, 1),
      bytes("ApplianceGains.UseSchoolHolidays", 5360, 1),
      bytes("ApplianceGains.Atypical1Scope", 5361, 1),
      bytes("Lighting.Mode", 5362, 1),
      f32("Lighting.DayProfiles", 5363, 72),
      bytes("Lighting.Atypical1Used", 5651, 1),
      f32("Lighting.Atypical1Profile", 5652, 24),
      bytes("Lighting.Atypical1Weeks", 5748, 52),
      bytes("Lighting.Atypical1Days", 5800, 7),
      bytes("Lighting.Atypical2Used", 5807, 1),
      f32("Lighting.Atypical2Profile", 5808, 24),
      bytes("Lighting.Atypical2Weeks", 5904, 52),
      bytes("Lighting.Atypical2Days", 5956, 7),
      bytes("Lighting.UsePublicHolidays", 5963, 1),
      bytes("Lighting.UseSchoolHolidays", 5964, 1),
      bytes("Lighting.Atypical1Scope", 5965, 1),
      f32("Lighting.DayValues", 5966, 13),                // required illuminance 7..21 h [lx]
      f32("Lighting.NightValues", 6018, 13),              // required illuminance 22..6 h [lx]
      f32("MoistureProduction.Values", 6070, 13),         // water vapour production [g/(h.m2)]
      f32("MoistureProduction.ProductionShare", 6122, 13),
      bytes("MoistureProduction.Mode", 6174, 1),
      f32("MoistureProduction.DayProfiles", 6175, 72),
      bytes("MoistureProduction.Atypical1Used", 6463, 1),
      f32("MoistureProduction.Atypical1Profile", 6464, 24),
      bytes("MoistureProduction.Atypical1Weeks", 6560, 52),
      bytes("MoistureProduction.Atypical1Days", 6612, 7),
      bytes("MoistureProduction.Atypical2Used", 6619, 1),
      f32("MoistureProduction.Atypical2Profile", 6620, 24),
      bytes("MoistureProduction.Atypical2Weeks", 6716, 52),
      bytes("MoistureProduction.Atypical2Days", 6768, 7),
      bytes("MoistureProduction.UsePublicHolidays", 6775, 1),
      bytes("MoistureProduction.UseSchoolHolidays", 6776, 1),
      bytes("MoistureProduction.Atypical1Scope", 6777, 1),
      f32("HotWater.Values", 6778, 13),                   // hot-water use [m3], [0] annual total
      bytes("HotWater.Mode", 6830, 1),
      f32("HotWater.DayProfiles", 6831, 72),
      bytes("HotWater.Atypical1Used", 7119, 1),
      f32("HotWater.Atypical1Profile", 7120, 24),
      bytes("HotWater.Atypical1Weeks", 7216, 52),
      bytes("HotWater.Atypical1Days", 7268, 7),
      bytes("HotWater.Atypical2Used", 7275, 1),
      f32("HotWater.Atypical2Profile", 7276, 24),
      bytes("HotWater.Atypical2Weeks", 7372, 52),
      bytes("HotWater.Atypical2Days", 7424, 7),
      bytes("HotWater.UsePublicHolidays", 7431, 1),
      bytes("HotWater.UseSchoolHolidays", 7432, 1),
      bytes("HotWater.Atypical1Scope", 7433, 1),
      f32("HotWater.DrawOffShares", 7434, 13),            // relative draw-offs [%]
      f32("HotWater.DrawOffSum", 7486),                   // sum of the relative draw-offs
      f32("HotWater.AnnualTotalCopy", 7490),              // always equal to HotWater.Values[0]
      bytes("Humidified", 7494, 1),                       // Byte flag
      f32("MinHumidity.Values", 7495, 13),
      bytes("MinHumidity.Mode", 7547, 1),
      f32("MinHumidity.DayProfiles", 7548, 72),
      bytes("MinHumidity.Atypical1Used", 7836, 1),
      f32("MinHumidity.Atypical1Profile", 7837, 24),
      bytes("MinHumidity.Atypical1Weeks", 7933, 52),
      bytes("MinHumidity.Atypical1Days", 7985, 7),
      bytes("MinHumidity.Atypical2Used", 7992, 1),
      f32("MinHumidity.Atypical2Profile", 7993, 24),
      bytes("MinHumidity.Atypical2Weeks", 8089, 52),
      bytes("MinHumidity.Atypical2Days", 8141, 7),
      bytes("MinHumidity.UsePublicHolidays", 8148, 1),
      bytes("MinHumidity.UseSchoolHolidays", 8149, 1),
      bytes("MinHumidity.Atypical1Scope", 8150, 1),
      bytes("Dehumidified", 8151, 1),                     // Byte flag
      f32("MaxHumidity.Values", 8152, 13),
      bytes("MaxHumidity.Mode", 8204, 1),
      f32("MaxHumidity.DayProfiles", 8205, 72),
      bytes("MaxHumidity.Atypical1Used", 8493, 1),
      f32("MaxHumidity.Atypical1Profile", 8494, 24),
      bytes("MaxHumidity.Atypical1Weeks", 8590, 52),
      bytes("MaxHumidity.Atypical1Days", 8642, 7),
      bytes("MaxHumidity.Atypical2Used", 8649, 1),
      f32("MaxHumidity.Atypical2Profile", 8650, 24),
      bytes("MaxHumidity.Atypical2Weeks", 8746, 52),
      bytes("MaxHumidity.Atypical2Days", 8798, 7),
      bytes("MaxHumidity.UsePublicHolidays", 8805, 1),
      bytes("MaxHumidity.UseSchoolHolidays", 8806, 1),
      bytes("MaxHumidity.Atypical1Scope", 8807, 1),
      f32("Occupancy.Values", 8808, 13),                  // share of maximum occupancy [%]
      bytes("Occupancy.Mode", 8860, 1),
      f32("Occupancy.DayProfiles", 8861, 72),
      bytes("Occupancy.Atypical1Used", 9149, 1),
      f32("Occupancy.Atypical1Profile", 9150, 24),
      bytes("Occupancy.Atypical1Weeks", 9246, 52),
      bytes("Occupancy.Atypical1Days", 9298, 7),
      bytes("Occupancy.Atypical2Used", 9305, 1),
      f32("Occupancy.Atypical2Profile", 9306, 24),
      bytes("Occupancy.Atypical2Weeks", 9402, 52),
      bytes("Occupancy.Atypical2Days", 9454, 7),
      bytes("Occupancy.UsePublicHolidays", 9461, 1),
      bytes("Occupancy.UseSchoolHolidays", 9462, 1),
      bytes("Occupancy.Atypical1Scope", 9463, 1),
      i16("UnderpressureInfiltration", 9464),             // 1 = air enters through the ventilation openings
      bytes("Reserved1", 9466, 98),                       // reserved, carried as read
      f32("ForcedOperationComplement", 9564),             // 100 - time share of forced ventilation [%]
      bytes("Reserved2", 9568, 996),                      // reserved, carried as read
      text("ReservedText", 10564, 150, 49),               // reserved, carried as read
  };
};

using SubZoneRecord = Record<SubZoneRecordLayout>;

namespace sub_zone {
constexpr std::string_view kVersionTag = "2022";
enum ScheduleMode : uint8_t { kOneValue = 0, kMonthlyValues = 1, kHourlyProfiles = 2, kNotGiven = 3 };
enum SubZoneKind : uint8_t { kResidential = 0, kNonResidential = 1 };
enum ProfileKind : uint8_t { kStandardProfile = 0, kOwnProfile = 1 };
}  // namespace sub_zone

// Element i of a Byte field (flags, list positions, modes, week and day marks).
[[nodiscard]] uint8_t byte_value(const SubZoneRecord& r, SubZoneRecord::Raw field, std::size_t i = 0);
void set_byte_value(SubZoneRecord& r, SubZoneRecord::Raw field, uint8_t value, std::size_t i = 0);

// The record-level part of a blank sub-zone: tag "2022", blank name, comment and own-profile name,
// included in the calculation, every number 0, reserved areas zero bytes. The page fills the rest
// from the usage profile it chooses.
[[nodiscard]] SubZoneRecord new_sub_zone_record();

// The empty test (IsFormEmpty): AirVolume, ReferenceFloorSpace and InternalFloorSpace all 0 or less.
[[nodiscard]] bool is_form_empty(const SubZoneRecord& r);

// The test every reader applies: included (IncludeInCalculation 1) and AirVolume, ReferenceFloorSpace
// and InternalFloorSpace all above 0.
[[nodiscard]] bool takes_part_in_calculation(const SubZoneRecord& r);

// True for a record of the older version (trimmed tag "2020").
[[nodiscard]] bool has_previous_version_tag(const SubZoneRecord& r);

// Position of the non-residential standard profile in the current list: in a "2020" record the
// positions from 7 on are one higher, so they are taken one lower.
[[nodiscard]] int standard_profile_non_residential(const SubZoneRecord& r);

// Sets the annual hot-water total [m3] with its copy, which always equals it.
void set_hot_water_annual_total(SubZoneRecord& r, float total_m3);

// Stores the time share of forced ventilation in each operating hour [%] as its complement to 100.
void set_forced_operation_share(SubZoneRecord& r, float share_percent);
[[nodiscard]] float forced_operation_share(const SubZoneRecord& r);

// What the page stores for an entered number of hot-water days per week: the nearest whole number
// (a half to the even neighbour); nullopt when it does not fit a byte (the field keeps its value).
[[nodiscard]] std::optional<uint8_t> stored_hot_water_days(float entered);

}  // namespace common::records
