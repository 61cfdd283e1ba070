/*
 * Runs DeleteCalculationOutputs on a task named "Dum" in a temporary folder and checks which files
 * are deleted, cut or kept. ZoneFileText generates the hourly files and also the text expected
 * after a cut, so the two are compared byte for byte. The last test makes one zone fail and checks
 * the error box and the state of the zones before and after it.
 */
#include "main/shell/calculation_outputs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/string_table.h"
#include "platform/csv/csv_table.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// An hourly zone file: column names, the 8,763 input rows, then `result_blocks` blocks of a header
// row and 8,760 hourly rows, and `extra_rows` single rows after them.
std::string ZoneFileText(int result_blocks, int extra_rows = 0) {
  std::ostringstream out;
  out << "hodina;teplota;zisky\r\n";
  // The comma in 20,5 belongs to the number, as fields are split by semicolons; a cut that rewrote
  // numbers or line ends would fail the comparison.
  for (int r = 0; r < kHourlyZoneInputRows; ++r) out << r + 1 << ";20,5;" << r % 7 << "\r\n";
  for (int b = 0; b < result_blocks; ++b) {
    // Each block adds 8,761 rows, so two blocks make 8,763 + 17,522 = 26,285 rows below the column
    // names.
    out << "varianta " << b + 1 << ";Q;E\r\n";
    for (int h = 0; h < 8760; ++h) out << h + 1 << ";1,25;2\r\n";
  }
  for (int e = 0; e < extra_rows; ++e) out << "x;y;z\r\n";
  return out.str();
}

std::string ReadAll(const fs::path& path) {
  // Binary mode keeps the CRLF line ends as they are on disk.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // tested call reads it.
  std::ofstream(path, std::ios::binary) << text;
}

class DeleteCalculationOutputsTest : public testsupport::HeadlessTest {
 protected:
  fs::path Stem() const { return dir.path() / "Dum"; }
  std::string Base() const { return Stem().string() + "."; }
  // Zone numbers are padded to two digits: zone 3 gives "Dum_HodinovaData_Zona03.csv".
  fs::path Zone(int n) const { return Stem().string() + "_HodinovaData_Zona" + (n < 10 ? "0" : "") + std::to_string(n) + ".csv"; }

  testsupport::TempDir dir;
};

TEST_F(DeleteCalculationOutputsTest, DeletesEveryOutputAndKeepsTheInputs) {
  const char* outputs[] = {
      "Dum.out", "Dum.exm", "Dum.pd1", "Dum.pd2", "Dum.pd3", "Dum.pd4", "Dum.pd5", "Dum.pd6",
      "Dum_PlaceneEnergie.out", "Dum_REFERENCE.out", "Dum_HodinovyVypocetFV.out", "Dum_HodinovyVypocetFV.csv",
      "Dum_DataProENEX.xml", "Dum_Konstrukce.out", "Dum_HodinovyVypocetSK.out", "Dum_HodinovyVypocetSK.csv",
      "Dum_Okna.out", "Dum_lop.OUT", "Dum_TZB.out", "Dum_ProfilyUzivani.out", "Dum_HodinovaData_CelaBudova.csv",
  };  // "Dum_lop.OUT": the file is found whatever its letter case
  // Some names come close to an output: "Jiny.out" has a deleted suffix but another stem, and
  // "Dum_RKR.csv" has the task's stem but a suffix that must be kept.
  const char* inputs[] = {"Dum.kux", "Dum.opn", "Dum.DT1", "Dum.DT7", "Dum.S01", "Dum.err", "Dum_RKR.csv",
                          "Dum_EŠOB_ČSN730540.PDF", "Dum_PENB_vyhl264.PDF", "Jiny.out", "Dum_dt1.tst"};
  for (const char* f : outputs) Write(dir.path() / f, "x");
  for (const char* f : inputs) Write(dir.path() / f, "x");

  // A zone count of 0 skips the hourly files, leaving only the deletions to be tested.
  EXPECT_TRUE(DeleteCalculationOutputs(host, Base(), 0));

  for (const char* f : outputs) EXPECT_FALSE(fs::exists(dir.path() / f)) << f;
  for (const char* f : inputs) EXPECT_TRUE(fs::exists(dir.path() / f)) << f;
}

TEST_F(DeleteCalculationOutputsTest, CutsResultBlocksOffAndLeavesInputBlocksAsTheyWere) {
  const std::string input_only = ZoneFileText(0);
  Write(Zone(1), ZoneFileText(2));
  Write(Zone(2), input_only);
  Write(Zone(3), ZoneFileText(0, 1));  // 8,764 rows: one row past the block is not trimmed
  Write(Zone(4), ZoneFileText(0, 2));  // 8,765 rows: trimmed

  EXPECT_TRUE(DeleteCalculationOutputs(host, Base(), 4));

  EXPECT_EQ(ReadAll(Zone(1)), input_only);
  EXPECT_EQ(ReadAll(Zone(2)), input_only);
  EXPECT_EQ(ReadAll(Zone(3)), ZoneFileText(0, 1));
  EXPECT_EQ(ReadAll(Zone(4)), input_only);
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(DeleteCalculationOutputsTest, ZonesBeyondTheZoneCountAndMissingZonesAreNotTouched) {
  const std::string with_results = ZoneFileText(1);
  Write(Zone(2), with_results);
  // Zone 3 has results that could be cut but lies past the count of 2 passed below.
  Write(Zone(3), with_results);

  EXPECT_TRUE(DeleteCalculationOutputs(host, Base(), 2));  // zone 1 has no file

  EXPECT_EQ(ReadAll(Zone(2)), ZoneFileText(0));
  EXPECT_EQ(ReadAll(Zone(3)), with_results);
}

TEST_F(DeleteCalculationOutputsTest, AZoneFileThatCannotBeLoadedStopsWithOneErrorBox) {
  const std::string with_results = ZoneFileText(1);
  Write(Zone(1), with_results);
  // A named pipe is found by the lookup, so the failure comes from the cut; a missing file would
  // just be skipped. ASSERT stops the test if the pipe cannot be made.
  ASSERT_EQ(::mkfifo(Zone(2).c_str(), 0600), 0);  // exists, but is no file that can be loaded
  Write(Zone(3), with_results);
  Write(dir.path() / "Dum.exm", "x");
  host.expectMsgBox(vbf::Text{common::str(19666)}, vbf::Title{common::str(28)}, vbf::Icon{vbf::MsgIcon::Critical},
                    vbf::Buttons{vbf::MsgButtons::OK});

  EXPECT_FALSE(DeleteCalculationOutputs(host, Base(), 3));

  EXPECT_EQ(host.beeps(), 1);
  EXPECT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(common::str(19666), "Nelze vytvořit soubor s hodinovými daty.");
  EXPECT_FALSE(fs::exists(dir.path() / "Dum.exm"));  // deleted before the failure
  // Zone 1 was cut before zone 2 failed, and that cut is not undone.
  EXPECT_EQ(ReadAll(Zone(1)), ZoneFileText(0));
  EXPECT_EQ(ReadAll(Zone(3)), with_results);  // the later zone keeps its results
}

}  // namespace
}  // namespace shell
