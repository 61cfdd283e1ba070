// Tests of the usage profile's schedule store and of the monthly averages of its day courses.
#include <gtest/gtest.h>

#include <random>

#include "main/hourly/profile_averages.h"
#include "main/hourly/profile_schedules.h"

namespace {

using common::records::UsageProfileRecord;
using main_hourly::DayType;
using main_hourly::ProfileQuantity;
using main_hourly::UsageProfileSchedules;

// Checks the schedule store by round trips through records and the monthly averages by cases
// worked out by hand. The round-trip tests start from a record filled with pseudo-random bytes
// from a fixed seed, so a lost or swapped field shows up as a byte difference. The averaging tests
// start from a new record's schedules with public holidays switched off, fill one quantity with a
// constant per day type, and compare the results with values counted from the calendar.
UsageProfileRecord ScrambledRecord(unsigned seed) {
  UsageProfileRecord r;
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  for (char& c : r.mutable_bytes()) c = static_cast<char>(byte(gen));
  return r;
}

TEST(ProfileSchedules, StoreCarriesEveryScheduleByteOfTheRecord) {
  UsageProfileRecord r = ScrambledRecord(7);
  // Finite numbers only: NaN payloads are not the store's concern.
  for (std::size_t i = 0; i + 4 <= r.bytes().size(); i += 4) r.mutable_bytes()[i + 3] &= 0x3f;
  const UsageProfileRecord original = r;
  // Reads and writes the same record, so it shows that the store changes no byte, but a field that
  // is never written would go unnoticed here.
  main_hourly::WriteProfileSchedules(main_hourly::ReadProfileSchedules(r), r);
  EXPECT_EQ(r, original);

  // Written onto another record and read back, the store is the same.
  UsageProfileRecord other = common::records::new_usage_profile_record();
  // This round closes that gap: a schedule field lost on the way into the other record comes back
  // as that record's own value and, when written over the copy of the original, breaks the
  // equality.
  main_hourly::WriteProfileSchedules(main_hourly::ReadProfileSchedules(original), other);
  UsageProfileRecord again = original;
  main_hourly::WriteProfileSchedules(main_hourly::ReadProfileSchedules(other), again);
  EXPECT_EQ(again, original);
}

TEST(ProfileSchedules, NewRecordDefaultsAsTheStoreSeesThem) {
  const UsageProfileSchedules s = main_hourly::ReadProfileSchedules(common::records::new_usage_profile_record());
  EXPECT_EQ(s[ProfileQuantity::kHeatingSetpoint].mode, 2);
  EXPECT_EQ(s[ProfileQuantity::kCoolingSetpoint].mode, 3);
  EXPECT_FLOAT_EQ(s[ProfileQuantity::kHeatingSetpoint].profiles.at(DayType::kSunday, 0), 20.0f);
  EXPECT_FLOAT_EQ(s[ProfileQuantity::kHotWater].profiles.at(DayType::kWorkday, 24), 100.0f);
  EXPECT_FLOAT_EQ(s[ProfileQuantity::kHotWater].profiles.at(DayType::kHoliday, 12), 0.0f);
  EXPECT_FLOAT_EQ(s[ProfileQuantity::kNaturalVentilation].values[5], 0.31f);
  EXPECT_EQ(s[ProfileQuantity::kOccupancy].calendar.atypical1_on, 1);
  EXPECT_EQ(s[ProfileQuantity::kOccupancy].calendar.atypical1_weekdays[6], 1);
  EXPECT_EQ(s[ProfileQuantity::kOccupancy].calendar.public_holidays, 1);
}

// A schedule with one value per day type (workday, Saturday, Sunday, holiday, exceptional), optionally
// only in the hours from..to.
void Fill(main_hourly::ScheduleBlock& b, std::array<float, 5> byType, int from = 1, int to = 24) {
  // Hour 0 is set as well; with the default from = 1 it becomes 0, which leaves the averages
  // unaffected because they start at hour 1.
  for (int t = 1; t <= 5; ++t)
    for (int h = 0; h <= 24; ++h) b.profiles.set(static_cast<DayType>(t), h, h >= from && h <= to ? byType[t - 1] : 0);
}

// Clears the public holiday flag in all twelve blocks, as each quantity has its own calendar. The
// other flags keep the new record's defaults.
UsageProfileSchedules NoHolidays() {
  UsageProfileSchedules s = main_hourly::ReadProfileSchedules(common::records::new_usage_profile_record());
  for (auto& b : s.blocks) b.calendar.public_holidays = 0;
  return s;
}

// One row of the table below; byType is in day-type order, and from and to bound the hours that
// carry the values, both inclusive.
struct AverageCase {
  const char* what;
  ProfileQuantity quantity;
  std::array<float, 5> byType;
  int from, to;
  bool publicHolidays;
  int firstWeekday;
  float january, february, year;  // the mean series
  float januarySecond;             // the second series (share, night, exhaust)
};

TEST(ProfileAverages, CalendarMeansAndShares) {
  // First row: a January starting on a Monday has 23 weekdays and 8 weekend days, (23 x 20 + 8 x
  // 16) / 31 = 18.9677; February has 20 and 8, 528 / 28 = 18.8571. In the second row 1 January
  // drops from 20 to 10, so January's sum falls from 588 to 578.
  const AverageCase cases[] = {
      {"weekdays 20, weekends 16", ProfileQuantity::kHeatingSetpoint, {20, 16, 16, 20, 20}, 1, 24, false, 1,
       18.9677f, 18.8571f, 18.8596f, 0},
      {"1 January a public holiday at 10", ProfileQuantity::kHeatingSetpoint, {20, 16, 16, 10, 20}, 1, 24, true, 1,
       578.0f / 31, 18.8571f, 0, 0},
      {"appliances 8..17 h on workdays", ProfileQuantity::kApplianceGains, {10, 0, 0, 0, 0}, 8, 17, false, 1,
       10.0f, 10.0f, 10.0f, 30.91398f},
      {"lighting by day only", ProfileQuantity::kLighting, {100, 100, 100, 100, 100}, 7, 21, false, 3,
       100.0f, 100.0f, 100.0f, 0},
      {"occupancy half the day", ProfileQuantity::kOccupancy, {80, 80, 80, 80, 80}, 13, 24, false, 1,
       40.0f, 40.0f, 40.0f, 50.0f},
  };
  for (const AverageCase& c : cases) {
    UsageProfileSchedules s = NoHolidays();
    Fill(s[c.quantity], c.byType, c.from, c.to);
    // Set after NoHolidays has cleared it, and just for the quantity under test.
    s[c.quantity].calendar.public_holidays = c.publicHolidays ? 1 : 0;
    const auto a = main_hourly::AverageProfile(s, c.quantity, c.firstWeekday);
    EXPECT_NEAR(a.mean[1], c.january, 1e-3) << c.what;
    EXPECT_NEAR(a.mean[2], c.february, 1e-3) << c.what;
    // A year of 0 in the table means that no annual value is expected, not that it should be 0.
    if (c.year != 0) {
      EXPECT_NEAR(a.mean[0], c.year, 1e-3) << c.what;
    }
    EXPECT_NEAR(a.second[1], c.januarySecond, 1e-3) << c.what;
  }
}

TEST(ProfileAverages, ChosenWeeksAndTheLastDaysOfTheYear) {
  // 1 January a Monday: day 365 is a Monday of "week 53", which takes the settings of week 1.
  UsageProfileSchedules s = NoHolidays();
  auto& b = s[ProfileQuantity::kHeatingSetpoint];
  // The fifth value belongs to exceptional operation, so a day caught by the second atypical rule
  // shows up as 0.
  Fill(b, {10, 10, 10, 10, 0});
  b.calendar.atypical2_on = 1;
  b.calendar.atypical2_weeks.fill(0);
  // Element 0 is week 1, and element 0 of the weekdays is Monday, so the rule covers Mondays of
  // week 1.
  b.calendar.atypical2_weeks[0] = 1;
  b.calendar.atypical2_weekdays.fill(0);
  b.calendar.atypical2_weekdays[0] = 1;
  auto a = main_hourly::AverageProfile(s, ProfileQuantity::kHeatingSetpoint, 1);
  // One January day of 31 is at 0: 300 / 31 = 9.677.
  EXPECT_NEAR(a.mean[1], 10.0f * 30 / 31, 1e-4);
  // Day 365 is 52 x 7 + 1. Without the wrap to week 1 it would stay at 10 and December's mean
  // would be 10.
  EXPECT_NEAR(a.mean[12], 10.0f * 30 / 31, 1e-4);

  // Holiday operation in chosen weeks counts only with the use "i ostatni" (1).
  Fill(b, {10, 10, 10, 0, 10});
  // The second rule is still on from the first half of the test and would otherwise mix into these
  // results.
  b.calendar.atypical2_on = 0;
  b.calendar.atypical1_on = 1;
  // With all weeks and weekdays chosen the holiday rule matches the entire year, so the annual
  // mean is either 10 (rule not applied) or 0 (applied).
  b.calendar.atypical1_weeks.fill(1);
  b.calendar.atypical1_weekdays.fill(1);
  b.calendar.atypical1_in_use = 0;
  EXPECT_NEAR(main_hourly::AverageProfile(s, ProfileQuantity::kHeatingSetpoint, 1).mean[0], 10.0f, 1e-4);
  b.calendar.atypical1_in_use = 1;
  EXPECT_NEAR(main_hourly::AverageProfile(s, ProfileQuantity::kHeatingSetpoint, 1).mean[0], 0.0f, 1e-4);
}

TEST(ProfileAverages, ForcedVentilationCountsAnHourWithExhaustOnly) {
  UsageProfileSchedules s = NoHolidays();
  // No supply at all, so an hour can count through its exhaust alone.
  Fill(s[ProfileQuantity::kForcedVentilation], {0, 0, 0, 0, 0});
  for (int t = 1; t <= 5; ++t)
    for (int h = 0; h <= 24; ++h) s.exhaust.set(static_cast<DayType>(t), h, h <= 12 ? 2.0f : 0.0f);
  const auto a = main_hourly::AverageProfile(s, ProfileQuantity::kForcedVentilation, 1);
  EXPECT_FLOAT_EQ(a.mean[1], 0.0f);
  // The divisor is the 12 counted hours a day and not 24: 12 x 2 / 12 = 2, where a mean over all
  // hours would give 1.
  EXPECT_FLOAT_EQ(a.second[1], 2.0f);
  // Hours 1 to 12 count, 12 of 24; the exhaust set at hour 0 adds nothing.
  EXPECT_NEAR(a.third[1], 50.0f, 1e-4);
}

}  // namespace
