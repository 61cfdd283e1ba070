// The monthly series of a sub-zone's schedule blocks by the day-type rules of the reference year, the
// persons rule, the air-change minimum without any hour, the forced-ventilation means and the hot-water months.
#include "main/import/sub_zone_profile_values.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "main/import/record_fill.h"
#include "main/import/sub_zone_defaults.h"
#include "main/hourly/profile_averages.h"
#include "main/hourly/profile_schedules.h"
#include "main/hourly/schedule_block.h"
#include "testsupport/temp_dir.h"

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

// The new sub-zone byte by byte over the part it writes: blanks in the texts, the listed values and
// in every schedule block 1 in its day selections and its public-holidays byte, zero everywhere else.
TEST(DefaultSubZone, EveryByteOfTheWrittenPart) {
  std::vector<unsigned char> want(9466, 0);
  const auto single = [&want](std::size_t at, float v) { std::memcpy(&want[at], &v, 4); };
  const auto singles = [&single](std::size_t at, int n, float v) {
    for (int i = 0; i < n; ++i) single(at + 4 * static_cast<std::size_t>(i), v);
  };
  for (std::size_t i = 0; i < 10; ++i) want[i] = ' ';
  std::memcpy(&want[0], "2022", 4);
  for (std::size_t from : {10u, 160u, 316u})
    for (std::size_t i = 0; i < 150; ++i) want[from + i] = ' ';
  want[315] = 3;
  single(470, 80);
  single(495, 1);
  single(499, 20);
  want[503] = 1;
  single(504, 1);
  want[508] = 1;
  single(518, 1);
  const float lighting[] = {1, 1, 1.25f, 1, 0.7f, 10};
  for (std::size_t i = 0; i < 6; ++i) single(527 + 4 * i, lighting[i]);
  want[551] = 1;
  want[553] = 4;
  want[572] = 1;
  single(582, 1);
  want[586] = 7;
  want[591] = 1;
  // A block's start as if it had its 13 values, the values, and a shift after its mode byte.
  const auto block = [&](std::size_t base, float v, bool values = true, std::size_t shift = 0) {
    if (values) singles(base, 13, v);
    for (std::size_t d = 0; d < 7; ++d) want[base + 490 + shift + d] = want[base + 646 + shift + d] = 1;
    want[base + 653 + shift] = 1;
  };
  block(592, 20);
  block(1249, 26);
  want[1906] = 1;
  block(1919, 0.5f, true, 1);
  single(2586, 0.5f);
  single(2598, 0.1f);
  for (std::size_t d = 0; d < 7; ++d) want[3196 + d] = want[3352 + d] = 1;  // forced ventilation
  want[3839] = 1;
  block(3998, 0);
  block(4706, 0);
  block(5310, 0, false);  // lighting, without its values
  block(6122, 0);
  block(6778, 0);
  block(7495, 0);
  block(8152, 100);
  block(8808, 70);
  const SubZoneRecord r = DefaultSubZoneRecord();
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(static_cast<unsigned char>(r.bytes()[i]), want[i]) << "byte " << i;
  for (std::size_t i = want.size(); i < r.bytes().size(); ++i) ASSERT_EQ(r.bytes()[i], 0) << "byte " << i;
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

// The occupancy series is stored unrounded: the sub-zone shows, to the last bit, the averages the
// usage-profile page shows for the same courses and calendar (single precision, the year the plain
// mean of the months).
TEST(MonthlySeries, OccupancyAveragesAsTheProfilePageReckonsThem) {
  SubZoneRecord r = DefaultSubZoneRecord();
  r.set_u8("ProfileKind", 1);
  r.set_u8("Occupancy.Mode", common::records::sub_zone::kHourlyProfiles);
  for (std::size_t i = 0; i < 72; ++i) r.set_f32("Occupancy.DayProfiles", i < 24 ? 33.3f : 16.7f, i);
  FillSingles(r, "Occupancy.Atypical1Profile", 10.1f);
  r.set_u8("Occupancy.UseSchoolHolidays", 1);
  ComputeMonthlySeries(r, "", 3);
  const main_hourly::ScheduleBlock block = main_hourly::ReadScheduleBlock(r, main_hourly::ScheduleKind::kOccupancy);
  main_hourly::UsageProfileSchedules page;
  page[main_hourly::ProfileQuantity::kOccupancy].profiles = block.profiles;
  page[main_hourly::ProfileQuantity::kOccupancy].calendar = block.calendar;
  const auto shown = main_hourly::AverageProfile(page, main_hourly::ProfileQuantity::kOccupancy, 3);
  for (std::size_t m = 0; m <= 12; ++m) EXPECT_EQ(r.f32("Occupancy.Values", m), shown.mean[m]) << "month " << m;
}

// A standard profile's calendar is that of the profile file handed over, whatever file the record's
// profile number names: its first week in exceptional operation (5) and its other days working days.
TEST(MonthlySeries, StandardCalendarComesFromTheGivenProfileFile) {
  testsupport::TempDir dir;
  const auto profile = dir.path() / "profil.csv";
  {
    std::ofstream out(profile, std::ios::binary);
    out << "a;kalendar;\r\n";
    for (int row = 0; row <= 142 + 365; ++row) out << "x;" << (row >= 143 && row <= 149 ? 5 : 1) << ";\r\n";
  }
  SubZoneRecord r = OwnCalendarSubZone();
  r.set_u8("ProfileKind", 0);
  r.set_u8("StandardProfileResidential", 60);  // a profile number without a file of its own
  ComputeMonthlySeries(r, profile);
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 1), 22.3f);  // days 1..7 at 30, 24 days at 20
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 2), 20.0f);
  ComputeMonthlySeries(r, "");  // no file: no day counts
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 1), 0.0f);
}

