// Tests of the day-schedule evaluators: modes, day types of both calendars, and the block rules.
#include <gtest/gtest.h>

#include <array>

#include "main/hourly/day_schedules.h"
#include "main/hourly/test_sub_zone.h"

namespace {

using main_hourly::test::CountingSubZone;
using Day = std::array<float, 24>;

// Block A in day-profile mode with a distinct value per day type: 1 working day, 2 Saturday,
// 3 Sunday, 4 holiday, 5 exceptional operation.
common::records::SubZoneRecord ProfiledHeating() {
  auto r = CountingSubZone();
  r.set_u8("HeatingSetpoint.Mode", 2);
  for (std::size_t h = 0; h < 24; ++h) {
    for (std::size_t k = 0; k < 3; ++k) r.set_f32("HeatingSetpoint.DayProfiles", static_cast<float>(k + 1), k * 24 + h);
    r.set_f32("HeatingSetpoint.Atypical1Profile", 4, h);
    r.set_f32("HeatingSetpoint.Atypical2Profile", 5, h);
  }
  return r;
}

float OwnDayType(const common::records::SubZoneRecord& r, int day, int first_weekday, int weekday) {
  Day v{};
  main_hourly::AddDayValuesAByCalendar(r, static_cast<int16_t>(day), static_cast<int16_t>(first_weekday),
                                       static_cast<int16_t>(weekday), v);
  return v[0];
}

TEST(DaySchedules, ConstantAndMonthlyModesAdd) {
  auto r = CountingSubZone();
  r.set_f32("HeatingSetpoint.Values", 20, 0);
  Day v{};
  main_hourly::AddDayValuesAByCalendar(r, 1, 1, 1, v);
  main_hourly::AddDayValuesAByCalendar(r, 1, 1, 1, v);
  for (float x : v) EXPECT_EQ(x, 40);  // two sub-zones of weight 1: the producer divides by 2

  r.set_u8("HeatingSetpoint.Mode", 1);
  for (std::size_t m = 1; m <= 12; ++m) r.set_f32("HeatingSetpoint.Values", static_cast<float>(m), m);
  for (auto [day, month] : {std::pair{31, 1}, {32, 2}, {59, 2}, {60, 3}, {365, 12}}) {
    Day d{};
    main_hourly::AddDayValuesAByStandardCalendar(r, static_cast<int16_t>(day), d);  // no calendar needed
    EXPECT_EQ(d[5], month) << day;
  }

  r.set_u8("HeatingSetpoint.Mode", 3);
  Day none{};
  main_hourly::AddDayValuesAByCalendar(r, 1, 1, 1, none);
  EXPECT_EQ(none[0], 0);
}

TEST(DaySchedules, GuardKeepsArraysUnchanged) {
  for (int variant = 0; variant < 4; ++variant) {
    auto r = CountingSubZone();
    r.set_f32("HeatingSetpoint.Values", 20, 0);
    if (variant == 0) r.set_i16("IncludeInCalculation", 0);
    if (variant == 1) r.set_f32("AirVolume", 0);
    if (variant == 2) r.set_f32("ReferenceFloorSpace", 0);
    if (variant == 3) r.set_f32("InternalFloorSpace", -1);
    Day v{};
    main_hourly::AddDayValuesAByCalendar(r, 1, 1, 1, v);
    EXPECT_EQ(v[0], 0) << variant;
    EXPECT_FALSE(main_hourly::SubZoneCounts(r));
  }
}

TEST(DaySchedules, OwnCalendarOrderOfRules) {
  auto r = ProfiledHeating();
  // 1 January 2024-like year starting on Monday: day 3 is a Wednesday, day 6 a Saturday, day 7 a Sunday.
  EXPECT_EQ(OwnDayType(r, 3, 1, 3), 1);
  EXPECT_EQ(OwnDayType(r, 6, 1, 6), 2);
  EXPECT_EQ(OwnDayType(r, 7, 1, 7), 3);
  EXPECT_EQ(OwnDayType(r, 1, 1, 1), 1);  // public holidays off
  r.set_u8("HeatingSetpoint.UsePublicHolidays", 1);
  EXPECT_EQ(OwnDayType(r, 1, 1, 1), 4);
  EXPECT_EQ(OwnDayType(r, 190, 1, 1), 1);  // school holidays off
  r.set_u8("HeatingSetpoint.UseSchoolHolidays", 1);
  EXPECT_EQ(OwnDayType(r, 190, 1, 1), 4);

  // Atypical rules on week 2 (days 8..14 with 1 January a Monday), Tuesdays.
  r.set_u8("HeatingSetpoint.Atypical2Used", 1);
  r.set_u8("HeatingSetpoint.Atypical2Weeks", 1, 1);
  r.set_u8("HeatingSetpoint.Atypical2Days", 1, 1);
  EXPECT_EQ(OwnDayType(r, 9, 1, 2), 5);
  EXPECT_EQ(OwnDayType(r, 10, 1, 3), 1);  // Wednesday not flagged
  r.set_u8("HeatingSetpoint.Atypical1Used", 1);
  r.set_u8("HeatingSetpoint.Atypical1Weeks", 1, 1);
  r.set_u8("HeatingSetpoint.Atypical1Days", 1, 1);
  EXPECT_EQ(OwnDayType(r, 9, 1, 2), 5);  // first rule not in use
  r.set_u8("HeatingSetpoint.Atypical1Scope", 1);
  EXPECT_EQ(OwnDayType(r, 9, 1, 2), 4);  // flagged by both rules: holiday
  // A public holiday in an atypical-2 week: holiday.
  r.set_u8("HeatingSetpoint.Atypical2Weeks", 1, 0);
  r.set_u8("HeatingSetpoint.Atypical2Days", 1, 0);
  EXPECT_EQ(OwnDayType(r, 1, 1, 1), 4);
}

TEST(DaySchedules, StandardCalendarFromTheProfileFile) {
  auto r = ProfiledHeating();
  {
    Day none{};
    main_hourly::test::ProfileFolder folder([](int) { return 1; });
    r.set_u8("StandardProfileResidential", 46);  // no such profile: nothing added
    main_hourly::AddDayValuesAByStandardCalendar(r, 1, none);
    EXPECT_EQ(none[0], 0);
  }
  r.set_u8("StandardProfileResidential", 0);
  main_hourly::test::ProfileFolder folder([](int d) { return d == 10 ? 7 : d == 11 ? 0 : (d % 4) + 1; });
  for (auto [day, type] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 1}, {10, 5}, {11, 5}}) {
    Day v{};
    main_hourly::AddDayValuesAByStandardCalendar(r, static_cast<int16_t>(day), v);
    EXPECT_EQ(v[12], type) << day;
  }
  // A non-residential sub-zone takes its number from the other list: profile 3 has no file here.
  r.set_u8("SubZoneKind", 1);
  r.set_u8("StandardProfileNonResidential", 3);
  Day v{};
  main_hourly::AddDayValuesAByStandardCalendar(r, 1, v);
  EXPECT_EQ(v[0], 0);
}

