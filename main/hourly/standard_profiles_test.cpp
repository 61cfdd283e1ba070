// Tests of the standard profile file names and the places read in a profile file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/program_folder.h"
#include "common/records/sub_zone_record.h"
#include "main/hourly/day_type.h"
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

// The day type of a sub-zone on a standard profile comes from that profile's calendar; a record of
// the older version counts the non-residential profiles from 7 on one higher.
TEST(StandardProfiles, DayTypeFromTheCalendarOfTheRecordsProfile) {
  const auto home = std::filesystem::path(::testing::TempDir()) / "day_type_home";
  std::filesystem::create_directories(home / "HPU");
  // Every calendar cell of profile n holds the day type given here.
  for (const auto& [number, type] : {std::pair{6, 2}, std::pair{8, 3}, std::pair{9, 4}}) {
    std::ofstream out(home / "HPU" / std::string(main_hourly::StandardProfileBaseName(number)));
    out << "a;b\n";
    for (int row = 0; row < 520; ++row) out << "x;" << type << "\n";
  }
  const char* saved = std::getenv("KALORIN_HOME");
  const std::string before = saved ? saved : "";
  setenv("KALORIN_HOME", home.c_str(), 1);
  struct Case {
    const char* tag;
    int stored;
    DayType expected;
  } cases[] = {{"2022", 9, DayType::kHoliday}, {"2020", 9, DayType::kSunday}, {"2020", 6, DayType::kSaturday}};
  for (const Case& c : cases) {
    auto r = common::records::new_sub_zone_record();
    r.set_text("VersionTag", c.tag);
    r.set_u8("SubZoneKind", common::records::sub_zone::kNonResidential);
    r.set_u8("StandardProfileNonResidential", static_cast<std::uint8_t>(c.stored));
    EXPECT_EQ(main_hourly::DayTypeFromStandardProfile(r, 10), c.expected) << c.tag << " " << c.stored;
  }
  if (saved) setenv("KALORIN_HOME", before.c_str(), 1); else unsetenv("KALORIN_HOME");
  std::filesystem::remove_all(home);
}

}  // namespace
