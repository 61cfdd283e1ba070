// sub_zone_record.h: SubZoneRecord, one sub-zone ("dílčí část zóny") of a zone with its geometry, usage
// profile and schedules, in the per-zone file base + "D" + zone number (17,914 bytes per record).
//
// Byte fields (flags, list positions, schedule modes, week and day marks) are 8-bit unsigned. Each
// schedule block is laid out as its own fields, named "<Block>.<Member>":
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
#include <span>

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
      u8("SubZoneKind", 312),                             // 0 residential, 1 other
      u8("ProfileKind", 313),                             // 0 standard profile, 1 own profile
      u8("StandardProfileResidential", 314),              // position in the page's residential profile list
      u8("StandardProfileNonResidential", 315),           // position in the page's other profile list
      text("OwnProfileName", 316, 150),                   // name of a usage profile of the task (DT9)
      f32("Volume", 466),                                 // [m3]
      f32("AirVolumePercent", 470),                       // air volume as a share of the volume [%]
      f32("AirVolume", 474),                              // [m3]
      f32("ReferenceFloorSpace", 478),                    // energy reference area, external dimensions [m2]
      f32("InternalFloorSpace", 482),                     // floor area, internal dimensions [m2]
      f32("FloorSpacePerPerson", 486),                    // [m2 per person]
      u8("PersonsMode", 490),                             // 0 persons from occupancy, 1 entered directly
      f32("MaxPersons", 491),
      f32("DwellingUnits", 495),
      f32("DesignInternalTemperature", 499),              // for the requirements on U [°C]
      u8("HasDaylight", 503),                             // flag
      f32("DaylightFactor", 504),                         // [%]
      u8("IlluminanceLocked", 508),                       // flag: not changed by the profile
      f32("RequiredIlluminance", 509),                    // [lx]
      u8("AbsenceFromOccupancy", 513),                    // flag: absence factor from occupancy
      f32("AbsenceFactor", 514),
      f32("RoomIndex", 518),
      u8("SpaceUseInIlluminance", 522),                   // flag: area-use factor in the illuminance share
      f32("SpaceUseFactor", 523),
      f32("DaylightDependencyFactor", 527),
      f32("ConstantIlluminanceFactor", 531),
      f32("LightSourceTypeFactor", 535),
      f32("ControlSystemFactor", 539),
      f32("MaintenanceFactor", 543),
      f32("LightSourceEfficacy", 547),                    // [%]
      u8("UserDecidesLighting", 551),                     // flag: lighting energy decided by the user
      u8("LightingPowerMethod", 552),                     // 0 from lighting type and room index, 1 from known power
      u8("LightingType", 553),                            // 0 direct .. 3 indirect, 4 not known
      f32("LightingPower", 554),                          // [W]
      f32("LightingSpecificEnergy", 558),                 // [kWh/(m2.a)]
      f32("LightingSpecificPower", 562),                  // [W/(m2.lx)]
      u8("HasEmergencyLighting", 566),                    // flag: emergency lighting or automatic control
      f32("EmergencyLightingEnergy", 567),                // [kWh/(m2.a)]
      u8("LightingControl", 571),                         // 0 by presence, 1 central, 2 common in corridors
      u8("HotWaterLocked", 572),                          // flag: not changed by the profile
      f32("HotWaterPerUnit", 573),                        // daily use per unit [l/day]
      u8("HotWaterUnitKind", 577),                        // 0 person, 1 m2 of internal floor area, 2 other
      f32("HotWaterUnits", 578),                          // units in the sub-zone
      f32("HotWaterReduction", 582),                      // reduction factor of the daily use
      u8("HotWaterDaysPerWeek", 586),                     // days per week with hot-water use
      f32("HotWaterPerDay", 587),                         // average daily use of the sub-zone [l/day]
      u8("Heated", 591),                                  // flag
      f32("HeatingSetpoint.Values", 592, 13),
      u8("HeatingSetpoint.Mode", 644),
      f32("HeatingSetpoint.DayProfiles", 645, 72),
      u8("HeatingSetpoint.Atypical1Used", 933),
      f32("HeatingSetpoint.Atypical1Profile", 934, 24),
      u8("HeatingSetpoint.Atypical1Weeks", 1030, 52),
      u8("HeatingSetpoint.Atypical1Days", 1082, 7),
      u8("HeatingSetpoint.Atypical2Used", 1089),
      f32("HeatingSetpoint.Atypical2Profile", 1090, 24),
      u8("HeatingSetpoint.Atypical2Weeks", 1186, 52),
      u8("HeatingSetpoint.Atypical2Days", 1238, 7),
      u8("HeatingSetpoint.UsePublicHolidays", 1245),
      u8("HeatingSetpoint.UseSchoolHolidays", 1246),
      u8("HeatingSetpoint.Atypical1Scope", 1247),
      u8("Cooled", 1248),                                 // flag
      f32("CoolingSetpoint.Values", 1249, 13),
      u8("CoolingSetpoint.Mode", 1301),
      f32("CoolingSetpoint.DayProfiles", 1302, 72),
      u8("CoolingSetpoint.Atypical1Used", 1590),
      f32("CoolingSetpoint.Atypical1Profile", 1591, 24),
      u8("CoolingSetpoint.Atypical1Weeks", 1687, 52),
      u8("CoolingSetpoint.Atypical1Days", 1739, 7),
      u8("CoolingSetpoint.Atypical2Used", 1746),
      f32("CoolingSetpoint.Atypical2Profile", 1747, 24),
      u8("CoolingSetpoint.Atypical2Weeks", 1843, 52),
      u8("CoolingSetpoint.Atypical2Days", 1895, 7),
      u8("CoolingSetpoint.UsePublicHolidays", 1902),
      u8("CoolingSetpoint.UseSchoolHolidays", 1903),
      u8("CoolingSetpoint.Atypical1Scope", 1904),
      u8("VentilationType", 1905),                        // 0 natural, 1 forced/combined, 2 underpressure, 3 overpressure
      u8("BalancedVentilation", 1906),                    // flag
      f32("AirChangeOutsideUse", 1907),                   // outside the hours of operation [1/h]
      f32("FreshAirFullUse", 1911),                       // at full operation, in the unit of FreshAirUnit
      f32("FreshAirUnit", 1915),                          // 0.0 = 1/h, 1.0 = m3/h per person, 2.0 = m3/h per m2
      f32("NaturalVentilation.Values", 1919, 13),
      u8("NaturalVentilation.Mode", 1971),
      u8("NaturalVentilation.NaturalVentilationShares", 1972),// 1 = the values are shares
      f32("NaturalVentilation.DayProfiles", 1973, 72),
      u8("NaturalVentilation.Atypical1Used", 2261),
      f32("NaturalVentilation.Atypical1Profile", 2262, 24),
      u8("NaturalVentilation.Atypical1Weeks", 2358, 52),
      u8("NaturalVentilation.Atypical1Days", 2410, 7),
      u8("NaturalVentilation.Atypical2Used", 2417),
      f32("NaturalVentilation.Atypical2Profile", 2418, 24),
      u8("NaturalVentilation.Atypical2Weeks", 2514, 52),
      u8("NaturalVentilation.Atypical2Days", 2566, 7),
      u8("NaturalVentilation.UsePublicHolidays", 2573),
      u8("NaturalVentilation.UseSchoolHolidays", 2574),
      u8("NaturalVentilation.Atypical1Scope", 2575),
      u8("ForcedVentilation.Mode", 2576),                 // schedule mode of the forced-ventilation block
      f32("NominalSupplyFlow", 2577),                     // [m3/h]
      f32("NominalExhaustFlow", 2581),                    // [m3/h]
      u8("VentilationFlowMethod", 2585),                  // 0 air change, 1 per person, 2 per m2, 3 % of nominal
      f32("MeanAirChangeRate", 2586),                     // [1/h]
      f32("MeanFlowPerPerson", 2590),                     // [m3/h per person]
      f32("MeanFlowPerFloorSpace", 2594),                 // [m3/h per m2]
      f32("NaturalAirChangeOutsideForced", 2598),         // outside forced-ventilation hours [1/h]
      u8("ForcedVentilationDataType", 2602),              // 0 m3/h per m2, 1 % of required, 2 % of nominal flow
      f32("ForcedVentilation.SupplyValues", 2603, 13),    // supply air flow in operation [m3/h], [0] year
      f32("ForcedVentilation.ExhaustValues", 2655, 13),   // exhaust air flow in operation [m3/h]
      f32("ForcedVentilation.OperationShare", 2707, 13),  // share of operating hours [%]
      f32("ForcedVentilation.DayProfiles", 2759, 72),
      u8("ForcedVentilation.Atypical1Used", 3047),
      f32("ForcedVentilation.Atypical1Profile", 3048, 24),
      u8("ForcedVentilation.Atypical1Weeks", 3144, 52),
      u8("ForcedVentilation.Atypical1Days", 3196, 7),
      u8("ForcedVentilation.Atypical2Used", 3203),
      f32("ForcedVentilation.Atypical2Profile", 3204, 24),
      u8("ForcedVentilation.Atypical2Weeks", 3300, 52),
      u8("ForcedVentilation.Atypical2Days", 3352, 7),
      f32("ForcedVentilation.ExhaustProfiles", 3359, 120),// hourly exhaust values of the five day kinds
      u8("ForcedVentilation.UsePublicHolidays", 3839),
      u8("ForcedVentilation.UseSchoolHolidays", 3840),
      u8("ForcedVentilation.Atypical1Scope", 3841),
      f32("ForcedVentilation.SupplyMonthlyRates", 3842, 13),// % of nominal flow or m3/h per m2; 0 in mode 2
      f32("ForcedVentilation.ExhaustMonthlyRates", 3894, 13),
      f32("PeopleGains.Values", 3946, 13),                // heat from persons while present [W/m2]
      f32("PeopleGains.PresenceShare", 3998, 13),         // [%]
      u8("PeopleGains.Mode", 4050),
      f32("PeopleGains.DayProfiles", 4051, 72),
      u8("PeopleGains.Atypical1Used", 4339),
      f32("PeopleGains.Atypical1Profile", 4340, 24),
      u8("PeopleGains.Atypical1Weeks", 4436, 52),
      u8("PeopleGains.Atypical1Days", 4488, 7),
      u8("PeopleGains.Atypical2Used", 4495),
      f32("PeopleGains.Atypical2Profile", 4496, 24),
      u8("PeopleGains.Atypical2Weeks", 4592, 52),
      u8("PeopleGains.Atypical2Days", 4644, 7),
      u8("PeopleGains.UsePublicHolidays", 4651),
      u8("PeopleGains.UseSchoolHolidays", 4652),
      u8("PeopleGains.Atypical1Scope", 4653),
      f32("ApplianceGains.Values", 4654, 13),             // heat from appliances in operation [W/m2]
      f32("ApplianceGains.OperationShare", 4706, 13),
      u8("ApplianceGains.Mode", 4758),
      f32("ApplianceGains.DayProfiles", 4759, 72),
      u8("ApplianceGains.Atypical1Used", 5047),
      f32("ApplianceGains.Atypical1Profile", 5048, 24),
      u8("ApplianceGains.Atypical1Weeks", 5144, 52),
      u8("ApplianceGains.Atypical1Days", 5196, 7),
      u8("ApplianceGains.Atypical2Used", 5203),
      f32("ApplianceGains.Atypical2Profile", 5204, 24),
      u8("ApplianceGains.Atypical2Weeks", 5300, 52),
      u8("ApplianceGains.Atypical2Days", 5352, 7),
      u8("ApplianceGains.UsePublicHolidays", 5359),
      u8("ApplianceGains.UseSchoolHolidays", 5360),
      u8("ApplianceGains.Atypical1Scope", 5361),
      u8("Lighting.Mode", 5362),
      f32("Lighting.DayProfiles", 5363, 72),
      u8("Lighting.Atypical1Used", 5651),
      f32("Lighting.Atypical1Profile", 5652, 24),
      u8("Lighting.Atypical1Weeks", 5748, 52),
      u8("Lighting.Atypical1Days", 5800, 7),
      u8("Lighting.Atypical2Used", 5807),
      f32("Lighting.Atypical2Profile", 5808, 24),
      u8("Lighting.Atypical2Weeks", 5904, 52),
      u8("Lighting.Atypical2Days", 5956, 7),
      u8("Lighting.UsePublicHolidays", 5963),
      u8("Lighting.UseSchoolHolidays", 5964),
      u8("Lighting.Atypical1Scope", 5965),
      f32("Lighting.DayValues", 5966, 13),                // required illuminance 7..21 h [lx]
      f32("Lighting.NightValues", 6018, 13),              // required illuminance 22..6 h [lx]
      f32("MoistureProduction.Values", 6070, 13),         // water vapour production [g/(h.m2)]
      f32("MoistureProduction.ProductionShare", 6122, 13),
      u8("MoistureProduction.Mode", 6174),
      f32("MoistureProduction.DayProfiles", 6175, 72),
      u8("MoistureProduction.Atypical1Used", 6463),
      f32("MoistureProduction.Atypical1Profile", 6464, 24),
      u8("MoistureProduction.Atypical1Weeks", 6560, 52),
      u8("MoistureProduction.Atypical1Days", 6612, 7),
      u8("MoistureProduction.Atypical2Used", 6619),
      f32("MoistureProduction.Atypical2Profile", 6620, 24),
      u8("MoistureProduction.Atypical2Weeks", 6716, 52),
      u8("MoistureProduction.Atypical2Days", 6768, 7),
      u8("MoistureProduction.UsePublicHolidays", 6775),
      u8("MoistureProduction.UseSchoolHolidays", 6776),
      u8("MoistureProduction.Atypical1Scope", 6777),
      f32("HotWater.Values", 6778, 13),                   // hot-water use [m3], [0] annual total
      u8("HotWater.Mode", 6830),
      f32("HotWater.DayProfiles", 6831, 72),
      u8("HotWater.Atypical1Used", 7119),
      f32("HotWater.Atypical1Profile", 7120, 24),
      u8("HotWater.Atypical1Weeks", 7216, 52),
      u8("HotWater.Atypical1Days", 7268, 7),
      u8("HotWater.Atypical2Used", 7275),
      f32("HotWater.Atypical2Profile", 7276, 24),
      u8("HotWater.Atypical2Weeks", 7372, 52),
      u8("HotWater.Atypical2Days", 7424, 7),
      u8("HotWater.UsePublicHolidays", 7431),
      u8("HotWater.UseSchoolHolidays", 7432),
      u8("HotWater.Atypical1Scope", 7433),
      f32("HotWater.DrawOffShares", 7434, 13),            // relative draw-offs [%]
      f32("HotWater.DrawOffSum", 7486),                   // sum of the relative draw-offs
      f32("HotWater.AnnualTotalCopy", 7490),              // always equal to HotWater.Values[0]
      u8("Humidified", 7494),                             // flag
      f32("MinHumidity.Values", 7495, 13),
      u8("MinHumidity.Mode", 7547),
      f32("MinHumidity.DayProfiles", 7548, 72),
      u8("MinHumidity.Atypical1Used", 7836),
      f32("MinHumidity.Atypical1Profile", 7837, 24),
      u8("MinHumidity.Atypical1Weeks", 7933, 52),
      u8("MinHumidity.Atypical1Days", 7985, 7),
      u8("MinHumidity.Atypical2Used", 7992),
      f32("MinHumidity.Atypical2Profile", 7993, 24),
      u8("MinHumidity.Atypical2Weeks", 8089, 52),
      u8("MinHumidity.Atypical2Days", 8141, 7),
      u8("MinHumidity.UsePublicHolidays", 8148),
      u8("MinHumidity.UseSchoolHolidays", 8149),
      u8("MinHumidity.Atypical1Scope", 8150),
      u8("Dehumidified", 8151),                           // flag
      f32("MaxHumidity.Values", 8152, 13),
      u8("MaxHumidity.Mode", 8204),
      f32("MaxHumidity.DayProfiles", 8205, 72),
      u8("MaxHumidity.Atypical1Used", 8493),
      f32("MaxHumidity.Atypical1Profile", 8494, 24),
      u8("MaxHumidity.Atypical1Weeks", 8590, 52),
      u8("MaxHumidity.Atypical1Days", 8642, 7),
      u8("MaxHumidity.Atypical2Used", 8649),
      f32("MaxHumidity.Atypical2Profile", 8650, 24),
      u8("MaxHumidity.Atypical2Weeks", 8746, 52),
      u8("MaxHumidity.Atypical2Days", 8798, 7),
      u8("MaxHumidity.UsePublicHolidays", 8805),
      u8("MaxHumidity.UseSchoolHolidays", 8806),
      u8("MaxHumidity.Atypical1Scope", 8807),
      f32("Occupancy.Values", 8808, 13),                  // share of maximum occupancy [%]
      u8("Occupancy.Mode", 8860),
      f32("Occupancy.DayProfiles", 8861, 72),
      u8("Occupancy.Atypical1Used", 9149),
      f32("Occupancy.Atypical1Profile", 9150, 24),
      u8("Occupancy.Atypical1Weeks", 9246, 52),
      u8("Occupancy.Atypical1Days", 9298, 7),
      u8("Occupancy.Atypical2Used", 9305),
      f32("Occupancy.Atypical2Profile", 9306, 24),
      u8("Occupancy.Atypical2Weeks", 9402, 52),
      u8("Occupancy.Atypical2Days", 9454, 7),
      u8("Occupancy.UsePublicHolidays", 9461),
      u8("Occupancy.UseSchoolHolidays", 9462),
      u8("Occupancy.Atypical1Scope", 9463),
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

