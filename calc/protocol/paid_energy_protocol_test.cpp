// Tests of the paid-energy protocol: the series of a small case summed by hand (included zones without
// their environmental parts, unheated spaces, the building's cogeneration term), the lines of the file
// (head, title, task fields, table rows with dashes and signs, the annual total that shows dashes when
// negative, legend and end), and the file written in code page 1250 under a working name.
#include "calc/protocol/paid_energy_protocol.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "calc/run/fatal_error.h"
#include "calc/run/recording_progress_view.h"
#include "calc/protocol/decimal_separator.h"
#include "calc/protocol/protocol_file.h"
#include "platform/text/cp1250.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

struct PaidEnergyProtocolTest : ::testing::Test {
  testsupport::TempDir dir;
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;

  void SetUp() override {
    CommandLine line;
    line.ZoneCount = 2;
    line.TaskPrefix = (dir.path() / "Dum.").string();
    rc = std::make_unique<RunContext>(line, ui, view);
    rc->Zones.At(1).Zahrnout = true;
    rc->Zones.At(2).Zahrnout = false;
  }
  Zone& zone(int n) { return rc->Zones.At(n); }
  // The texts between the " \tab " of a line: for a month row the month and its nine cells, for the
  // "Suma:" row (whose label follows "\tab\b") the nine cells.
  static std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t at = line.find(" \\tab ");
    while (at != std::string::npos) {
      const std::size_t next = line.find(" \\tab ", at + 6);
      cells.push_back(line.substr(at + 6, next == std::string::npos ? std::string::npos : next - at - 6));
      at = next;
    }
    return cells;
  }
};

// January: heating 5000 - 1000 solar - 500 ambient = 3500 kWh; lighting 800 with appliances 300:
// lighting 500, appliances 300 + cogeneration 2000; an unheated space's lighting 12 and fans 4;
// auxiliary 100. Total 3500 + 500 + 12 + 4 + 2300 + 100 = 6416. Zone 2 is not included.
TEST_F(PaidEnergyProtocolTest, SeriesOfIncludedZonesUnheatedSpacesAndCogeneration) {
  Zone& z = zone(1);
  z.QfuelH_total[1] = 5000;
  z.QfuelH_solar[1] = 1000;
  z.QfuelH_okoli[1] = 500;
  z.QfuelL[1] = 800;
  z.QfuelAppl[1] = 300;
  z.QfuelA[1] = 100;
  z.QfuelA[2] = 50;
  zone(2).QfuelH_total[1] = 99999;
  rc->buildings.UnheatedZones[2].QfuelL[1] = 12;
  rc->buildings.UnheatedZones[2].QfuelF[1] = 4;
  rc->buildings.EvaluatedBuilding.sum_QfuelK[1] = 2000;

  const PaidEnergySeries s = ComputePaidEnergySeries(*rc);
  EXPECT_EQ(s[0][1], 3500);
  EXPECT_EQ(s[3][1], 4);
  EXPECT_EQ(s[5][1], 512);
  EXPECT_EQ(s[6][1], 2300);
  EXPECT_EQ(s[7][1], 100);
  EXPECT_EQ(s[8][1], 6416);
  EXPECT_EQ(s[7][0], 150);  // the year: January and February
  EXPECT_EQ(s[8][0], 6466);
}

TEST_F(PaidEnergyProtocolTest, LinesOfASmallCase) {
  rc->task.Record.set_text("NazevBudovy", "  Rodinný dům  ");
  rc->task.Record.set_text("Zpracovatel", "Ing. Novák");
  rc->task.Record.set_text("Zakazka", "{A}\\2");  // braces and a backslash must not end the RTF group
  rc->task.Record.set_text("Datum", "1.2.2026");
  zone(1).QfuelH_total[1] = 123456.7f;  // 123.4567 MWh
  zone(1).QfuelC_total[2] = 12;         // 0.012 MWh
  zone(1).QfuelHum[3] = 0.004f;         // below the threshold: dashes
  zone(1).QfuelA[4] = -1000;            // a negative month keeps its sign

  const std::vector<std::string> lines = PaidEnergyProtocolLines(*rc, ',');
  ASSERT_EQ(lines.size(), 61u);
  EXPECT_EQ(lines[0], "{\\rtf1");
  EXPECT_EQ(lines[4], "\\pard\\tx0\\tx300\\tx600\\tx9100");
  EXPECT_EQ(lines[7], "\\par \\plain\\f5\\fs28\\b\\ql\\ulnone \\tab\\tab\\cf1 MĚSÍČNÍ ENERGIE DODANÉ DO BUDOVY BEZ "
                      "ZAPOČÍTÁNÍ");
  EXPECT_EQ(lines[18], "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab Název úlohy: \\tab \\plain\\f5\\fs22\\b\\ql\\ulnone "
                       "Rodinný dům");
  EXPECT_EQ(lines[19], "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab Zpracovatel: \\tab Ing. Novák");
  EXPECT_EQ(lines[20], "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab Zakázka: \\tab \\{A\\}\\\\2");
  EXPECT_EQ(lines[30], "\\par \\plain\\f5\\fs16\\b\\ql\\ulnone \\tab Měsíc \\tab   Qf,H \\tab   Qf,C \\tab Qf,RH "
                       "\\tab   Qf,F \\tab  Qf,W \\tab   Qf,L \\tab Qf,KA \\tab   Qf,A \\tab Q,fuel");
  const std::string dashes = "--------";
  EXPECT_EQ(Cells(lines[32]), (std::vector<std::string>{"1", "123,457", dashes, dashes, dashes, dashes, dashes, dashes,
                                                         dashes, "123,457"}));
  EXPECT_TRUE(lines[32].starts_with("\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab 1 \\tab "));
  EXPECT_EQ(Cells(lines[33])[2], "0,012");
  EXPECT_EQ(Cells(lines[34])[3], dashes);
  EXPECT_EQ(Cells(lines[35])[8], "-1,000");
  EXPECT_TRUE(lines[43].starts_with("\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab 12 \\tab "));
  EXPECT_EQ(Cells(lines[45]), (std::vector<std::string>{"123,457", "0,012", dashes, dashes, dashes, dashes, dashes,
                                                         "-1,000", "122,469"}));
  EXPECT_TRUE(lines[45].starts_with("\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab\\b Suma:"));
  EXPECT_EQ(lines[49], "\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab Vysvětlivky: \\tab Q,f,H je vypočtená spotřeba "
                       "energie na vytápění; Q,f,C je vypočtená spotřeba energie na chlazení; Q,f,RH je vypočtená");
  EXPECT_EQ(lines[60], "\\par }");
}

