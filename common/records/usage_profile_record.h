// usage_profile_record.h: UsageProfileRecord, one usage profile of the task-wide file base + "DT9"
// (17,955 bytes per profile): persons, set-points, ventilation, internal gains, lighting, hot water and
// humidity limits. Twelve quantities carry a year pattern: one value, twelve monthly values, or day
// courses of five day types placed in the calendar by week and weekday flags.
//
// Field names follow the record table: "Occupancy.Method", "Occupancy.Weekday" (a day course of 25
// values, index k = hour k, index 0 repeating hour 24), "Occupancy.HolidayWeeks" (52 flag bytes, week k
// at index k - 1), "Occupancy.Monthly" (13 values: [0] the year, [1..12] January..December). Byte
// fields (method and choice bytes, flags) are byte blocks; profile_byte / set_profile_byte read them.
#pragma once

#include <string_view>

#include "common/records/record.h"

namespace common::records {

// The 620 bytes of one quantity's day schedules, at `off`.
#define KALORIN_DAY_SCHEDULE_SET(Q, off)                                                               \
  f32(Q ".Weekday", (off), 25), f32(Q ".Saturday", (off) + 100, 25), f32(Q ".Sunday", (off) + 200, 25), \
      bytes(Q ".HolidayGiven", (off) + 300, 1), f32(Q ".Holiday", (off) + 301, 25),                    \
      bytes(Q ".HolidayWeeks", (off) + 401, 52), bytes(Q ".HolidayWeekdays", (off) + 453, 7),          \
      bytes(Q ".SpecialGiven", (off) + 460, 1), f32(Q ".Special", (off) + 461, 25),                    \
      bytes(Q ".SpecialWeeks", (off) + 561, 52), bytes(Q ".SpecialWeekdays", (off) + 613, 7)

// The three calendar bytes that close each quantity's section.
#define KALORIN_HOLIDAY_RULES(Q, off)                                            \
  bytes(Q ".OnPublicHolidays", (off), 1), bytes(Q ".OnSchoolHolidays", (off) + 1, 1), \
      bytes(Q ".HolidayUse", (off) + 2, 1)

struct UsageProfileRecordLayout {
  static constexpr std::string_view kName = "UsageProfileRecord";
  static constexpr std::string_view kFileSuffix = "DT9";
  static constexpr std::size_t kLength = 17955;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),                          // "2022"
      text("Name", 10, 150),
      i16("Used", 160),
      f32("DesignIndoorTemperature", 162),                // for required U-values [°C]
      f32("FloorAreaPerPerson", 166),                     // [m2]
      f32("HeatPerPerson", 170),                          // [W]
      f32("VapourPerPerson", 174),                        // [g/h]
      f32("FreshAirPerPerson", 178),                      // [m3/h]
      f32("RequiredIlluminance", 182),                    // [lx]
      bytes("AreaFactorInIlluminance", 186, 1),
      f32("AreaUtilisationFactor", 187),
      bytes("AbsenceFromOccupancy", 191, 1),
      f32("AbsenceFactor", 192),
      bytes("LightingControl", 196, 1),                   // LightingControlKind 0..2
      f32("CharacteristicRoomIndex", 197),
      bytes("HotWaterBasis", 201, 1),                     // HotWaterBasisKind 0..2
      f32("HotWaterPerPerson", 202),                      // [l/day]
      f32("HotWaterPerArea", 206),                        // [l/day per m2]
      bytes("Occupancy.Method", 210, 1),                  // EntryMethod 0..2
      KALORIN_DAY_SCHEDULE_SET("Occupancy", 211),         // [%]
      f32("Occupancy.Monthly", 831, 13),
      f32("Occupancy.MonthlyTimeShare", 883, 12),         // January..December at 0..11 [%]
      KALORIN_HOLIDAY_RULES("Occupancy", 931),
      bytes("HeatingSetpoint.Method", 934, 1),            // EntryMethod 0..3
      KALORIN_DAY_SCHEDULE_SET("HeatingSetpoint", 935),   // [°C]
      f32("HeatingSetpoint.Monthly", 1555, 13),
      KALORIN_HOLIDAY_RULES("HeatingSetpoint", 1607),
      bytes("CoolingSetpoint.Method", 1610, 1),           // EntryMethod 0..3
      KALORIN_DAY_SCHEDULE_SET("CoolingSetpoint", 1611),  // [°C]
      f32("CoolingSetpoint.Monthly", 2231, 13),
      KALORIN_HOLIDAY_RULES("CoolingSetpoint", 2283),
      bytes("VentilationType", 2286, 1),                  // 0 natural, 1 forced and combined
      bytes("NaturalVentilation.RateMethod", 2287, 1),    // 0 from persons, 1 direct
      bytes("NaturalVentilation.Method", 2288, 1),        // EntryMethod 0..2
      f32("NaturalVentilation.RateWithoutPersons", 2289), // [1/h]
      f32("NaturalVentilation.RateFullOccupancy", 2293),  // [1/h]
      KALORIN_DAY_SCHEDULE_SET("NaturalVentilation", 2297),  // [1/h]
      f32("NaturalVentilation.Monthly", 2917, 13),
      KALORIN_HOLIDAY_RULES("NaturalVentilation", 2969),
      bytes("ForcedVentilation.FlowMethod", 2972, 1),     // 0 from persons, 1 m3/h per m2, 2 % of nominal
      bytes("ForcedVentilation.Method", 2973, 1),         // EntryMethod 0..2
      f32("ForcedVentilation.RateOutsideOperation", 2974),  // [1/h]
      bytes("ForcedVentilation.Balanced", 2978, 1),
      KALORIN_DAY_SCHEDULE_SET("ForcedVentilation", 2979),  // supply courses
      f32("ForcedVentilation.MonthlySupply", 3599, 13),
      f32("ForcedVentilation.ExhaustWeekday", 3651, 25),
      f32("ForcedVentilation.ExhaustSaturday", 3751, 25),
      f32("ForcedVentilation.ExhaustSunday", 3851, 25),
      f32("ForcedVentilation.ExhaustHoliday", 3951, 25),
      f32("ForcedVentilation.ExhaustSpecial", 4051, 25),
      f32("ForcedVentilation.MonthlyExhaust", 4151, 13),
      f32("ForcedVentilation.MonthlyOperation", 4203, 13),  // [%]
      KALORIN_HOLIDAY_RULES("ForcedVentilation", 4255),
      bytes("PersonGains.GainMethod", 4258, 1),           // 0 from persons, 1 direct
      bytes("PersonGains.Method", 4259, 1),
      KALORIN_DAY_SCHEDULE_SET("PersonGains", 4260),      // [W/m2]
      f32("PersonGains.Monthly", 4880, 13),
      f32("PersonGains.MonthlyTimeShare", 4932, 13),      // [%]
      KALORIN_HOLIDAY_RULES("PersonGains", 4984),
      bytes("ApplianceGains.Method", 4987, 1),
      KALORIN_DAY_SCHEDULE_SET("ApplianceGains", 4988),   // [W/m2]
      f32("ApplianceGains.Monthly", 5608, 13),
      f32("ApplianceGains.MonthlyTimeShare", 5660, 13),   // [%]
      KALORIN_HOLIDAY_RULES("ApplianceGains", 5712),
      bytes("Lighting.Method", 5715, 1),
      KALORIN_DAY_SCHEDULE_SET("Lighting", 5716),         // share of the required illuminance [%]
      f32("Lighting.MonthlyDay", 6336, 13),
      f32("Lighting.MonthlyNight", 6388, 13),
      KALORIN_HOLIDAY_RULES("Lighting", 6440),
      bytes("MoistureProduction.ProductionMethod", 6443, 1),  // 0 from persons, 1 direct
      bytes("MoistureProduction.Method", 6444, 1),
      KALORIN_DAY_SCHEDULE_SET("MoistureProduction", 6445),   // [g/h per m2]
      f32("MoistureProduction.Monthly", 7065, 13),
      f32("MoistureProduction.MonthlyTimeShare", 7117, 13),   // [%]
      KALORIN_HOLIDAY_RULES("MoistureProduction", 7169),
      bytes("HotWater.AnnualMethod", 7172, 1),            // 0 from a specific value, 1 in the sub-zone
      bytes("HotWater.Method", 7173, 1),
      KALORIN_DAY_SCHEDULE_SET("HotWater", 7174),         // relative draw-off [%]
      f32("HotWater.Monthly", 7794, 13),
      f32("HotWater.PerUnit", 7846),                      // per general unit (HotWaterBasis 2)
      KALORIN_HOLIDAY_RULES("HotWater", 7850),
      bytes("MinHumidity.Method", 7853, 1),               // EntryMethod 0..3
      KALORIN_DAY_SCHEDULE_SET("MinHumidity", 7854),      // [%]
      f32("MinHumidity.Monthly", 8474, 13),
      KALORIN_HOLIDAY_RULES("MinHumidity", 8526),
      bytes("MaxHumidity.Method", 8529, 1),               // EntryMethod 0..3
      KALORIN_DAY_SCHEDULE_SET("MaxHumidity", 8530),      // [%]
      f32("MaxHumidity.Monthly", 9150, 13),
      KALORIN_HOLIDAY_RULES("MaxHumidity", 9202),
      bytes("InflowAtUnderpressure", 9205, 1),
      bytes("Reserved1", 9206, 199),                      // carried as read
      bytes("Reserved2", 9405, 1200),                     // 300 Singles, carried as read
      text("Reserved3", 10605, 150, 49),                  // carried as read
  };
};