// Natural ventilation by hourly courses on every day type: each month the mean of all its hours, the
// year the plain mean of the months and the least hour of the year as the rate outside operation. A
// share of the fresh air at full operation is taken of the rate that air gives the air volume: 1/h as
// it stands, per person by the persons and per m2 by the floor area.
TEST(MonthlySeries, NaturalVentilationAveragesTheSharesOfTheFreshAirInItsUnit) {
  struct Case {
    const char* name;
    bool shares;
    float unit, fresh_air, air_volume, cell;
    bool daytime;  // the cell in hours 8..17 only, 0 in the others
    float mean, minimum;
  };
  const Case cases[] = {
      {"rates", false, 0, 0, 300, 0.5f, false, 0.5f, 0.5f},
      {"shares of 1/h", true, 0, 2, 300, 50, false, 1.0f, 1.0f},
      {"shares per person", true, 1, 30, 300, 50, false, 0.5f, 0.5f},   // 30 x 10 persons / 300 m3
      {"shares per m2", true, 2, 3, 300, 50, false, 0.5f, 0.5f},        // 3 x 100 m2 / 300 m3
      {"no air volume", true, 2, 3, 0, 50, false, 0.0f, 0.0f},
      {"ten hours a day", false, 0, 0, 300, 1, true, 0.42f, 0.0f},      // 10 / 24
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SubZoneRecord r = DefaultSubZoneRecord();
    r.set_u8("ProfileKind", 1);
    r.set_u8("NaturalVentilation.Mode", common::records::sub_zone::kHourlyProfiles);
    r.set_u8("NaturalVentilation.NaturalVentilationShares", c.shares ? 1 : 0);
    r.set_f32("FreshAirUnit", c.unit);
    r.set_f32("FreshAirFullUse", c.fresh_air);
    r.set_f32("AirVolume", c.air_volume);
    r.set_f32("MaxPersons", 10.0f);
    r.set_f32("InternalFloorSpace", 100.0f);
    for (const char* grid : {"NaturalVentilation.DayProfiles", "NaturalVentilation.Atypical1Profile",
                             "NaturalVentilation.Atypical2Profile"})
      FillSingles(r, grid, c.daytime ? 0.0f : c.cell);
    for (std::size_t h = 8; c.daytime && h <= 17; ++h) {
      for (std::size_t d = 0; d < 3; ++d) r.set_f32("NaturalVentilation.DayProfiles", c.cell, 24 * d + h - 1);
      r.set_f32("NaturalVentilation.Atypical1Profile", c.cell, h - 1);
      r.set_f32("NaturalVentilation.Atypical2Profile", c.cell, h - 1);
    }
    ComputeMonthlySeries(r, "", 1);
    for (std::size_t m : {0, 1, 2, 12}) EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.Values", m), c.mean) << "month " << m;
    EXPECT_FLOAT_EQ(r.f32("AirChangeOutsideUse"), c.minimum);
  }
}

