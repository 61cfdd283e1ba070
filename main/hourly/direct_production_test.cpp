/*
 * Checks that hourly values written into one column of a zone's hourly file arrive there, and that
 * a failed save is reported and changes nothing. The first test writes two columns in turn and
 * reads the table back to compare cells and header. The second makes the save fail through a
 * process-wide file-size limit, then compares the file byte for byte with its earlier content.
 * Both work on the file and task that the fixture provides.
 */
#include "main/hourly/direct_production.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include <vector>

#include "main/hourly/zone_hourly_test_support.h"

namespace main_hourly {
namespace {

using namespace main_hourly::test;

class DirectProductionTest : public HourlyTaskTest {
 protected:
  void SetUp() override { builder.write(); }
};

TEST_F(DirectProductionTest, ColumnUnderItsHeaderAndEveryOtherCellKept) {
  HourlyZoneTask page = task();
  page.create_missing_file = true;
  std::vector<float> pv(8760, 0.0f), collectors(8760, 0.0f);
  pv[0] = 12.5f;
  pv[8759] = 3;
  collectors[4000] = 250;
  WriteDirectProductionColumn(page, 1, 67, std::span<const float, 8760>(pv.data(), 8760));
  {
    // Puts a wrong name over column 68 before it is written, so the later header check proves that
    // the write restores the name.
    auto t = table();
    (void)t.set_column_name(68, "older name");
    ASSERT_TRUE(SaveHourlyTable(t, hourly()));
  }
  WriteDirectProductionColumn(page, 1, 68, std::span<const float, 8760>(collectors.data(), 8760));
  const auto t = table();
  // Cells hold text with a decimal comma, and row 1 is hour 1, so element 4000 is found in row
  // 4001.
  EXPECT_EQ(at(t, 1, 67), "12,5");
  EXPECT_EQ(at(t, 8760, 67), "3");
  EXPECT_EQ(at(t, 2, 67), "0");
  EXPECT_EQ(at(t, 4001, 68), "250");
  EXPECT_EQ(t.column_name(68), "Solar collectors: Directly entered production [Wh]");
  EXPECT_EQ(at(t, 1, 1), "");
}

// OK in the dialog after pasting: when the file takes none of the values the user is told, and the file
// stays as it was.
TEST_F(DirectProductionTest, FileThatCannotBeSavedIsReportedAndKeptAsItWas) {
  createHeader();
  std::ifstream in(hourly(), std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(in)), {});
  // The expected message must be registered before the call that raises it.
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Nelze vytvořit soubor s hodinovými daty."),
                    vbf::Icon{vbf::MsgIcon::Critical}, vbf::MsgResult::OK);
  std::vector<float> pv(8760, 1234.5f);
  // A file-size limit makes every larger write fail, as a full disk does.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process; once it is ignored, the oversized write returns an error
  // that the code under test can handle.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // 8,760 cells of six characters need over 52,000 bytes, so 1,000 bytes of headroom cannot hold
  // them. Only the soft limit is lowered, which lets it be raised again afterwards.
  small.rlim_cur = static_cast<rlim_t>(before.size()) + 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  WriteDirectProductionColumn(task(), 1, 67, std::span<const float, 8760>(pv.data(), 8760));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);

  std::ifstream again(hourly(), std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
  EXPECT_EQ(host.beeps(), 1);
}

}  // namespace
}  // namespace main_hourly
