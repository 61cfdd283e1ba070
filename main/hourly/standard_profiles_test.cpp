// Tests of the standard profile file names and the places read in a profile file.
#include <gtest/gtest.h>

#include "common/program_folder.h"
#include "main/hourly/standard_profiles.h"

namespace {

using main_hourly::DayType;

TEST(StandardProfiles, FileNamesByNumber) {
  EXPECT_EQ(main_hourly::StandardProfileFileName(0), common::program_folder() / "HPU" / "Profil_ObZo_RD_byt_0.csv");
  EXPECT_EQ(main_hourly::StandardProfileFileName(45).filename(), "Profil_OsPr_ObecnyP_45.csv");
  EXPECT_EQ(main_hourly::StandardProfileFileName(17).filename(), "Profil_ZdZa_PokPac_17.csv");
  EXPECT_TRUE(main_hourly::StandardProfileFileName(46).empty());
  EXPECT_TRUE(main_hourly::StandardProfileFileName(255).empty());
  // Every name ends in its own number.
  for (int n = 0; n < main_hourly::kStandardProfileCount; ++n) {
    const std::string name(main_hourly::StandardProfileBaseName(n));
    EXPECT_TRUE(name.ends_with("_" + std::to_string(n) + ".csv")) << name;
  }
}

TEST(StandardProfiles, RowsOfDayBlocksAndCalendar) {
  EXPECT_EQ(main_hourly::ProfileCalendarRow(1), 143);
  EXPECT_EQ(main_hourly::ProfileCalendarRow(365), 507);
  EXPECT_EQ(main_hourly::ProfileDayBlockRow(DayType::kWorkday), 4);
  EXPECT_EQ(main_hourly::ProfileDayBlockRow(DayType::kExceptional) + 23, 139);
  EXPECT_EQ(main_hourly::DayTypeFromCalendarValue(4), DayType::kHoliday);
  for (int v : {0, 5, 7, 9}) EXPECT_EQ(main_hourly::DayTypeFromCalendarValue(static_cast<std::uint8_t>(v)), DayType::kExceptional);
}

}  // namespace