// A contractual calendar types each day by its value in the profile file: 1 to 4 as numbered, any
// other value (0, 6 or an empty cell) exceptional operation, which the fifth course and the fifth
// exhaust course give. The year is the plain mean of the months, not weighted by their days.
TEST(MonthlySeries, AContractualCalendarSendsEveryOtherValueToExceptionalOperation) {
  testsupport::TempDir dir;
  const auto profile = dir.path() / "profil.csv";
  {
    std::ofstream out(profile, std::ios::binary);
    out << "a;kalendar;\r\n";
    for (int row = 0; row <= 142 + 365; ++row) {
      const int day = row - 142;
      // January working days, February 0, March 6, April empty, the rest Saturdays.
      const std::string value = day < 1 ? "1" : day <= 31 ? "1" : day <= 59 ? "0" : day <= 90 ? "6" : day <= 120 ? "" : "2";
      out << "x;" << value << ";\r\n";
    }
  }
  SubZoneRecord r = DefaultSubZoneRecord();
  r.set_u8("ProfileKind", 0);
  r.set_u8("StandardProfileResidential", 60);  // a profile number without a file of its own
  r.set_u8("NaturalVentilation.Mode", common::records::sub_zone::kHourlyProfiles);
  r.set_u8("NaturalVentilation.NaturalVentilationShares", 0);
  FillSingles(r, "NaturalVentilation.DayProfiles", 0.0f);
  for (std::size_t h = 0; h < 24; ++h) r.set_f32("NaturalVentilation.DayProfiles", 31.0f, h);  // working days
  FillSingles(r, "NaturalVentilation.Atypical1Profile", 0.0f);
  FillSingles(r, "NaturalVentilation.Atypical2Profile", 1.0f);
  r.set_u8("VentilationType", 1);
  r.set_u8("ForcedVentilation.Mode", common::records::sub_zone::kHourlyProfiles);
  r.set_u8("ForcedVentilationDataType", 0);  // per m2 of the floor area
  r.set_f32("InternalFloorSpace", 2.0f);
  FillSingles(r, "ForcedVentilation.DayProfiles", 0.0f);
  FillSingles(r, "ForcedVentilation.Atypical1Profile", 0.0f);
  FillSingles(r, "ForcedVentilation.Atypical2Profile", 0.0f);
  FillSingles(r, "ForcedVentilation.ExhaustProfiles", 0.0f);
  for (std::size_t h = 0; h < 24; ++h) r.set_f32("ForcedVentilation.ExhaustProfiles", 50.0f, 24 * 4 + h);
  ComputeMonthlySeries(r, profile);
  EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.Values", 1), 31.0f);
  for (std::size_t m : {2, 3, 4}) EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.Values", m), 1.0f) << "month " << m;
  EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.Values", 5), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.Values", 0), 2.83f);  // (31 + 3) / 12; by the days 2.88
  for (std::size_t m : {2, 3, 4}) {
    SCOPED_TRACE(m);
    EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.ExhaustValues", m), 100.0f);
    EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.SupplyValues", m), 0.0f);
    EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.OperationShare", m), 100.0f);
  }
  EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.OperationShare", 1), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.ExhaustValues", 0), 25.0f);  // 3 x 100 / 12
}