#undef KALORIN_DAY_SCHEDULE_SET
#undef KALORIN_HOLIDAY_RULES

using UsageProfileRecord = Record<UsageProfileRecordLayout>;

inline constexpr std::string_view kUsageProfileVersionTag = "2022";

// The method byte of each of the twelve quantities.
enum class EntryMethod : unsigned char {
  Yearly = 0,   // one value valid all year
  Monthly = 1,  // twelve monthly values
  Hourly = 2,   // day courses placed in the calendar
  None = 3,     // heating, cooling, humidification or dehumidification not provided
};

enum class LightingControlKind : unsigned char { ByPresence = 0, Central = 1, Common = 2 };
enum class HotWaterBasisKind : unsigned char { PerPerson = 0, PerArea = 1, PerUnit = 2 };

// Element i of a byte field (a flag, a choice or a method byte); std::out_of_range past its end.
[[nodiscard]] unsigned char profile_byte(const UsageProfileRecord& r, UsageProfileRecord::Raw f, std::size_t i = 0);
void set_profile_byte(UsageProfileRecord& r, UsageProfileRecord::Raw f, unsigned char v, std::size_t i = 0);

// The record of a new profile (a new file, or a form appended or inserted on the page).
[[nodiscard]] UsageProfileRecord new_usage_profile_record();

}  // namespace common::records
