/*
 * Checks how zone and task paths are put together and which zone numbers are refused. The expected
 * spellings hold as long as no such file stands on the machine in other letters.
 */
#include "common/records/zone_file_name.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace common::records {
namespace {

TEST(ZoneFileName, PerZoneNameIsBaseLetterAndTwoDigits) {
  const std::filesystem::path base = "C:/x/uloha.";
  EXPECT_EQ(zone_file_path(base, 'S', 3), std::filesystem::path("C:/x/uloha.S03"));
  EXPECT_EQ(zone_file_path(base, 'P', 1), std::filesystem::path("C:/x/uloha.P01"));
  EXPECT_EQ(zone_file_path(base, 'C', 99), std::filesystem::path("C:/x/uloha.C99"));
  EXPECT_EQ(zone_file_path(base, 'O', 10), std::filesystem::path("C:/x/uloha.O10"));
}

TEST(ZoneFileName, LowerCaseLetterNamesTheSameFile) {
  const std::filesystem::path base = "/data/Dům.";
  EXPECT_EQ(zone_file_path(base, 'o', 7), zone_file_path(base, 'O', 7));
  // The comparison above would also pass if both names came out in lower case; this one pins the
  // upper case.
  EXPECT_EQ(zone_file_path(base, 'o', 7).filename().string(), "Dům.O07");
}

TEST(ZoneFileName, ZoneNumberOutsideTwoDigitsIsRefused) {
  // 0 and 100 are the first numbers beyond either limit.
  for (int zone : {0, -1, 100, 123})
    EXPECT_THROW((void)zone_file_path("/d/u.", 'S', zone), std::out_of_range) << zone;
}

TEST(ZoneFileName, TaskFileIsBasePlusSuffix) {
  EXPECT_EQ(task_file_path("C:/x/uloha.", "DT1"), std::filesystem::path("C:/x/uloha.DT1"));
  // A task suffix keeps its case; only a zone letter is raised.
  EXPECT_EQ(task_file_path("/t/a b.", "exm").filename().string(), "a b.exm");
}

}  // namespace
}  // namespace common::records
