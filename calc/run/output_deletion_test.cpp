// Tests of the zone files' trim at the edge of the input block: a file that holds no more than its input
// block (and the one row the task window may leave after it) keeps its bytes; one row more and the file
// is cut back to the input block.
#include "calc/run/output_deletion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

std::string ZoneFileText(int data_rows, bool last_line_end) {
  std::string text = "Hodina;Teplota\r\n";
  for (int row = 1; row <= data_rows; ++row) {
    text += std::to_string(row) + ";20";
    if (row < data_rows || last_line_end) text += "\r\n";
  }
  return text;
}

TEST(ZoneFileTrim, KeepsTheInputBlockAndCutsWhatFollowsIt) {
  struct Case {
    int rows;
    bool last_line_end;
    int rows_after;
  };
  const Case cases[] = {{kZoneFileRowsKept, true, kZoneFileRowsKept},
                        {kZoneFileRowsKept + 1, true, kZoneFileRowsKept + 1},
                        {kZoneFileRowsKept + 1, false, kZoneFileRowsKept + 1},
                        {kZoneFileRowsKept + 2, false, kZoneFileRowsKept},
                        {kZoneFileRowsKept + 2, true, kZoneFileRowsKept},
                        {3 * kZoneFileRowsKept, true, kZoneFileRowsKept}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + (c.last_line_end ? " rows, line end" : " rows"));
    testsupport::TempDir dir;
    const std::string prefix = (dir.path() / "Dum.").string();
    const std::string before = ZoneFileText(c.rows, c.last_line_end);
    std::ofstream(HourlyZoneFilePath(prefix, 1), std::ios::binary) << before;
    TrimZoneHourlyFile(prefix, 1);
    const std::string after = testsupport::ReadWholeFile(HourlyZoneFilePath(prefix, 1));
    if (c.rows_after == c.rows) {
      EXPECT_EQ(after, before) << "a file of its input block keeps its bytes";
    } else {
      const auto lines = std::count(after.begin(), after.end(), '\n') + (after.ends_with('\n') ? 0 : 1);
      EXPECT_EQ(lines, c.rows_after + 1) << "the column names and the input block";
      EXPECT_TRUE(after.starts_with(ZoneFileText(c.rows_after, false)));
    }
  }
}

}  // namespace
}  // namespace calc