TEST(MonthlySeries, NoHourOfAirChangeStoresAZeroMinimum) {
  SubZoneRecord r = DefaultSubZoneRecord();  // standard calendar of a profile without a file
  r.set_u8("StandardProfileResidential", 60);
  r.set_u8("NaturalVentilation.Mode", common::records::sub_zone::kHourlyProfiles);
  ComputeMonthlySeries(r, "");
  EXPECT_FLOAT_EQ(r.f32("AirChangeOutsideUse"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("NaturalVentilation.Values", 1), 0.0f);
}

// Forced ventilation by hourly courses: the means of each month are taken over the operating hours
// only (either side above 0), the share counts those hours among all of the month, and an hour that
// only exhausts lowers the supply mean.
TEST(MonthlySeries, ForcedVentilationMeansOverTheOperatingHours) {
  SubZoneRecord r = DefaultSubZoneRecord();
  r.set_u8("ProfileKind", 1);
  r.set_u8("VentilationType", 1);
  r.set_u8("ForcedVentilation.Mode", common::records::sub_zone::kHourlyProfiles);
  r.set_u8("ForcedVentilationDataType", 1);  // shares of the required flow: 2 1/h x 100 m3 = 200 m3/h
  r.set_u8("VentilationFlowMethod", 0);
  r.set_f32("MeanAirChangeRate", 2.0f);
  r.set_f32("AirVolume", 100.0f);
  const auto everyDay = [&r](int hour, float supply, float exhaust) {
    for (std::size_t t = 0; t < 3; ++t) r.set_f32("ForcedVentilation.DayProfiles", supply, 24 * t + hour - 1);
    r.set_f32("ForcedVentilation.Atypical1Profile", supply, hour - 1);
    r.set_f32("ForcedVentilation.Atypical2Profile", supply, hour - 1);
    for (std::size_t t = 0; t < 5; ++t) r.set_f32("ForcedVentilation.ExhaustProfiles", exhaust, 24 * t + hour - 1);
  };
  for (int h = 8; h <= 17; ++h) everyDay(h, 100.0f, 0.0f);
  ComputeMonthlySeries(r, "");
  for (std::size_t m : {0, 1, 2, 12}) {
    SCOPED_TRACE(m);
    EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.SupplyValues", m), 200.0f);
    EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.ExhaustValues", m), 0.0f);
    EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.OperationShare", m), 41.7f);  // 10 of 24 hours
  }
  everyDay(18, 0.0f, 50.0f);
  ComputeMonthlySeries(r, "");
  EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.SupplyValues", 2), 181.8f);  // 2000 / 11
  EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.ExhaustValues", 2), 9.1f);  // 50 % of 200 m3/h, / 11
  EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.OperationShare", 2), 45.8f);
}

// The in-use means count only hours above 0 and the shares divide by all hours of the month; the
// lighting means take every hour 7..21 (day) or 1..6 and 22..24 (night) over all days of the month.
TEST(MonthlySeries, InUseMeansAndSharesAndLightingDayAndNight) {
  SubZoneRecord r = DefaultSubZoneRecord();
  r.set_u8("ProfileKind", 1);
  r.set_u8("PeopleGains.Mode", common::records::sub_zone::kHourlyProfiles);
  r.set_u8("Lighting.Mode", common::records::sub_zone::kHourlyProfiles);
  for (const std::string q : {"PeopleGains", "Lighting"}) {
    FillSingles(r, q + ".DayProfiles", 0.0f);
    FillSingles(r, q + ".Atypical1Profile", 0.0f);
    FillSingles(r, q + ".Atypical2Profile", 0.0f);
    FillBytes(r, q + ".UsePublicHolidays", 0);
    FillBytes(r, q + ".Atypical1Days", 0);
    FillBytes(r, q + ".Atypical2Days", 0);
  }
  // Workdays only: 5 in hours 9..18, a negative value in hour 1 that counts neither way.
  for (int h = 9; h <= 18; ++h) r.set_f32("PeopleGains.DayProfiles", 5.0f, static_cast<std::size_t>(h - 1));
  r.set_f32("PeopleGains.DayProfiles", -3.0f, 0);
  for (int h = 7; h <= 21; ++h) r.set_f32("Lighting.DayProfiles", 500.0f, static_cast<std::size_t>(h - 1));
  ComputeMonthlySeries(r, "", 1);  // 1 January a Monday
  const std::vector<std::pair<std::size_t, float>> shares{{1, 30.9f}, {2, 29.8f}, {0, 29.8f}};  // 230/744, 200/672
  for (const auto& [m, share] : shares) {
    SCOPED_TRACE(m);
    EXPECT_FLOAT_EQ(r.f32("PeopleGains.Values", m), 5.0f);
    EXPECT_FLOAT_EQ(r.f32("PeopleGains.PresenceShare", m), share);
    EXPECT_FLOAT_EQ(r.f32("Lighting.NightValues", m), 0.0f);
  }
  EXPECT_FLOAT_EQ(r.f32("Lighting.DayValues", 1), 371.0f);  // 23 x 15 x 500 / 465
  EXPECT_FLOAT_EQ(r.f32("Lighting.DayValues", 2), 357.1f);  // 20 x 15 x 500 / 420
  // No hour above 0 in a month: both in-use values 0, no division by zero.
  FillSingles(r, "PeopleGains.DayProfiles", 0.0f);
  ComputeMonthlySeries(r, "", 1);
  EXPECT_FLOAT_EQ(r.f32("PeopleGains.Values", 1), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("PeopleGains.PresenceShare", 1), 0.0f);
}

// Hot water by the stored units: the year's volume from the daily use, split over the months by the
// schedule's draw-offs so that the months add up to the year; no draw-off leaves every month empty.
TEST(MonthlySeries, HotWaterMonthsSplitTheYearlyVolumeByTheDrawOffs) {
  SubZoneRecord r = DefaultSubZoneRecord();
  r.set_u8("ProfileKind", 1);
  r.set_u8("HotWater.Mode", common::records::sub_zone::kHourlyProfiles);
  FillSingles(r, "HotWater.DayProfiles", 0.0f);
  FillSingles(r, "HotWater.Atypical1Profile", 0.0f);
  FillSingles(r, "HotWater.Atypical2Profile", 0.0f);
  FillBytes(r, "HotWater.UsePublicHolidays", 0);
  for (std::size_t h = 0; h < 24; ++h) r.set_f32("HotWater.DayProfiles", 1.0f, h);  // 1 % each workday hour
  r.set_u8("HotWaterUnitKind", 2);
  r.set_f32("HotWaterPerUnit", 40.0f);
  r.set_f32("HotWaterUnits", 5.0f);
  r.set_f32("HotWaterReduction", 1.0f);
  r.set_u8("HotWaterDaysPerWeek", 7);
  ComputeMonthlySeries(r, "", 1);
  EXPECT_FLOAT_EQ(r.f32("HotWaterUnits"), 5.0f);  // other units: the stored number stays
  EXPECT_FLOAT_EQ(r.f32("HotWaterPerDay"), 200.0f);
  EXPECT_NEAR(r.f32("HotWater.Values", 0), 73.0f, 1e-4);
  EXPECT_NEAR(r.f32("HotWater.DrawOffSum"), 62.64f, 1e-3);  // 261 workdays x 24 h x 1 %
  EXPECT_FLOAT_EQ(r.f32("HotWater.Values", 1), 6.433f);    // 23 workdays: 73 / 62.64 x 5.52
  double months = 0;
  for (std::size_t m = 1; m <= 12; ++m) months += r.f32("HotWater.Values", m);
  EXPECT_NEAR(months, 73.0, 12 * 0.0005);
  // Per m2: the units are the floor area, through one decimal.
  r.set_u8("HotWaterUnitKind", 1);
  r.set_f32("InternalFloorSpace", 80.04f);
  ComputeMonthlySeries(r, "", 1);
  EXPECT_FLOAT_EQ(r.f32("HotWaterUnits"), 80.0f);
  FillSingles(r, "HotWater.DayProfiles", 0.0f);
  ComputeMonthlySeries(r, "", 1);
  EXPECT_FLOAT_EQ(r.f32("HotWater.DrawOffSum"), 0.0f);
  for (std::size_t m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(r.f32("HotWater.Values", m), 0.0f) << m;
  // Per person without a profile file: the persons are the units, and no volume comes of them.
  FillSingles(r, "HotWater.DayProfiles", 1.0f);
  r.set_u8("HotWaterUnitKind", 0);
  r.set_f32("MaxPersons", 4.0f);
  ComputeMonthlySeries(r, "", 1);
  EXPECT_FLOAT_EQ(r.f32("HotWaterUnits"), 4.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWaterPerDay"), 0.0f);
  for (std::size_t m = 0; m <= 12; ++m) EXPECT_FLOAT_EQ(r.f32("HotWater.Values", m), 0.0f) << m;
}

// An own calendar by hand: working days 20, weekends 16, holidays 10, exceptional operation 30, no
// option on unless a case switches it on. The occupancy is stored unrounded, so the figures show to
// four places; the year is the plain mean of the months (18.8596, not the 18.8603 the hours give).
TEST(MonthlySeries, OwnCalendarMonthsByHand) {
  struct Case {
    const char* name;
    int first_weekday;
    const char* option;  // the calendar byte switched on, "" none
    std::vector<std::pair<std::size_t, float>> months;
  };
  const Case cases[] = {
      {"no option", 1, "", {{1, 588.0f / 31}, {2, 18.8571f}, {0, 18.8596f}}},
      {"public holidays", 1, "Occupancy.UsePublicHolidays", {{1, 578.0f / 31}, {2, 18.8571f}}},  // 1 January
      // 2 January takes row 4, 1 January stays a Monday; 1 July is a Sunday, 2 to 31 July holidays.
      {"school holidays", 1, "Occupancy.UseSchoolHolidays", {{1, 578.0f / 31}, {7, (16.0f + 30 * 10) / 31}}},
      // 1 January a Sunday: it and 25 to 31 December are week 1, the days of the second set.
      {"week 1 of a Sunday year", 7, "Occupancy.Atypical2Used", {{1, 14352.0f / 744}, {12, 15792.0f / 744}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SubZoneRecord r = DefaultSubZoneRecord();
    r.set_u8("ProfileKind", 1);
    r.set_u8("Occupancy.Mode", common::records::sub_zone::kHourlyProfiles);
    for (std::size_t i = 0; i < 72; ++i) r.set_f32("Occupancy.DayProfiles", i < 24 ? 20.0f : 16.0f, i);
    FillSingles(r, "Occupancy.Atypical1Profile", 10.0f);
    FillSingles(r, "Occupancy.Atypical2Profile", 30.0f);
    for (const char* off : {"Occupancy.UsePublicHolidays", "Occupancy.UseSchoolHolidays", "Occupancy.Atypical1Used",
                            "Occupancy.Atypical2Used"})
      FillBytes(r, off, 0);
    r.set_u8("Occupancy.Atypical2Weeks", 1, 0);
    FillBytes(r, "Occupancy.Atypical2Days", 1);
    if (*c.option != '\0') FillBytes(r, c.option, 1);
    ComputeMonthlySeries(r, "", c.first_weekday);
    for (const auto& [m, want] : c.months) EXPECT_NEAR(r.f32("Occupancy.Values", m), want, 1e-4) << "month " << m;
  }
}

// Moisture produced only on school holidays (row 4, 2 g/h/m2 in every hour): the months without them
// give 0 and 0, each other month 2 over its holiday hours, and the year the plain mean 14 / 12.
TEST(MonthlySeries, InUseMeansOfHolidaysOnly) {
  SubZoneRecord r = DefaultSubZoneRecord();
  r.set_u8("ProfileKind", 1);
  r.set_u8("MoistureProduction.Mode", common::records::sub_zone::kHourlyProfiles);
  FillSingles(r, "MoistureProduction.DayProfiles", 0.0f);
  FillSingles(r, "MoistureProduction.Atypical1Profile", 2.0f);
  FillSingles(r, "MoistureProduction.Atypical2Profile", 0.0f);
  r.set_u8("MoistureProduction.UsePublicHolidays", 0);
  r.set_u8("MoistureProduction.UseSchoolHolidays", 1);
  ComputeMonthlySeries(r, "", 1);
  const std::vector<std::tuple<std::size_t, float, float>> months{
      {1, 2.0f, 3.2f}, {3, 0.0f, 0.0f}, {5, 0.0f, 0.0f}, {8, 2.0f, 100.0f}, {12, 2.0f, 25.8f}, {0, 1.17f, 21.4f}};
  for (const auto& [m, mean, share] : months) {
    SCOPED_TRACE(m);
    EXPECT_FLOAT_EQ(r.f32("MoistureProduction.Values", m), mean);
    EXPECT_FLOAT_EQ(r.f32("MoistureProduction.ProductionShare", m), share);
  }
}

// A contractual profile whose hot-water column holds l/h per person: the yearly volume of one person is
// the column summed over the days of its calendar / 1000, a "-" adding nothing, and a calendar value
// of 6, 0 or nothing taking the fifth day block. The months split it by the draw-offs of the schedule.
TEST(MonthlySeries, ContractualHotWaterPerPersonSumsTheProfileColumn) {
  testsupport::TempDir dir;
  const auto profile = dir.path() / "profil.csv";
  {
    std::ofstream out(profile, std::ios::binary);
    for (int line = 0; line <= 143 + 365; ++line) {
      const int block = line >= 5 && line <= 140 ? (line - 5) / 28 + 1 : 0;  // day type of an hour line
      const bool hour = block > 0 && (line - 5) % 28 < 24;
      const int day = line - 143;
      std::string calendar = day <= 31 ? "6" : day == 32 ? "0" : day == 33 ? "" : "1";
      if (day < 1) calendar = "x";
      out << "h;" << calendar << ";;;;;;" << (day == 24 ? "Rel. consumption of hot water" : "") << ";"
          << (hour ? (block == 5 ? " - " : "1") : day == 24 ? "0" : "") << ";\r\n";
    }
  }
  SubZoneRecord r = DefaultSubZoneRecord();
  r.set_u8("ProfileKind", 0);
  r.set_u8("HotWater.Mode", common::records::sub_zone::kHourlyProfiles);
  FillSingles(r, "HotWater.DayProfiles", 1.0f);
  FillSingles(r, "HotWater.Atypical1Profile", 1.0f);
  FillSingles(r, "HotWater.Atypical2Profile", 0.0f);
  r.set_u8("HotWaterUnitKind", 0);
  r.set_f32("MaxPersons", 2.0f);
  ComputeMonthlySeries(r, profile);
  // Days 34 to 365 of type 1: 332 x 24 l a person, two persons.
  EXPECT_NEAR(r.f32("HotWater.Values", 0), 2 * 332 * 24 / 1000.0f, 1e-4);
  EXPECT_FLOAT_EQ(r.f32("HotWaterUnits"), 2.0f);
  EXPECT_NEAR(r.f32("HotWater.DrawOffSum"), 332 * 0.24f, 1e-3);
  EXPECT_FLOAT_EQ(r.f32("HotWater.Values", 1), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWater.Values", 2), 1.248f);  // 26 of the 332 days: 15.936 x 26 / 332
  EXPECT_FLOAT_EQ(r.f32("HotWater.Values", 3), 1.488f);  // 31 days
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

// 11.5 / 10 as a Single lies just below 1.15: the page's one decimal still shows 1.2, and so is it kept.
TEST(Persons, AHalfwayValueIsKeptAsThePageShowsIt) {
  SubZoneRecord r = DefaultSubZoneRecord();
  r.set_u8("SubZoneKind", 1);
  r.set_f32("InternalFloorSpace", 11.5f);
  r.set_f32("FloorSpacePerPerson", 10.0f);
  DerivePersons(r);
  EXPECT_FLOAT_EQ(r.f32("MaxPersons"), 1.2f);
  r.set_u8("PersonsMode", 1);
  r.set_f32("MaxPersons", 10.0f);
  DerivePersons(r);
  EXPECT_FLOAT_EQ(r.f32("FloorSpacePerPerson"), 1.2f);
}

}  // namespace
}  // namespace import_previous
