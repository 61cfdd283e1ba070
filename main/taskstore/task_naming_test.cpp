/*
 * Checks the task's file names as plain strings, the shortening of long texts at its limit, and
 * the file family against a temporary folder of members and near misses.
 */
#include "main/taskstore/task_naming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "testsupport/temp_dir.h"

namespace taskstore {
namespace {

TEST(TaskNaming, BaseStemLockAndZoneFiles) {
  const std::string path = TaskPath("/dat", "Dum");
  EXPECT_EQ(path, "/dat/Dum.kux");
  // A closing separator on the directory must not be doubled.
  EXPECT_EQ(TaskPath("/dat/", "Dum"), "/dat/Dum.kux");
  EXPECT_EQ(TaskBase(path), "/dat/Dum.");
  EXPECT_EQ(TaskStem(path), "/dat/Dum");
  EXPECT_EQ(LockFilePath(path), "/dat/Dum.opn");
  EXPECT_EQ(ZoneFilePath("/dat/Dum.", 'S', 7), "/dat/Dum.S07");
  EXPECT_EQ(HourlyZoneFilePath("/dat/Dum", 12), "/dat/Dum_HodinovaData_Zona12.csv");
  // A page's copy of a zone file, named from the task or from the file itself.
  EXPECT_EQ(ZoneFileCopyPath("/dat/Dum.", 'D', 3), "/dat/Dum_D03.tst");
  EXPECT_EQ(ZoneFileCopyPathOf("/dat/Dum.O12"), "/dat/Dum_O12.tst");
}

TEST(TaskNaming, ShortenText) {
  // The limit lies between 19 characters, returned as they are, and 20, which get the dots.
  EXPECT_EQ(ShortenText("1234567890123456789"), "1234567890123456789");
  EXPECT_EQ(ShortenText("12345678901234567890"), "12345678901234567890...");
  // Each letter takes two bytes in UTF-8, so the cut after 20 characters falls at byte 40.
  EXPECT_EQ(ShortenText("Řčřčřčřčřčřčřčřčřčřčžž"), "Řčřčřčřčřčřčřčřčřčřč...");
}

TEST(TaskNaming, FileFamilyHoldsNamedStemAndHourlyFilesOnly) {
  testsupport::TempDir dir;
  // Both spellings of the reference protocol (the module's and the list's) are members, each once.
  for (const char* name : {"Dum.kux", "Dum.DT1", "Dum.S01", "Dum.opn", "Dum_REFERENCE.out", "Dum_reference.out",
                           "Dum_RKR.csv",
                           "Dum_HodinovaData_Zona01.csv", "Dum_hodinovadata_zona02.csv",
                           "Dum_HodinovaData_CelaBudova.csv", "Dum_dt1.tst", "Dum_S01.tst", "Dum2.kux",
                           "Dumx.DT1", "Jiny.kux"}) {
    std::ofstream(dir.path() / name) << "x";
  }
  // Both spellings of the reference protocol can stand side by side only on a file system that
  // distinguishes case.
  std::vector<std::string> names;
  for (const auto& p : TaskFileFamily(dir.path(), "Dum")) names.push_back(p.filename().string());
  // The order shows three groups: the files "Dum.*" sorted with capitals first, the stem outputs
  // by their place in the suffix list, then the hourly files by zone. The whole-building file, the
  // ".tst" copies and the other tasks' files are absent.
  const std::vector<std::string> expected = {"Dum.DT1", "Dum.S01", "Dum.kux", "Dum.opn", "Dum_REFERENCE.out",
                                             "Dum_reference.out", "Dum_RKR.csv", "Dum_HodinovaData_Zona01.csv",
                                             "Dum_hodinovadata_zona02.csv"};
  EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace taskstore