// The record-level part of a blank sub-zone: tag "2022", blank name, comment and own-profile name,
// included in the calculation, every number 0, reserved areas zero bytes. The page fills the rest
// from the usage profile it chooses.
[[nodiscard]] SubZoneRecord new_sub_zone_record();

// The empty test (IsFormEmpty): AirVolume, ReferenceFloorSpace and InternalFloorSpace all 0 or less.
[[nodiscard]] bool is_form_empty(const SubZoneRecord& r);

// The test every reader applies: included (IncludeInCalculation 1) and AirVolume, ReferenceFloorSpace
// and InternalFloorSpace all above 0.
[[nodiscard]] bool takes_part_in_calculation(const SubZoneRecord& r);

// The residential group a sub-zone's persons join for the hot water: 30 or 40 (m2 of floor area per
// person) for a residential sub-zone whose persons follow from its floor area at one of these (within
// 0.01 m2); 0 for every other sub-zone (persons entered directly, another area per person, or not
// residential), whose persons are not rounded by group.
[[nodiscard]] int residential_person_group(const SubZoneRecord& r);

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

// The empty sub-zone over a stored record (the deletion of a zone's only sub-zone): the fields from
// offset 10 to 7485 set as for a new sub-zone, the version tag, the schedule choices and everything
// after them kept. `record` holds one whole record.
void reset_sub_zone_bytes(std::span<char> record);

}  // namespace common::records
