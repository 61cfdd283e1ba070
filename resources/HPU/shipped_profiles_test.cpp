// The shipped standard usage profiles: every one of the 46 files is where the standard-profile names
// point, and the readers of the hourly generation get its day schedules, calendar and constants.
#include <array>
#include <filesystem>

#include <gtest/gtest.h>

#include "common/hourly_cell.h"
#include "common/hourly_csv_readers.h"
#include "main/hourly/standard_profiles.h"

namespace {

using main_hourly::DayType;

TEST(ShippedProfiles, EveryStandardProfileIsFoundAndHasItsCalendar) {
  for (int n = 0; n < main_hourly::kStandardProfileCount; ++n) {
    const auto path = main_hourly::StandardProfileFileName(static_cast<std::uint8_t>(n));
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    // 1 January is a public holiday, 6 January a Saturday, 7 January a Sunday of the reference year.
    const auto jan1 = common::ReadCsvCellByte(path, main_hourly::kProfileCalendarColumn, main_hourly::ProfileCalendarRow(1));
    ASSERT_FALSE(jan1.failed) << path;
    EXPECT_EQ(main_hourly::DayTypeFromCalendarValue(jan1.value), DayType::kHoliday) << path;
    const auto jan6 = common::ReadCsvCellByte(path, main_hourly::kProfileCalendarColumn, main_hourly::ProfileCalendarRow(6));
    EXPECT_EQ(main_hourly::DayTypeFromCalendarValue(jan6.value), DayType::kSaturday) << path;
    const auto dec31 = common::ReadCsvCellByte(path, main_hourly::kProfileCalendarColumn, main_hourly::ProfileCalendarRow(365));
    EXPECT_FALSE(dec31.failed) << path;
    EXPECT_GE(dec31.value, 1);
    EXPECT_LE(dec31.value, 5);
  }
}

TEST(ShippedProfiles, FamilyHouseSchedulesCarryTheProfileValues) {
  const auto path = main_hourly::StandardProfileFileName(0);
  std::array<float, 24> heating{}, cooling{}, occupancy{}, hot_water{}, illuminance{};
  const int workday = main_hourly::ProfileDayBlockRow(DayType::kWorkday);
  ASSERT_TRUE(common::ReadProfileDayColumn(path, 1, workday, heating, -50.0f));
  ASSERT_TRUE(common::ReadProfileDayColumn(path, 2, workday, cooling, 50.0f));
  ASSERT_TRUE(common::ReadProfileDayColumn(path, 9, workday, occupancy, 0.0f));
  ASSERT_TRUE(common::ReadProfileDayColumn(path, 8, workday, hot_water, 0.0f));
  ASSERT_TRUE(common::ReadProfileDayColumn(path, 13, workday, illuminance, 0.0f));
  float hot_water_day = 0.0f, max_illuminance = 0.0f;
  for (int h = 0; h < 24; ++h) {
    EXPECT_FLOAT_EQ(heating[h], 20.0f);  // design temperature of the profile
    EXPECT_FLOAT_EQ(cooling[h], 50.0f);  // not cooled
    EXPECT_GE(occupancy[h], 40.0f);      // never denser than 40 m² per person
    hot_water_day += hot_water[h];
    max_illuminance = std::max(max_illuminance, illuminance[h]);
  }
  EXPECT_FLOAT_EQ(occupancy[0], 40.0f);  // everybody at home at night
  EXPECT_NEAR(hot_water_day, 100.0f, 0.01f);
  EXPECT_FLOAT_EQ(max_illuminance, 150.0f);
  // Constants: rows counted from the title line; column 8 holds the value.
  EXPECT_EQ(common::ReadCsvCellText(path, 8, 145).value_or(""), "40");      // max. occupancy
  EXPECT_EQ(common::ReadCsvCellText(path, 8, 157).value_or(""), "40");      // hot water use
  EXPECT_EQ(common::ReadCsvCellText(path, 8, 163).value_or(""), "1");       // heated
  EXPECT_FLOAT_EQ(common::HourlyCellNumber(common::ReadCsvCellText(path, 8, 161).value_or("")), 0.3f);
}

TEST(ShippedProfiles, AnUnheatedGarageHasNoHeatingSetPoint) {
  const auto path = main_hourly::StandardProfileFileName(44);
  std::array<float, 24> heating{};
  ASSERT_TRUE(common::ReadProfileDayColumn(path, 1, main_hourly::ProfileDayBlockRow(DayType::kSunday), heating, 0.0f));
  for (float t : heating) EXPECT_FLOAT_EQ(t, -50.0f);
  EXPECT_EQ(common::ReadCsvCellText(path, 8, 163).value_or(""), "0");
  // The comment field says what the files are.
  EXPECT_NE(common::ReadCsvCellText(path, 6, 0).value_or("").find("N"), std::string::npos);
}

}  // namespace
