// The monthly series of a sub-zone's schedule blocks by the day-type rules of the reference year, the
// persons rule and the air-change minimum without any hour.
#include "main/import/sub_zone_profile_values.h"

#include <gtest/gtest.h>

#include "main/import/record_fill.h"
#include "main/import/sub_zone_defaults.h"

namespace import_previous {
namespace {

using common::records::SubZoneRecord;

// A sub-zone on its own calendar whose heating grid is 20 °C on every regular day, 10 °C on holidays
// and 30 °C in exceptional operation, with no calendar rule switched on.
SubZoneRecord OwnCalendarSubZone() {
  SubZoneRecord r = DefaultSubZoneRecord();
  r.set_u8("ProfileKind", 1);
  r.set_u8("HeatingSetpoint.Mode", common::records::sub_zone::kHourlyProfiles);
  FillSingles(r, "HeatingSetpoint.DayProfiles", 20.0f);
  FillSingles(r, "HeatingSetpoint.Atypical1Profile", 10.0f);
  FillSingles(r, "HeatingSetpoint.Atypical2Profile", 30.0f);
  FillBytes(r, "HeatingSetpoint.UsePublicHolidays", 0);
  FillBytes(r, "HeatingSetpoint.Atypical1Days", 0);
  FillBytes(r, "HeatingSetpoint.Atypical2Days", 0);
  return r;
}

TEST(MonthlySeries, ExceptionalWeekOneIncludesDay365) {
  SubZoneRecord r = OwnCalendarSubZone();
  r.set_u8("HeatingSetpoint.Atypical2Used", 1);
  r.set_u8("HeatingSetpoint.Atypical2Weeks", 1, 0);
  FillBytes(r, "HeatingSetpoint.Atypical2Days", 1);
  ComputeMonthlySeries(r, "");
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 1), 22.3f);   // days 1..7 at 30, 24 days at 20
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 12), 20.3f);  // day 365 in week 1
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 2), 20.0f);
}

// A block given as one value or by months keeps its values whatever its unused day courses hold, as
// the zone's hourly file takes them.
TEST(MonthlySeries, OneValueAndMonthlyBlocksKeepTheirValues) {
  for (const auto mode : {common::records::sub_zone::kOneValue, common::records::sub_zone::kMonthlyValues}) {
    SCOPED_TRACE(static_cast<int>(mode));
    SubZoneRecord r = OwnCalendarSubZone();
    r.set_u8("HeatingSetpoint.Mode", mode);
    FillSingles(r, "HeatingSetpoint.DayProfiles", 0.0f);
    for (std::size_t m = 0; m <= 12; ++m) r.set_f32("HeatingSetpoint.Values", m == 0 ? 20.0f : 18.0f + m % 2, m);
    ComputeMonthlySeries(r, "");
    const bool one = mode == common::records::sub_zone::kOneValue;
    EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 1), one ? 20.0f : 19.0f);
    EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 2), one ? 20.0f : 18.0f);
    EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 0), one ? 20.0f : 18.5f);
    // Natural ventilation so, and its least rate the least month.
    r.set_u8("NaturalVentilation.Mode", mode);
    for (std::size_t m = 0; m <= 12; ++m) r.set_f32("NaturalVentilation.Values", m == 0 ? 0.5f : 0.3f + 0.1f * (m % 2), m);
    ComputeMonthlySeries(r, "");
    EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.Values", 1), one ? 0.5f : 0.4f);
    EXPECT_FLOAT_EQ(r.f32("AirChangeOutsideUse"), one ? 0.5f : 0.3f);
  }
}

TEST(MonthlySeries, PublicHolidayWinsOverExceptionalOperation) {
  SubZoneRecord r = OwnCalendarSubZone();
  r.set_u8("HeatingSetpoint.Atypical2Used", 1);
  r.set_u8("HeatingSetpoint.Atypical2Weeks", 1, 0);
  FillBytes(r, "HeatingSetpoint.Atypical2Days", 1);
  r.set_u8("HeatingSetpoint.UsePublicHolidays", 1);
  ComputeMonthlySeries(r, "");
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 1), 21.6f);  // 1 January is a public holiday
}

TEST(MonthlySeries, HolidayByWeekNeedsItsModeByte) {
  SubZoneRecord r = OwnCalendarSubZone();
  r.set_u8("HeatingSetpoint.Atypical1Used", 1);
  r.set_u8("HeatingSetpoint.Atypical1Weeks", 1, 1);  // week 2: days 8..14
  FillBytes(r, "HeatingSetpoint.Atypical1Days", 1);
  ComputeMonthlySeries(r, "");
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 1), 20.0f);
  r.set_u8("HeatingSetpoint.Atypical1Scope", 1);
  ComputeMonthlySeries(r, "");
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 1), 17.7f);  // 7 days at 10, 24 at 20
  // The year value is the plain mean of the twelve months, (17.7 + 11 x 20) / 12, to one decimal.
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 0), 19.8f);
}

TEST(MonthlySeries, NoHourOfAirChangeStoresAZeroMinimum) {
  SubZoneRecord r = DefaultSubZoneRecord();  // standard calendar of a profile without a file
  r.set_u8("StandardProfileResidential", 60);
  r.set_u8("NaturalVentilation.Mode", common::records::sub_zone::kHourlyProfiles);
  ComputeMonthlySeries(r, "");
  EXPECT_FLOAT_EQ(r.f32("AirChangeOutsideUse"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.Values", 1), 0.0f);
}

TEST(Persons, DwellingProfilesAreCappedAtFivePerDwelling) {
  const struct { uint8_t kind, profile; float units, expected; } cases[] = {
      {0, 0, 3, 15}, {0, 1, 0, 0}, {0, 2, 3, 20}, {1, 0, 3, 20}, {3, 1, 3, 15}};
  for (const auto& c : cases) {
    SubZoneRecord r = DefaultSubZoneRecord();
    r.set_u8("SubZoneKind", c.kind);
    r.set_u8("StandardProfileResidential", c.profile);
    r.set_f32("InternalFloorSpace", 400.0f);
    r.set_f32("FloorSpacePerPerson", 20.0f);
    r.set_f32("DwellingUnits", c.units);
    DerivePersons(r);
    EXPECT_FLOAT_EQ(r.f32("MaxPersons"), c.expected) << int(c.kind) << "/" << int(c.profile);
  }
}

}  // namespace
}  // namespace import_previous