// The table as written adds up both ways: each month's cells make its total and each column's months
// its "Suma". January's heating 1000,6 and hot water 200,6 kWh under 1201,2, February's heating 500,6:
// on its own every cell rounds up, so January would read 1,001 + 0,201 against 1,201 and the heating's
// months 1,001 + 0,501 against 1,501. As one table, January's heating goes down instead.
TEST_F(PaidEnergyProtocolTest, CellsAsWrittenMakeTheirMonthsAndTheirSums) {
  zone(1).QfuelH_total[1] = 1000.6f;
  zone(1).QfuelW_total[1] = 200.6f;
  zone(1).QfuelH_total[2] = 500.6f;
  const std::vector<std::string> lines = PaidEnergyProtocolLines(*rc, ',');
  const std::string d = "--------";
  EXPECT_EQ(Cells(lines[32]), (std::vector<std::string>{"1", "1,000", d, d, d, "0,201", d, d, d, "1,201"}));
  EXPECT_EQ(Cells(lines[33]), (std::vector<std::string>{"2", "0,501", d, d, d, d, d, d, d, "0,501"}));
  EXPECT_EQ(Cells(lines[45]), (std::vector<std::string>{"1,501", d, d, d, "0,201", d, d, d, "1,702"}));
}

TEST_F(PaidEnergyProtocolTest, EmptyCaseAndNegativeYearShowDashes) {
  std::vector<std::string> lines = PaidEnergyProtocolLines(*rc, '.');
  for (int row = 32; row <= 43; ++row) {
    const std::vector<std::string> cells = Cells(lines[row]);
    EXPECT_EQ(cells.front(), std::to_string(row - 31));
    for (std::size_t c = 1; c < cells.size(); ++c) EXPECT_EQ(cells[c], "--------") << row;
  }
  for (const std::string& cell : Cells(lines[45])) EXPECT_EQ(cell, "--------");

  zone(1).QfuelA[5] = -2000;
  lines = PaidEnergyProtocolLines(*rc, '.');
  EXPECT_EQ(Cells(lines[45])[7], "-2.000");    // the annual auxiliary energy keeps its sign
  EXPECT_EQ(Cells(lines[45])[8], "--------");  // a negative annual total is shown as nothing
}

TEST_F(PaidEnergyProtocolTest, GreyColourTableOnlyWhenAsked) {
  const std::vector<std::string> colour = PaidEnergyProtocolLines(*rc, '.');
  rc->options.GreyOutputs = true;
  const std::vector<std::string> grey = PaidEnergyProtocolLines(*rc, '.');
  EXPECT_EQ(colour[3], ProtocolHeadLines(false)[3]);
  EXPECT_EQ(grey[3], ProtocolHeadLines(true)[3]);
  EXPECT_NE(colour[3], grey[3]);
  EXPECT_TRUE(std::equal(colour.begin() + 4, colour.end(), grey.begin() + 4));
}

TEST_F(PaidEnergyProtocolTest, FileInCodePage1250UnderItsOwnName) {
  WritePaidEnergyProtocol(*rc);
  const std::filesystem::path path = dir.path() / "Dum_PlaceneEnergie.out";
  EXPECT_EQ(PaidEnergyProtocolPath(rc->options.TaskPrefix), path.string());
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string expected;
  for (const std::string& line : PaidEnergyProtocolLines(*rc, UserDecimalSeparator()))
    expected += platform::text::cp1250_from_utf8(line) + "\r\n";
  EXPECT_EQ(bytes.str(), expected);
  EXPECT_FALSE(std::filesystem::exists(ProtocolWorkingPath(path.string())));
}

TEST_F(PaidEnergyProtocolTest, UnwritableFolderIsAFatalDiskError) {
  rc->options.TaskPrefix = (dir.path() / "missing" / "Dum.").string();
  try {
    WritePaidEnergyProtocol(*rc);
    FAIL() << "no fatal error";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), "Chyba při čtení nebo při zápisu na disk!\r\nSoubor „Dum_PlaceneEnergie.out“.");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

}  // namespace
}  // namespace calc