TEST(DaySchedules, LightingDayAndNightArrays) {
  auto r = CountingSubZone();
  r.set_f32("InternalFloorSpace", 10);
  r.set_f32("SpaceUseFactor", 0.5f);
  r.set_f32("Lighting.DayValues", 300, 0);
  r.set_f32("Lighting.NightValues", 50, 0);
  Day v{};
  main_hourly::AddDayValuesEByCalendar(r, 1, 1, 1, v);
  EXPECT_EQ(v[5], 250);     // hour 6
  EXPECT_EQ(v[6], 1500);    // hour 7
  EXPECT_EQ(v[20], 1500);   // hour 21
  EXPECT_EQ(v[21], 250);    // hour 22
  r.set_u8("SpaceUseInIlluminance", 1);
  Day w{};
  main_hourly::AddDayValuesEByCalendar(r, 1, 1, 1, w);
  EXPECT_EQ(w[6], 3000);
}

TEST(DaySchedules, HotWaterSpreadsTheAnnualVolume) {
  auto r = CountingSubZone();
  r.set_f32("HotWater.AnnualTotalCopy", 87.6f);
  r.set_f32("HotWater.DrawOffShares", 100, 0);
  Day v{};
  main_hourly::AddDayValuesGByCalendar(r, 1, 1, 1, v);
  for (float x : v) EXPECT_FLOAT_EQ(x, 0.01f);
  EXPECT_EQ(r.f32("HotWater.DrawOffSum"), 8760);
}

TEST(DaySchedules, AbsenceFactor) {
  auto r = CountingSubZone();
  r.set_f32("AbsenceFactor", 1.4f);
  r.set_u8("Occupancy.Mode", 3);  // the constant factor holds whatever the occupancy mode
  Day constant{};
  main_hourly::AddDayValuesJByCalendar(r, 1, 1, 1, constant);
  EXPECT_EQ(constant[0], 100);  // factor limited to 1, times 100 m2

  r.set_u8("Occupancy.Mode", 0);
  r.set_u8("AbsenceFromOccupancy", 1);
  for (auto [occupancy, expected] : {std::pair{30.0f, 70.0f}, {120.0f, 0.0f}, {-10.0f, 100.0f}}) {
    r.set_f32("Occupancy.Values", occupancy, 0);
    Day v{};
    main_hourly::AddDayValuesJByStandardCalendar(r, 1, v);
    EXPECT_NEAR(v[3], expected, 1e-4) << occupancy;
  }
  r.set_u8("LightingControl", 2);
  Day none{};
  main_hourly::AddDayValuesJByCalendar(r, 1, 1, 1, none);
  EXPECT_EQ(none[0], 0);
}

TEST(DaySchedules, WeightsOfTheOtherBlocks) {
  auto r = CountingSubZone();
  r.set_f32("Volume", 2);  // set-point weight
  r.set_f32("PeopleGains.Values", 3, 0);
  r.set_f32("MaxHumidity.Values", 60, 0);
  Day people{}, humidity{};
  main_hourly::AddDayValuesCByCalendar(r, 1, 1, 1, people);
  main_hourly::AddDayValuesIByCalendar(r, 1, 1, 1, humidity);
  EXPECT_EQ(people[0], 300);
  EXPECT_EQ(humidity[0], 120);
}

}  // namespace
