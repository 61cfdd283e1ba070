// profile_schedules.cpp: the usage profile's schedules between the record and the store.
#include "main/hourly/profile_schedules.h"

#include <string>

namespace main_hourly {
namespace {

using common::records::UsageProfileRecord;
namespace rec = common::records;

// Copies a usage profile between its record and the typed store by building field names at run
// time. A table gives every quantity its section name and the full name of its first monthly
// array; ReadBlock and WriteBlock join the section with member names and move the method, values,
// day courses and calendar flags. ReadProfileSchedules and WriteProfileSchedules run these over
// the table and then handle the exhaust courses, whose names do not follow the section scheme. The
// two directions mirror each other, so a member added to one needs its counterpart in the other.
struct QuantityFields {
  std::string_view section;
  std::string_view values;
};
// Indexed by the numeric value of ProfileQuantity, so the rows must keep the enum's order. A
// missing row would still compile and leave empty names at the end.
constexpr std::array<QuantityFields, kProfileQuantityCount> kFields{{
    {"Occupancy", "Occupancy.Monthly"},
    {"HeatingSetpoint", "HeatingSetpoint.Monthly"},
    {"CoolingSetpoint", "CoolingSetpoint.Monthly"},
    {"NaturalVentilation", "NaturalVentilation.Monthly"},
    {"ForcedVentilation", "ForcedVentilation.MonthlySupply"},
    {"PersonGains", "PersonGains.Monthly"},
    {"ApplianceGains", "ApplianceGains.Monthly"},
    {"Lighting", "Lighting.MonthlyDay"},
    {"MoistureProduction", "MoistureProduction.Monthly"},
    {"HotWater", "HotWater.Monthly"},
    {"MinHumidity", "MinHumidity.Monthly"},
    {"MaxHumidity", "MaxHumidity.Monthly"},
}};

// The record's course fields of the five day types, in day-type order.
constexpr std::array<std::string_view, 5> kCourseMembers{"Weekday", "Saturday", "Sunday", "Holiday", "Special"};
// Spelled out in the order of kCourseMembers, because the exhaust courses share the
// ForcedVentilation section with the supply courses and differ from them by the prefix in the
// member name.
constexpr std::array<std::string_view, 5> kExhaustFields{
    "ForcedVentilation.ExhaustWeekday", "ForcedVentilation.ExhaustSaturday", "ForcedVentilation.ExhaustSunday",
    "ForcedVentilation.ExhaustHoliday", "ForcedVentilation.ExhaustSpecial"};

// Joins with a dot: "Lighting" and "Method" give "Lighting.Method".
std::string Member(std::string_view section, std::string_view member) {
  return std::string(section) + "." + std::string(member);
}

// Table positions start at 0 and DayType values at 1, so position 0, "Weekday", becomes type 1.
DayType DayTypeAt(std::size_t t) { return static_cast<DayType>(t + 1); }

// Moves 25 values, not 24: element 0 is the value at the start of the day, and elements 1 to 24
// are the hours.
void ReadCourse(const UsageProfileRecord& r, const std::string& field, DayType type, DayTypeProfiles& p) {
  for (int h = 0; h <= 24; ++h) p.set(type, h, rec::profile_single(r, field, static_cast<std::size_t>(h)));
}

void WriteCourse(const DayTypeProfiles& p, DayType type, const std::string& field, UsageProfileRecord& r) {
  for (int h = 0; h <= 24; ++h) rec::set_profile_single(r, field, p.at(type, h), static_cast<std::size_t>(h));
}

// The count comes from the array's type, so one template serves both the week and the weekday
// flags and cannot run past the array.
template <std::size_t N>
void ReadFlags(const UsageProfileRecord& r, const std::string& field, std::array<std::uint8_t, N>& flags) {
  for (std::size_t i = 0; i < N; ++i) flags[i] = rec::profile_byte(r, field, i);
}

template <std::size_t N>
void WriteFlags(const std::array<std::uint8_t, N>& flags, const std::string& field, UsageProfileRecord& r) {
  for (std::size_t i = 0; i < N; ++i) rec::set_profile_byte(r, field, flags[i], i);
}

ScheduleBlock ReadBlock(const UsageProfileRecord& r, const QuantityFields& f) {
  ScheduleBlock b;
  const auto m = [&f](std::string_view member) { return Member(f.section, member); };
  b.mode = rec::profile_byte(r, m("Method"));
  // The array's full name comes from the table since it varies: most sections use "Monthly", but
  // lighting has "MonthlyDay" and forced ventilation "MonthlySupply".
  for (std::size_t i = 0; i < 13; ++i) b.values[i] = rec::profile_single(r, f.values, i);
  for (std::size_t t = 0; t < 5; ++t) ReadCourse(r, m(kCourseMembers[t]), DayTypeAt(t), b.profiles);
  OwnCalendarSettings& c = b.calendar;
  c.public_holidays = rec::profile_byte(r, m("OnPublicHolidays"));
  c.school_holidays = rec::profile_byte(r, m("OnSchoolHolidays"));
  // The record's Holiday members feed the first atypical rule and its Special members the second;
  // the same pairing is used when writing.
  c.atypical1_on = rec::profile_byte(r, m("HolidayGiven"));
  c.atypical1_in_use = rec::profile_byte(r, m("HolidayUse"));
  c.atypical2_on = rec::profile_byte(r, m("SpecialGiven"));
  ReadFlags(r, m("HolidayWeeks"), c.atypical1_weeks);
  ReadFlags(r, m("HolidayWeekdays"), c.atypical1_weekdays);
  ReadFlags(r, m("SpecialWeeks"), c.atypical2_weeks);
  ReadFlags(r, m("SpecialWeekdays"), c.atypical2_weekdays);
  return b;
}

// Fields are set in place. A store member left out here would silently keep the record's old
// value, although ReadBlock had loaded it.
void WriteBlock(const ScheduleBlock& b, const QuantityFields& f, UsageProfileRecord& r) {
  const auto m = [&f](std::string_view member) { return Member(f.section, member); };
  rec::set_profile_byte(r, m("Method"), b.mode);
  for (std::size_t i = 0; i < 13; ++i) rec::set_profile_single(r, f.values, b.values[i], i);
  for (std::size_t t = 0; t < 5; ++t) WriteCourse(b.profiles, DayTypeAt(t), m(kCourseMembers[t]), r);
  const OwnCalendarSettings& c = b.calendar;
  rec::set_profile_byte(r, m("OnPublicHolidays"), c.public_holidays);
  rec::set_profile_byte(r, m("OnSchoolHolidays"), c.school_holidays);
  rec::set_profile_byte(r, m("HolidayGiven"), c.atypical1_on);
  rec::set_profile_byte(r, m("HolidayUse"), c.atypical1_in_use);
  rec::set_profile_byte(r, m("SpecialGiven"), c.atypical2_on);
  WriteFlags(c.atypical1_weeks, m("HolidayWeeks"), r);
  WriteFlags(c.atypical1_weekdays, m("HolidayWeekdays"), r);
  WriteFlags(c.atypical2_weeks, m("SpecialWeeks"), r);
  WriteFlags(c.atypical2_weekdays, m("SpecialWeekdays"), r);
}

}  // namespace

// at() throws std::out_of_range for a value outside the enum. The returned view refers to a string
// literal and stays valid for the whole run.
std::string_view ProfileSectionName(ProfileQuantity q) { return kFields.at(static_cast<std::size_t>(q)).section; }
std::string_view ProfileValuesField(ProfileQuantity q) { return kFields.at(static_cast<std::size_t>(q)).values; }

UsageProfileSchedules ReadProfileSchedules(const UsageProfileRecord& record) {
  UsageProfileSchedules s;
  for (std::size_t q = 0; q < kFields.size(); ++q) s.blocks[q] = ReadBlock(record, kFields[q]);
  // The exhaust courses belong to the store itself and not to the forced ventilation block, so the
  // loop over the blocks does not reach them.
  for (std::size_t t = 0; t < 5; ++t) ReadCourse(record, std::string(kExhaustFields[t]), DayTypeAt(t), s.exhaust);
  return s;
}

void WriteProfileSchedules(const UsageProfileSchedules& schedules, UsageProfileRecord& record) {
  for (std::size_t q = 0; q < kFields.size(); ++q) WriteBlock(schedules.blocks[q], kFields[q], record);
  for (std::size_t t = 0; t < 5; ++t) WriteCourse(schedules.exhaust, DayTypeAt(t), std::string(kExhaustFields[t]), record);
}

}  // namespace main_hourly
