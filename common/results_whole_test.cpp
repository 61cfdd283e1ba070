#include "common/results_whole.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/temp_dir.h"

namespace common {
namespace {

// The marker in any letter case makes every results file and protocol of its task, and only of its
// task, no whole result.
TEST(ResultsWhole, TheFailedRunMarkerRefusesEveryFileOfItsTask) {
  testsupport::TempDir dir;
  const std::string base = (dir.path() / "Dum.").string();
  EXPECT_TRUE(TaskResultsAreWhole(base));
  EXPECT_TRUE(ResultsFileIsWhole(dir.path() / "Dum.EXM"));
  std::ofstream(dir.path() / "DUM.ERR");
  EXPECT_FALSE(TaskResultsAreWhole(base));
  for (const char* file : {"Dum.EXM", "Dum.out", "Dum_TZB.OUT", "Dum_REFERENCE.out", "dum.pd1"})
    EXPECT_FALSE(ResultsFileIsWhole(dir.path() / file)) << file;
  EXPECT_TRUE(TaskResultsAreWhole((dir.path() / "Dum2.").string()));
  EXPECT_TRUE(ResultsFileIsWhole(dir.path() / "Dum2.EXM"));
  EXPECT_EQ(FailedRunMessage("Grafický výstup nelze otevřít."),
            "Výpočet této úlohy nebyl úspěšně dokončen.\r\nGrafický výstup nelze otevřít.");
}

}  // namespace
}  // namespace common
