// usage_profile_record.h: UsageProfileRecord, one usage profile of the task-wide file base + "DT9"
// (17,955 bytes per profile): persons, set-points, ventilation, internal gains, lighting, hot water and
// humidity limits. Twelve quantities carry a year pattern: one value, twelve monthly values, or day
// courses of five day types placed in the calendar by week and weekday flags.
//
// Field names follow the record table: "Occupancy.Method", "Occupancy.Weekday" (a day course of 25
// values, index k = hour k, index 0 repeating hour 24), "Occupancy.HolidayWeeks" (52 flag bytes, week k
// at index k - 1), "Occupancy.Monthly" (13 values: [0] the year, [1..12] January..December). Method
// and choice bytes and flags are 8-bit fields (a check box may store 0, 1 or 2).
#pragma once

#include <cstdint>
#include <string_view>

#include "common/records/record.h"

namespace common::records {

// The 620 bytes of one quantity's day schedules, at `off`.
#define KALORIN_DAY_SCHEDULE_SET(Q, off)                                                       \
  f32(Q ".Weekday", (off), 25), f32(Q ".Saturday", (off) + 100, 25),                           \
      f32(Q ".Sunday", (off) + 200, 25), u8(Q ".HolidayGiven", (off) + 300),                   \
      f32(Q ".Holiday", (off) + 301, 25), u8(Q ".HolidayWeeks", (off) + 401, 52),              \
      u8(Q ".HolidayWeekdays", (off) + 453, 7), u8(Q ".SpecialGiven", (off) + 460),            \
      f32(Q ".Special", (off) + 461, 25), u8(Q ".SpecialWeeks", (off) + 561, 52),              \
      u8(Q ".SpecialWeekdays", (off) + 613, 7)

// The three calendar bytes that close each quantity's section.
#define KALORIN_HOLIDAY_RULES(Q, off)                                                          \
  u8(Q ".OnPublicHolidays", (off)), u8(Q ".OnSchoolHolidays", (off) + 1), u8(Q ".HolidayUse", (off) + 2)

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
      u8("AreaFactorInIlluminance", 186),
      f32("AreaUtilisationFactor", 187),
      u8("AbsenceFromOccupancy", 191),
      f32("AbsenceFactor", 192),
      u8("LightingControl", 196),                         // LightingControlKind 0..2
      f32("CharacteristicRoomIndex", 197),
      u8("HotWaterBasis", 201),                           // HotWaterBasisKind 0..2
      f32("HotWaterPerPerson", 202),                      // [l/day]
      f32("HotWaterPerArea", 206),                        // [l/day per m2]
      u8("Occupancy.Method", 210),                        // EntryMethod 0..2
      KALORIN_DAY_SCHEDULE_SET("Occupancy", 211),         // [%]
      f32("Occupancy.Monthly", 831, 13),
      f32("Occupancy.MonthlyTimeShare", 883, 12),         // January..December at 0..11 [%]
      KALORIN_HOLIDAY_RULES("Occupancy", 931),
      u8("HeatingSetpoint.Method", 934),                  // EntryMethod 0..3
      KALORIN_DAY_SCHEDULE_SET("HeatingSetpoint", 935),   // [°C]
      f32("HeatingSetpoint.Monthly", 1555, 13),
      KALORIN_HOLIDAY_RULES("HeatingSetpoint", 1607),
      u8("CoolingSetpoint.Method", 1610),                 // EntryMethod 0..3
      KALORIN_DAY_SCHEDULE_SET("CoolingSetpoint", 1611),  // [°C]
      f32("CoolingSetpoint.Monthly", 2231, 13),
      KALORIN_HOLIDAY_RULES("CoolingSetpoint", 2283),
      u8("VentilationType", 2286),                        // 0 natural, 1 forced and combined
      u8("NaturalVentilation.RateMethod", 2287),          // 0 from persons, 1 direct
      u8("NaturalVentilation.Method", 2288),              // EntryMethod 0..2
      f32("NaturalVentilation.RateWithoutPersons", 2289), // [1/h]
      f32("NaturalVentilation.RateFullOccupancy", 2293),  // [1/h]
      KALORIN_DAY_SCHEDULE_SET("NaturalVentilation", 2297),  // [1/h]
      f32("NaturalVentilation.Monthly", 2917, 13),
      KALORIN_HOLIDAY_RULES("NaturalVentilation", 2969),
      u8("ForcedVentilation.FlowMethod", 2972),           // 0 from persons, 1 m3/h per m2, 2 % of nominal
      u8("ForcedVentilation.Method", 2973),               // EntryMethod 0..2
      f32("ForcedVentilation.RateOutsideOperation", 2974),  // [1/h]
      u8("ForcedVentilation.Balanced", 2978),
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
      u8("PersonGains.GainMethod", 4258),                 // 0 from persons, 1 direct
      u8("PersonGains.Method", 4259),
      KALORIN_DAY_SCHEDULE_SET("PersonGains", 4260),      // [W/m2]
      f32("PersonGains.Monthly", 4880, 13),
      f32("PersonGains.MonthlyTimeShare", 4932, 13),      // [%]
      KALORIN_HOLIDAY_RULES("PersonGains", 4984),
      u8("ApplianceGains.Method", 4987),
      KALORIN_DAY_SCHEDULE_SET("ApplianceGains", 4988),   // [W/m2]
      f32("ApplianceGains.Monthly", 5608, 13),
      f32("ApplianceGains.MonthlyTimeShare", 5660, 13),   // [%]
      KALORIN_HOLIDAY_RULES("ApplianceGains", 5712),
      u8("Lighting.Method", 5715),
      KALORIN_DAY_SCHEDULE_SET("Lighting", 5716),         // share of the required illuminance [%]
      f32("Lighting.MonthlyDay", 6336, 13),
      f32("Lighting.MonthlyNight", 6388, 13),
      KALORIN_HOLIDAY_RULES("Lighting", 6440),
      u8("MoistureProduction.ProductionMethod", 6443),    // 0 from persons, 1 direct
      u8("MoistureProduction.Method", 6444),
      KALORIN_DAY_SCHEDULE_SET("MoistureProduction", 6445),   // [g/h per m2]
      f32("MoistureProduction.Monthly", 7065, 13),
      f32("MoistureProduction.MonthlyTimeShare", 7117, 13),   // [%]
      KALORIN_HOLIDAY_RULES("MoistureProduction", 7169),
      u8("HotWater.AnnualMethod", 7172),                  // 0 from a specific value, 1 in the sub-zone
      u8("HotWater.Method", 7173),
      KALORIN_DAY_SCHEDULE_SET("HotWater", 7174),         // relative draw-off [%]
      f32("HotWater.Monthly", 7794, 13),
      f32("HotWater.PerUnit", 7846),                      // per general unit (HotWaterBasis 2)
      KALORIN_HOLIDAY_RULES("HotWater", 7850),
      u8("MinHumidity.Method", 7853),                     // EntryMethod 0..3
      KALORIN_DAY_SCHEDULE_SET("MinHumidity", 7854),      // [%]
      f32("MinHumidity.Monthly", 8474, 13),
      KALORIN_HOLIDAY_RULES("MinHumidity", 8526),
      u8("MaxHumidity.Method", 8529),                     // EntryMethod 0..3
      KALORIN_DAY_SCHEDULE_SET("MaxHumidity", 8530),      // [%]
      f32("MaxHumidity.Monthly", 9150, 13),
      KALORIN_HOLIDAY_RULES("MaxHumidity", 9202),
      u8("InflowAtUnderpressure", 9205),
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
enum class EntryMethod : uint8_t {
  Yearly = 0,   // one value valid all year
  Monthly = 1,  // twelve monthly values
  Hourly = 2,   // day courses placed in the calendar
  None = 3,     // heating, cooling, humidification or dehumidification not provided
};

enum class LightingControlKind : uint8_t { ByPresence = 0, Central = 1, Common = 2 };
enum class HotWaterBasisKind : uint8_t { PerPerson = 0, PerArea = 1, PerUnit = 2 };

// The record of a new profile (a new file, or a form appended or inserted on the page).
[[nodiscard]] UsageProfileRecord new_usage_profile_record();

// Fields by a name composed at run time (quantity + "." + member), for the code that walks the twelve
// quantities from a table. A name the layout lacks, a field of another type or an element past its end
// is a programming error (std::logic_error).
[[nodiscard]] float profile_single(const UsageProfileRecord& r, std::string_view field, std::size_t i = 0);
[[nodiscard]] uint8_t profile_byte(const UsageProfileRecord& r, std::string_view field, std::size_t i = 0);
void set_profile_single(UsageProfileRecord& r, std::string_view field, float v, std::size_t i = 0);
void set_profile_byte(UsageProfileRecord& r, std::string_view field, uint8_t v, std::size_t i = 0);

}  // namespace common::records
