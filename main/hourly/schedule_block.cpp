// schedule_block.cpp: reading the schedule blocks of a sub-zone record by their field names.
#include "main/hourly/schedule_block.h"

namespace main_hourly {
namespace {

using common::records::SubZoneRecord;

// Field names are checked at compile time, so each block's prefix has to be a literal: these macros
// spell out the members that every schedule block shares.
#define MAIN_HOURLY_READ_CALENDAR(rec, P, cal)                                   \
  do {                                                                           \
    (cal).public_holidays = (rec).u8(P ".UsePublicHolidays");                    \
    (cal).school_holidays = (rec).u8(P ".UseSchoolHolidays");                    \
    (cal).atypical1_on = (rec).u8(P ".Atypical1Used");                           \
    (cal).atypical1_in_use = (rec).u8(P ".Atypical1Scope");                      \
    (cal).atypical2_on = (rec).u8(P ".Atypical2Used");                           \
    for (std::size_t i = 0; i < 52; ++i) {                                       \
      (cal).atypical1_weeks[i] = (rec).u8(P ".Atypical1Weeks", i);               \
      (cal).atypical2_weeks[i] = (rec).u8(P ".Atypical2Weeks", i);               \
    }                                                                            \
    for (std::size_t i = 0; i < 7; ++i) {                                        \
      (cal).atypical1_weekdays[i] = (rec).u8(P ".Atypical1Days", i);             \
      (cal).atypical2_weekdays[i] = (rec).u8(P ".Atypical2Days", i);             \
    }                                                                            \
  } while (false)

// Working day, Saturday and Sunday from the 72 day-profile values; holiday and exceptional operation
// from the profiles of the first and second atypical rule.
#define MAIN_HOURLY_READ_PROFILES(rec, P, prof)                                  \
  do {                                                                           \
    for (std::size_t i = 0; i < 72; ++i) (prof).hours[i] = (rec).f32(P ".DayProfiles", i); \
    for (std::size_t i = 0; i < 24; ++i) {                                       \
      (prof).hours[72 + i] = (rec).f32(P ".Atypical1Profile", i);                \
      (prof).hours[96 + i] = (rec).f32(P ".Atypical2Profile", i);                \
    }                                                                            \
  } while (false)

// Reads a 13-element monthly array. FIELD is the complete field name and not a prefix, because the
// arrays are named differently from block to block. The do/while(false) wrapper makes the
// expansion a single statement, so it can be followed by a semicolon like a call. The loop
// declares its own i, so an argument that mentions a variable of that name would pick up the
// loop's counter.
#define MAIN_HOURLY_READ_VALUES(rec, FIELD, arr)                                 \
  do {                                                                           \
    for (std::size_t i = 0; i < 13; ++i) (arr)[i] = (rec).f32(FIELD, i);         \
  } while (false)

// P is joined to the member names by literal concatenation, "Lighting" ".Mode" becoming
// "Lighting.Mode", so passing a variable does not compile. The argument block is expanded several
// times and should be a plain variable without side effects. The macros it uses must still be
// defined where it is expanded, which is why the #undef lines stand at the end.
#define MAIN_HOURLY_READ_BLOCK(rec, P, VALUES_FIELD, block)                      \
  do {                                                                           \
    MAIN_HOURLY_READ_VALUES(rec, VALUES_FIELD, (block).values);                  \
    (block).mode = (rec).u8(P ".Mode");                                          \
    MAIN_HOURLY_READ_PROFILES(rec, P, (block).profiles);                         \
    MAIN_HOURLY_READ_CALENDAR(rec, P, (block).calendar);                         \
  } while (false)

}  // namespace

// Needs one case per kind because the field names are literals fixed at compile time and cannot be
// looked up in a table by kind. A value that matches no case returns the block as it was
// constructed, with no error. Forced ventilation has two value arrays and two sets of profiles,
// which do not fit a ScheduleBlock, and is read by ReadForcedVentilationSchedule.
ScheduleBlock ReadScheduleBlock(const SubZoneRecord& r, ScheduleKind kind) {
  ScheduleBlock b;
  switch (kind) {
    // The expansion fills 120 hourly values, 24 per day type: workday at 0 to 23, Saturday 24 to
    // 47, Sunday 48 to 71, holiday 72 to 95 and exceptional 96 to 119. The 18th value of Saturday
    // is therefore element 24 + 17 = 41.
    case ScheduleKind::kHeatingSetpoint: MAIN_HOURLY_READ_BLOCK(r, "HeatingSetpoint", "HeatingSetpoint.Values", b); break;
    case ScheduleKind::kCoolingSetpoint: MAIN_HOURLY_READ_BLOCK(r, "CoolingSetpoint", "CoolingSetpoint.Values", b); break;
    case ScheduleKind::kPeopleGains: MAIN_HOURLY_READ_BLOCK(r, "PeopleGains", "PeopleGains.Values", b); break;
    case ScheduleKind::kApplianceGains: MAIN_HOURLY_READ_BLOCK(r, "ApplianceGains", "ApplianceGains.Values", b); break;
    // A block has room for one monthly array, so it takes the day values; the night values come
    // from LightingNightValues.
    case ScheduleKind::kLighting: MAIN_HOURLY_READ_BLOCK(r, "Lighting", "Lighting.DayValues", b); break;
    case ScheduleKind::kMoisture: MAIN_HOURLY_READ_BLOCK(r, "MoistureProduction", "MoistureProduction.Values", b); break;
    // The hourly file takes the relative draw-offs, not the monthly volumes of HotWater.Values.
    case ScheduleKind::kHotWater: MAIN_HOURLY_READ_BLOCK(r, "HotWater", "HotWater.DrawOffShares", b); break;
    case ScheduleKind::kMinHumidity: MAIN_HOURLY_READ_BLOCK(r, "MinHumidity", "MinHumidity.Values", b); break;
    case ScheduleKind::kMaxHumidity: MAIN_HOURLY_READ_BLOCK(r, "MaxHumidity", "MaxHumidity.Values", b); break;
    case ScheduleKind::kOccupancy: MAIN_HOURLY_READ_BLOCK(r, "Occupancy", "Occupancy.Values", b); break;
    case ScheduleKind::kNaturalVentilation:
      MAIN_HOURLY_READ_BLOCK(r, "NaturalVentilation", "NaturalVentilation.Values", b);
      break;
  }
  return b;
}

// Returns just the second monthly array of lighting. Mode, profiles and calendar are those of the
// block that ReadScheduleBlock gives for kLighting, so a caller that needs both day and night
// calls both functions.
std::array<float, 13> LightingNightValues(const SubZoneRecord& r) {
  std::array<float, 13> values{};
  MAIN_HOURLY_READ_VALUES(r, "Lighting.NightValues", values);
  return values;
}

// Supply and exhaust keep separate monthly values and day profiles but share one mode and one
// calendar, so a given day has the same day type for both air flows.
ForcedVentilationSchedule ReadForcedVentilationSchedule(const SubZoneRecord& r) {
  ForcedVentilationSchedule s;
  s.mode = r.u8("ForcedVentilation.Mode");
  MAIN_HOURLY_READ_VALUES(r, "ForcedVentilation.SupplyValues", s.supply_values);
  MAIN_HOURLY_READ_VALUES(r, "ForcedVentilation.ExhaustValues", s.exhaust_values);
  // The supply profiles use the same member names as the other blocks, so the shared macro fits;
  // the exhaust lies in one flat array and needs its own loop.
  MAIN_HOURLY_READ_PROFILES(r, "ForcedVentilation", s.supply_profiles);
  // The exhaust profiles of the five day types follow one another in day-type order.
  for (std::size_t i = 0; i < 120; ++i) s.exhaust_profiles.hours[i] = r.f32("ForcedVentilation.ExhaustProfiles", i);
  // Read once for the whole schedule: both week lists have 52 entries and both weekday lists 7,
  // with no entry for a 53rd week.
  MAIN_HOURLY_READ_CALENDAR(r, "ForcedVentilation", s.calendar);
  return s;
}

#undef MAIN_HOURLY_READ_BLOCK
#undef MAIN_HOURLY_READ_VALUES
#undef MAIN_HOURLY_READ_PROFILES
#undef MAIN_HOURLY_READ_CALENDAR

}  // namespace main_hourly
