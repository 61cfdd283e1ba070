// The photovoltaic protocol on the bundled examples and on small fixtures: what it writes, where the
// hour rows go, and that a missing task record or climate file leaves no file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/zone_record.h"
#include "common/solar/pv_production.h"
#include "main/protocols/charts/charts_test_fixture.h"
#include "main/protocols/solar/climate_year.h"
#include "main/protocols/solar/pv_hourly_production.h"
#include "main/protocols/solar/pv_protocol.h"
#include "platform/csv/csv_table.h"
#include "platform/text/cp1250.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace solar {
namespace {

namespace fs = std::filesystem;

std::string Utf8File(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return platform::text::utf8_from_cp1250(text.str());
}

fs::path ProgramFolder() {
  const char* home = std::getenv("KALORIN_HOME");
  return home ? fs::path(home) : fs::path("KALORIN_HOME-not-set");
}

class PvProtocolTest : public testsupport::HeadlessTest {
 protected:
  std::string copyExample(const char* name) {
    for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / name))
      fs::copy_file(entry.path(), dir.path() / entry.path().filename());
    return (dir.path() / (std::string(name) + ".")).string();
  }
  SolarProtocolOutcome write(const std::string& base, const fs::path& program = ProgramFolder()) {
    return WritePvHourlyProtocol(SolarProtocolRun{{host, base, false, ',', {}},
                                                  program,
                                                  [](const platform::draw::Canvas&) { return std::string("{\\pict obrazek}"); },
                                                  [this](int hour) { progress.push_back(hour); }});
  }
  static std::string out(const std::string& base) { return base.substr(0, base.size() - 1) + "_HodinovyVypocetFV.out"; }
  static std::string csv(const std::string& base) { return base.substr(0, base.size() - 1) + "_HodinovyVypocetFV.csv"; }
  bool anyWorkingFile() const {
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().extension() == ".part") return true;
    return false;
  }

  testsupport::TempDir dir;
  std::vector<int> progress;  // the hours the progress was told, in order
};

TEST_F(PvProtocolTest, ExampleWithPhotovoltaicsWritesProtocolAndHourTable) {
  const std::string base = copyExample("DvouzonovyDum");
  ASSERT_GE(CountPvSystems(host, base), 1);
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
  EXPECT_FALSE(anyWorkingFile());

  const std::string protocol = Utf8File(out(base));
  for (const char* text : {"VÝPOČET PRODUKCE ELEKTŘINY FOTOVOLTAICKÝM", "KLIMATICKÁ DATA", "Označení FV panelu:",
                           "Celková produkce střídavého proudu FV systémem", "{\\pict obrazek}",
                           "Protokol byl vytvořen programem"})
    EXPECT_NE(protocol.find(text), std::string::npos) << text;
  EXPECT_EQ(protocol.rfind("\\par }"), protocol.size() - 8);

  platform::csv::CsvTable table;
  table.set_delimiter(';');
  table.load_text(Utf8File(csv(base)));
  EXPECT_EQ(table.cell(0, 0).rfind("Zóna č. ", 0), 0u);
  EXPECT_EQ(table.cell(2, 3), "hodina v roce");
  // The first hour of the year in row 3, the last in row 8,762.
  EXPECT_EQ(table.cell(3, 0) + table.cell(3, 1) + table.cell(3, 2) + table.cell(3, 3), "1111");
  EXPECT_EQ(table.cell(8762, 0) + "/" + table.cell(8762, 1) + "/" + table.cell(8762, 2) + "/" + table.cell(8762, 3),
            "12/31/24/8760");
  // A summer noon produces, with the user's decimal comma in the panel temperature.
  const int noon = 3 + 24 * 180 + 12 - 1;
  EXPECT_GT(std::stoi(table.cell(noon, 12)), 0);
  EXPECT_NE(table.cell(noon, 9).find(','), std::string::npos);
  // Night: "0", " ", " ", "0", "0".
  EXPECT_EQ(table.cell(3, 8) + "|" + table.cell(3, 9) + "|" + table.cell(3, 10) + "|" + table.cell(3, 12), "0| | |0");
  // The progress follows each system's year hour by hour: 0 before its first hour, then 1..8,760.
  ASSERT_GE(progress.size(), 8761u);
  EXPECT_EQ(progress[0], 0);
  for (int n = 1; n <= 8760; ++n) ASSERT_EQ(progress[static_cast<std::size_t>(n)], n);
}

// A specialist adds up the system's month table: the incident energy and the production of the months,
// as written, make the year's figures as written below them.
TEST_F(PvProtocolTest, TheMonthsAsWrittenMakeTheYearAsWritten) {
  const std::string base = copyExample("DvouzonovyDum");
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
  const std::string protocol = Utf8File(out(base));
  const auto number = [](const std::string& text) { return std::stod(std::regex_replace(text, std::regex(","), ".")); };
  const std::regex month_row(R"(\\tab (\d+) \\tab ([0-9,]+) \\tab ([0-9,]+) \\tab [0-9,]+\r?$)");
  const std::regex year_line(R"(\(10x FV panel\): \\tab ([0-9,]+) kWh/rok)");
  double incident = 0, production = 0;
  int months = 0;
  std::vector<double> years;
  std::istringstream lines(protocol);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, month_row) && std::stoi(m[1]) == months + 1) {
      ++months;
      incident += number(m[2]);
      production += number(m[3]);
    } else if (months == 12 && std::regex_search(line, m, year_line)) {
      years.push_back(number(m[1]));
    }
  }
  ASSERT_EQ(months, 12);
  ASSERT_EQ(years.size(), 2u);
  EXPECT_NEAR(incident, years[0], 0.001);
  EXPECT_NEAR(production, years[1], 0.001);
}

TEST_F(PvProtocolTest, UseAndBalanceComeFromTheCalculationsHourlyResults) {
  const std::string base = copyExample("DvouzonovyDum");
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
  std::string protocol = Utf8File(out(base));
  EXPECT_NE(protocol.find("ODBĚR ENERGIE NAHRADITELNÉ ELEKTŘINOU Z FV SYSTÉMŮ"), std::string::npos);
  EXPECT_EQ(protocol.find("Míra využití produkce FV systémů"), std::string::npos) << "no results, no balance";
  // Every hour: replaceable 500, production 300, unused 50, grid 250, used 250 Wh.
  charts::test::WriteBuildingFile(dir.path(), [](int, int column) {
    switch (column) {
      case 10: return std::string("500");
      case 9: return std::string("300");
      case 12: return std::string("50");
      case 13: return std::string("250");
      case 14: return std::string("250");
      default: return std::string("0");
    }
  });
  fs::rename(dir.path() / "Dum_HodinovaData_CelaBudova.csv", dir.path() / "DvouzonovyDum_HodinovaData_CelaBudova.csv");
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
  protocol = Utf8File(out(base));
  // The balance's total is the calculation's production (300 Wh × 8 760 h), which its parts make:
  // used 2 190 + unused 438 kWh, not the production this protocol computes afresh.
  for (const char* text : {"VYUŽITÍ ELEKTŘINY Z FV SYSTÉMŮ V BUDOVĚ", "Roční produkce FV systémů využitá v budově: \\tab 2190,0 kWh/rok",
                           "Celková roční produkce elektřiny všemi FV systémy v budově: \\tab 2628,0 kWh/rok",
                           "Roční odběr elektřiny ze sítě pro kompenzaci nízké produkce FVE: \\tab 2190,0 kWh/rok",
                           "Celk. roční spotřeba energie nahraditelná elektřinou z FV systémů: \\tab 4,380 MWh",
                           "Míra využití produkce FV systémů"})
    EXPECT_NE(protocol.find(text), std::string::npos) << text;
  // With one system the total and the system's own production read as one quantity: a note under the
  // total tells the calculation's production from the one this protocol computed (3 654,5 kWh).
  const auto total = protocol.find("Celková roční produkce elektřiny všemi FV systémy v budově:");
  const auto note = protocol.find("Poznámka: Produkce v této bilanci je součtem hodinových hodnot výpočtu energetické");
  ASSERT_NE(note, std::string::npos);
  EXPECT_LT(total, note);
  EXPECT_LT(note, protocol.find("Roční produkce FV systémů využitá v budově:"));
  EXPECT_NE(protocol.find("produkce jednotlivých FV systémů výše (celkem 3654,5 kWh/rok) je spočtena modelem tohoto "
                          "protokolu,"),
            std::string::npos);
}

// No replaceable demand in the building: the production goes to the grid, so the section is the
// export, without storage lines and without the demand, production and used charts; the surplus chart
// and the balance still follow. A target text holding RTF's own characters is printed as text.
TEST_F(PvProtocolTest, WithoutReplaceableDemandTheProductionIsExported) {
  namespace rec = common::records;
  const std::string base = copyExample("DvouzonovyDum");
  auto zones = rec::read_records<rec::ZoneRecordLayout>(base + "DT2");
  ASSERT_TRUE(zones && !zones->empty());
  for (rec::ZoneRecord& z : *zones) {
    z.set_u8("Zahrnout", 1);
    if (z.u8("fv_Vypocet") != 2) {  // a zone without systems: production entered directly
      z.set_u8("fv_Vypocet", 1);
      for (std::size_t m = 0; m <= 12; ++m) z.set_f32("fv_Produkce", m == 0 ? 1200.0f : 100.0f, m);
    }
    z.set_u8("fv_ZpusobVyuziti", 0);
    for (std::size_t k = 0; k < 5; ++k) z.set_text("fv_Ucel", "", k);
  }
  (*zones)[0].set_text("fv_Ucel", "sauna {B}\\", 0);
  ASSERT_TRUE(rec::write_records<rec::ZoneRecordLayout>(base + "DT2", *zones));
  // Every hour: production 300 Wh, all of it unused; nothing replaceable, drawn or used.
  charts::test::WriteBuildingFile(dir.path(), [](int, int column) {
    return std::string(column == 9 || column == 12 ? "300" : "0");
  });
  fs::rename(dir.path() / "Dum_HodinovaData_CelaBudova.csv", dir.path() / "DvouzonovyDum_HodinovaData_CelaBudova.csv");
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
  const std::string protocol = Utf8File(out(base));
  for (const char* text : {"FV elektřina se používá na: \\tab sauna \\{B\\}\\\\\r\n",
                           "Odběr energie nahraditelný elektřinou z FV systému je nulový, produkce se exportuje do sítě.",
                           "EXPORT ELEKTŘINY Z FV SYSTÉMŮ DO SÍTĚ",
                           "Denní nevyužitá produkce FV systémů a denní odběr ze sítě [kWh/den]:",
                           "Celková roční produkce elektřiny všemi FV systémy v budově: \\tab 2628,0 kWh/rok",
                           "Roční nevyužitá produkce FV systémů: \\tab 2628,0 kWh/rok",
                           "Míra využití produkce FV systémů pro krytí spotřeby energie v budově: \\tab 0,0 %"})
    EXPECT_NE(protocol.find(text), std::string::npos) << text;
  for (const char* text : {"VYUŽITÍ ELEKTŘINY Z FV SYSTÉMŮ V BUDOVĚ", "Akumulace nevyužité elektřiny",
                           "Denní spotřeba energie nahraditelné", "denní spotřeba energie v budově",
                           "Denní produkce FV systémů využitá v budově", "Roční odběr elektřiny ze sítě"})
    EXPECT_EQ(protocol.find(text), std::string::npos) << text;
}

// Two zones of one task: the first uses its electricity in the zones, for hot water without a tank,
// and stores nothing; the second feeds the grid and stores into its tank and then its batteries.
TEST_F(PvProtocolTest, ZoneUsesStorageAndMixedExportAreListed) {
  namespace rec = common::records;
  const std::string base = copyExample("DvouzonovyDum");
  auto zones = rec::read_records<rec::ZoneRecordLayout>(base + "DT2");
  ASSERT_TRUE(zones && zones->size() == 2);
  rec::ZoneRecord& first = (*zones)[0];
  rec::ZoneRecord& second = (*zones)[1];
  for (rec::ZoneRecord* z : {&first, &second}) {
    z->set_u8("Zahrnout", 1);
    if (z->u8("fv_Vypocet") != 2) {  // a zone without systems: production entered directly
      z->set_u8("fv_Vypocet", 1);
      for (std::size_t m = 0; m <= 12; ++m) z->set_f32("fv_Produkce", m == 0 ? 1200.0f : 100.0f, m);
    }
    for (std::size_t k = 0; k < 5; ++k) z->set_text("fv_Ucel", "", k);
  }
  first.set_u8("fv_ZpusobVyuziti", 3);
  first.set_i16("fv_TypAkumulace", 0);
  first.set_text("fv_Ucel", "přípravu teplé vody", 0);
  first.set_text("fv_Ucel", " vytápění ", 2);  // a blank target between is left out
  first.set_text("fv_Ucel", "chlazení a úpravu vlhkosti", 3);
  first.set_text("fv_Ucel", "osvětlení a spotřebiče", 4);
  second.set_u8("fv_ZpusobVyuziti", 1);
  second.set_text("fv_Ucel", "vytápění", 0);  // the grid only: no target line
  second.set_i16("fv_TypAkumulace", 4);
  second.set_text("fv_bat_Oznaceni", "AKU 1");
  second.set_i16("fv_bat_Pocet", 2);
  second.set_f32("fv_bat_Kapacita", 100);
  second.set_f32("fv_bat_Napeti", 12);
  second.set_f32("fv_bat_HloubkaVybiti", 50);
  second.set_f32("fv_TepKapacitaZasobniku", 4.5f);
  ASSERT_TRUE(rec::write_records<rec::ZoneRecordLayout>(base + "DT2", *zones));
  // Every hour: replaceable 500, production 300, stored 20, unused 50, exported 30, grid 250, used 240 Wh.
  charts::test::WriteBuildingFile(dir.path(), [](int, int column) {
    switch (column) {
      case 10: return std::string("500");
      case 9: return std::string("300");
      case 11: return std::string("20");
      case 12: return std::string("50");
      case 27: return std::string("30");
      case 13: return std::string("250");
      case 14: return std::string("240");
      default: return std::string("0");
    }
  });
  fs::rename(dir.path() / "Dum_HodinovaData_CelaBudova.csv", dir.path() / "DvouzonovyDum_HodinovaData_CelaBudova.csv");
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
  const std::string protocol = Utf8File(out(base));
  const auto after = [&protocol](std::size_t from, const std::string& text) {
    const std::size_t at = protocol.find(text, from);
    EXPECT_NE(at, std::string::npos) << text;
    return at == std::string::npos ? from : at;
  };
  std::size_t at = after(0, "Využití FV elektřiny v zóně č. 1: \\tab nejprve v zóně, poté v dalších zónách, přebytky nejsou využity");
  // 75 characters of targets: the first 70 on the use line, the rest below.
  at = after(at, "FV elektřina se používá na: \\tab přípravu teplé vody, vytápění, chlazení a úpravu vlhkosti, osvětlení a\r\n");
  at = after(at, " spotřebiče\r\n");
  at = after(at, "Využití FV elektřiny v zóně č. 2: \\tab dodávka do veřejné sítě");
  EXPECT_EQ(protocol.find("FV elektřina se používá na:", at), std::string::npos);
  at = after(at, "Protože se přebytky elektřiny z FV systému neukládají do zásobníku TV");
  at = after(at, "Akumulace nevyužité elektřiny v zóně č. 1: \\tab ne");
  at = after(at, "Akumulace nevyužité elektřiny v zóně č. 2: \\tab do zásobníku teplé vody a do akumulátorů");
  at = after(at, "Tepelná kapacita zásobníku: \\tab 4,5 kWh");
  at = after(at, "Označení akumulátoru: \\tab AKU 1");
  at = after(at, "Celkové množství uložitelné elektrické energie: \\tab 1,2 kWh");
  at = after(at, "Energie uložená v akumulátorech a zásobníku teplé vody [kWh]:");
  at = after(at, "Denní nevyužitá a exportovaná produkce FV systémů a denní odběr ze sítě [kWh/den]:");
  at = after(at, "zatímco v jiných se nevyužívají. Součet přebytků");
  at = after(at, "FVE nevyužitá v budově [kWh]");
  // The surplus columns and totals are the exported series (30 Wh an hour); the storage loss and the
  // surplus not exported come from the unused series (50 Wh an hour).
  at = after(at, "Roční produkce FV systémů nevyužitá v budově: \\tab 262,8 kWh/rok");
  at = after(at, "exportují do sítě, zatímco v jiných se nevyužívají.");
  at = after(at, "Roční ztráta při ukládání elektřiny do baterií a/nebo zásobníku TV: \\tab 87,6 kWh/rok");
  (void)after(at, "Roční nevyužitá produkce FVE podle vyhl. 264/2020 Sb. (§5, bod 2d): \\tab 175,2 kWh/rok");
}

// A zone of directly entered production beside a zone of computed systems: each zone under its
// heading, the entered zone's block holding only its title and note rows, its hours from column 67 of
// its hourly data file, its month table without incident energy and efficiency, and the building's
// production over both.
TEST_F(PvProtocolTest, AnEnteredZoneIsListedFromItsHourlyDataBesideTheComputedSystems) {
  namespace rec = common::records;
  const std::string base = copyExample("DvouzonovyDum");
  auto zones = rec::read_records<rec::ZoneRecordLayout>(base + "DT2");
  ASSERT_TRUE(zones && zones->size() == 2);
  ASSERT_EQ((*zones)[0].u8("fv_Vypocet"), 2) << "the example's first zone has its systems file";
  rec::ZoneRecord& entered = (*zones)[1];
  entered.set_u8("Zahrnout", 1);
  entered.set_u8("fv_Vypocet", 1);
  for (std::size_t m = 0; m <= 12; ++m) entered.set_f32("fv_Produkce", m == 0 ? 876.0f : 73.0f, m);
  ASSERT_TRUE(rec::write_records<rec::ZoneRecordLayout>(base + "DT2", *zones));
  // 100,004 Wh in every hour of the input block (row 0 holds the column names): each rounded on its
  // own, the months (74,40 for 744 hours) would make 876,00 under a year of 876,04 kWh.
  charts::test::WriteTable(dir.path() / "DvouzonovyDum_HodinovaData_Zona02.csv", 8761, 70, [](int row, int column) {
    if (row == 0) return std::string("c") + std::to_string(column);
    return std::string(column == 67 ? "100.004" : "0");
  });
  ASSERT_EQ(CountPvSystems(host, base), 2);
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);

  const std::string protocol = Utf8File(out(base));
  const auto after = [&protocol](std::size_t from, const std::string& text) {
    const std::size_t at = protocol.find(text, from);
    EXPECT_NE(at, std::string::npos) << text;
    return at == std::string::npos ? from : at;
  };
  std::size_t at = after(0, "Fotovoltaický systém v zóně č. 1 \\cf0 ");
  at = after(at, "Označení FV panelu:");
  at = after(at, "Fotovoltaický systém v zóně č. 2 \\cf0 ");
  at = after(at, "\\tab Parametry použitých FV panelů nejsou známé.\r\n");
  at = after(at, "\\tab Produkce elektřiny fotovoltaickým systémem v zóně byla přímo zadána.\r\n");
  at = after(at, "Celková produkce střídavého proudu FV systémem [Wh]:");
  at = after(at, "Denní produkce střídavého proudu FV systémem [kWh/den]:");
  at = after(at, "\\tab 1 \\tab ----- \\tab 74,41 \\tab -----\r\n");   // 744 hours of 100,004 Wh
  at = after(at, "\\tab 2 \\tab ----- \\tab 67,20 \\tab -----\r\n");
  at = after(at, "\\ul Produkce střídavého proudu celým FV systémem: \\tab 876,04 kWh/rok\r\n");
  (void)after(at, "VÝSLEDNÁ PRODUKCE ELEKTŘINY VŠEMI FV SYSTÉMY V BUDOVĚ");

  platform::csv::CsvTable table;
  table.set_delimiter(';');
  table.load_text(Utf8File(csv(base)));
  EXPECT_EQ(table.cell(2, 0), "měsíc");
  EXPECT_EQ(table.cell(8765, 0), "Zóna č. 2");
  EXPECT_EQ(table.cell(8766, 0),
            "Parametry použitých FV panelů nejsou známé. Produkce elektřiny fotovoltaickým systémem v zóně byla přímo zadána.");
  EXPECT_EQ(table.cell(8767, 0), "") << "no headings and no hour rows for an entered zone";
  EXPECT_EQ(table.cell(8768, 3), "");
  EXPECT_EQ(progress.back(), 0) << "the second bar is shown afresh for the entered zone";
}

// One counted system in a file of two (the second without panels): the building's production follows
// although a later zone of computed systems has no file of its own.
TEST_F(PvProtocolTest, TheLastSystemsFileReadDecidesTheBuildingsProductionWithOneCountedSystem) {
  namespace rec = common::records;
  const std::string base = copyExample("DvouzonovyDum");
  auto systems = rec::read_records<rec::PvSystemRecordLayout>(base + "F01");
  ASSERT_TRUE(systems && systems->size() == 1);
  rec::PvSystemRecord idle = systems->front();
  idle.set_i16("PanelCount", 0);
  systems->push_back(idle);
  ASSERT_TRUE(rec::write_records<rec::PvSystemRecordLayout>(base + "F01", *systems));
  auto zones = rec::read_records<rec::ZoneRecordLayout>(base + "DT2");
  ASSERT_TRUE(zones && zones->size() == 2);
  (*zones)[1].set_u8("Zahrnout", 1);
  (*zones)[1].set_u8("fv_Vypocet", 2);
  ASSERT_TRUE(rec::write_records<rec::ZoneRecordLayout>(base + "DT2", *zones));
  ASSERT_FALSE(fs::exists(base + "F02"));
  ASSERT_EQ(CountPvSystems(host, base), 1);
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
  EXPECT_NE(Utf8File(out(base)).find("VÝSLEDNÁ PRODUKCE ELEKTŘINY VŠEMI FV SYSTÉMY V BUDOVĚ"), std::string::npos);
}

TEST_F(PvProtocolTest, TaskWithoutPhotovoltaicsWritesNothingAndRemovesAnOldProtocol) {
  const std::string base = copyExample("RodinnyDum");
  std::ofstream(out(base)) << "old";
  std::ofstream(csv(base)) << "old";
  EXPECT_EQ(write(base), SolarProtocolOutcome::NoSystems);
  EXPECT_FALSE(fs::exists(out(base)));
  EXPECT_FALSE(fs::exists(csv(base)));
}

TEST_F(PvProtocolTest, MissingTaskRecordOrClimateGivesAMessageAndNoFile) {
  const std::string base = copyExample("DvouzonovyDum");
  host.expectMsgBox(vbf::Contains("Nelze otevřít soubor se vstupními daty"), vbf::Title("Upozornění"),
                    vbf::MsgResult::OK);
  fs::rename(base + "DT1", base + "DT1.bak");
  EXPECT_EQ(write(base), SolarProtocolOutcome::Failed);
  fs::rename(base + "DT1.bak", base + "DT1");

  host.expectMsgBox(vbf::Contains("klimatickými daty nelze načíst"), vbf::Contains("GenClimData_Czechia.csv"),
                    vbf::Title("Upozornění"), vbf::MsgResult::OK);
  EXPECT_EQ(write(base, dir.path() / "no-program-folder"), SolarProtocolOutcome::Failed);
  EXPECT_FALSE(fs::exists(out(base)));
  EXPECT_FALSE(fs::exists(csv(base)));
  EXPECT_FALSE(anyWorkingFile());
}

TEST(PvHourlyProduction, LeapYearClimateGivesTheSameHoursAsTheCommonYear) {
  testsupport::TempDir dir;
  charts::test::WriteClimate(dir.path() / "common.csv", false);
  charts::test::WriteClimate(dir.path() / "leap.csv", true);
  auto system = common::records::new_pv_system_record("", 50, 0.2f);
  system.set_f32("PanelSurface", 1.6f);
  system.set_f32("PanelEfficiency", 20);
  system.set_f32("PowerTemperatureCoefficient", -0.4f);
  system.set_f32("AngularLossFactor", 0.16f);
  system.set_f32("NominalOperatingTemperature", 45);
  system.set_f32("PanelTilt", 35);
  const auto common_year = LoadClimateYear(dir.path() / "common.csv");
  const auto leap_year = LoadClimateYear(dir.path() / "leap.csv");
  ASSERT_TRUE(common_year && leap_year);
  platform::csv::CsvTable a, b;
  const auto first = ComputePvHourlyProduction(system, *common_year, 0, a, ',');
  const auto second = ComputePvHourlyProduction(system, *leap_year, 0, b, ',');
  EXPECT_EQ(first.output, second.output);
  EXPECT_EQ(a.save_text(), b.save_text());
  float total = 0;
  for (float v : first.output) total += v;
  EXPECT_GT(total, 0);
  float months = 0;
  for (float v : first.monthly_production) months += v;
  EXPECT_NEAR(months, total / 1000, total / 1000 * 1e-4);
}

// The panel count scales the system, not the panel's own cells; panels in rows on a flat roof add
// their reduction to the losses and are cooled as open ones; an angular loss coefficient not above 0
// counts as 0.01.
TEST(PvHourlyProduction, PanelCountRowsOnAFlatRoofAndTheAngularLossCoefficient) {
  testsupport::TempDir dir;
  charts::test::WriteClimate(dir.path() / "climate.csv", false);
  const auto climate = LoadClimateYear(dir.path() / "climate.csv");
  ASSERT_TRUE(climate);
  auto base = common::records::new_pv_system_record("", 50, 0.2f);
  base.set_f32("PanelSurface", 1.6f);
  base.set_f32("PanelEfficiency", 20);
  base.set_f32("PowerTemperatureCoefficient", -0.4f);
  base.set_f32("NominalOperatingTemperature", 45);
  base.set_f32("PanelTilt", 35);
  base.set_i16("PanelCount", 10);
  struct Run {
    SolarSystemYear year;
    std::string table;
  };
  const auto run = [&](const common::records::PvSystemRecord& r) {
    platform::csv::CsvTable t;
    Run out{ComputePvHourlyProduction(r, *climate, 0, t, ','), {}};
    out.table = t.save_text();
    return out;
  };
  base.set_f32("AngularLossFactor", 0.01f);
  const Run ref = run(base);
  float total = 0;
  for (std::size_t i = 0; i < 8760; ++i) {
    total += ref.year.output[i];
    ASSERT_FLOAT_EQ(ref.year.specific_output[i], ref.year.output[i] / (10 * 1.6f)) << i;
  }
  ASSERT_GT(total, 0);

  for (float ar : {0.0f, -1.0f}) {
    base.set_f32("AngularLossFactor", ar);
    EXPECT_EQ(run(base).table, ref.table) << ar;
  }
  base.set_f32("AngularLossFactor", 0.01f);

  auto none = base;
  none.set_i16("PanelCount", 0);
  const Run empty = run(none);
  EXPECT_EQ(empty.table, ref.table);  // the rows show one panel
  for (std::size_t i = 0; i < 8760; ++i) {
    ASSERT_EQ(empty.year.output[i], 0.0f) << i;
    ASSERT_EQ(empty.year.specific_output[i], 0.0f) << i;
  }
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_EQ(empty.year.monthly_production[k], 0.0f) << k;
    EXPECT_EQ(empty.year.monthly_incident[k], 0.0f) << k;
  }

  auto rows = base, open = base;
  rows.set_i16("MountingType", 2);
  rows.set_f32("RowReduction", 5);
  open.set_i16("MountingType", 0);
  open.set_f32("OtherLosses", base.f32("OtherLosses") + 5);
  const Run in_rows = run(rows);
  EXPECT_EQ(in_rows.table, run(open).table);
  EXPECT_NE(in_rows.table, ref.table);
  open.set_f32("OtherLosses", base.f32("OtherLosses"));
  open.set_f32("RowReduction", 5);  // counts only in rows
  EXPECT_EQ(run(open).table, ref.table);
}

TEST(PvHourlyProduction, DayOfYearToMonthAndDay) {
  struct Case { int day, month, day_of_month; };
  for (const Case& c : {Case{0, 12, 31}, Case{-20, 12, 11}, Case{31, 1, 31}, Case{59, 2, 28}, Case{60, 3, 1},
                        Case{365, 12, 31}}) {
    const auto date = DayToMonthAndDay(c.day);
    ASSERT_TRUE(date) << c.day;
    EXPECT_EQ(date->month * 100 + date->day, c.month * 100 + c.day_of_month) << c.day;
  }
  EXPECT_FALSE(DayToMonthAndDay(366));
  EXPECT_FALSE(DayToMonthAndDay(-21));
}

TEST(PvPanelFormulas, TemperatureEfficiencyAndInverter) {
  namespace cs = common::solar;
  // NOCT: 20 + (45 - 20) 800 / 800 = 45, + 800 / 50 on a construction.
  EXPECT_FLOAT_EQ(cs::PvCellTemperatureNoct(cs::kPanelFreelyCooled, 45, 20, 800), 45);
  EXPECT_FLOAT_EQ(cs::PvCellTemperatureNoct(cs::kPanelOnConstruction, 45, 20, 800), 61);
  // Sandia, glass-cell-glass open: 1000 exp(-3.47 - 0.0594 * 2) + 20 + 3.
  EXPECT_NEAR(cs::PvModuleTemperature(true, cs::kPanelFreelyCooled, 2, 20, 1000), 1000 * std::exp(-3.5888) + 23, 1e-3);
  EXPECT_NEAR(cs::PvModuleTemperature(false, cs::kPanelOnConstruction, 0, 20, 1000), 1000 * std::exp(-2.81) + 23,
              1e-3);
  // Huld at 1000 W/m2 and 25 °C: the relative efficiency is 1 for every technology (record 0..3 -> 1..4).
  for (int technology = 1; technology <= 4; ++technology)
    EXPECT_NEAR(cs::PvOutputFromEfficiency(1, 1000, 25, technology, -0.4f, 20), 0.2, 1e-6) << technology;
  // At 500 W/m2 crystalline silicon: 1 - 0.017162 ln 0.5 - 0.040289 ln² 0.5.
  const double l = std::log(0.5);
  EXPECT_NEAR(cs::PvOutputFromEfficiency(1, 500, 25, 1, -0.4f, 20), 0.2 * (1 - 0.017162 * l - 0.040289 * l * l), 1e-6);
  // Inverter: nothing without DC power; at full load ηmax (1 - L_AC) of the nominal power.
  EXPECT_EQ(cs::PvOutputLinearModel(1, 95, 96, 0, 1000), 0);
  EXPECT_NEAR(cs::PvOutputLinearModel(1, 95, 96, 1000, 1000), 0.96 * 1000 * 0.99, 1e-3);
}

TEST(PvPanelFormulas, EfficiencyAndInverterAtTheirLimits) {
  namespace cs = common::solar;
  // Crystalline silicon at 1000 W/m2 and 45 °C, -0.4 %/K: 1 + 20 (-0.004) = 0.92; a technology without
  // coefficients follows the temperature alone at any irradiance; a strongly negative result stays 0.
  EXPECT_NEAR(cs::TechnologyRelativeEfficiency(1, 1000, 45, 1, -0.4f), 0.92, 1e-6);
  for (int technology : {0, 5})
    EXPECT_NEAR(cs::TechnologyRelativeEfficiency(0.5, 300, 35, technology, -0.4f), 0.96, 1e-6) << technology;
  EXPECT_EQ(cs::TechnologyRelativeEfficiency(1, 1000, 400, 1, -0.4f), 0.0);
  // Known loss of 5 % from 1000 to 200 W/m2: at G Fa = 200 and 25 °C the efficiency is 0.95 of STC
  // (times Fa); below 0 it stays 0.
  EXPECT_NEAR(cs::PvOutputTempIrradiance(0.8, 250, 25, -0.4f, 20, 5), 0.95 * 0.2 * 0.8, 1e-6);
  EXPECT_EQ(cs::PvOutputTempIrradiance(1, 1000, 400, -0.4f, 20, 5), 0.0);
  // Self-consumption: a European efficiency equal to the maximum is met at the first step, one 2 points
  // above it never is (0.0045 Pn); DC power below it gives no AC power.
  EXPECT_NEAR(cs::InverterSelfConsumption(96, 96, 2000), 0.02, 1e-9);
  EXPECT_NEAR(cs::InverterSelfConsumption(98, 96, 2000), 9.0, 1e-9);
  // The candidates are summed in single precision: after 1273 steps of 0.05 W the sum is 63.64931 W,
  // not the exact 63.65 W.
  EXPECT_NEAR(cs::InverterSelfConsumption(93, 96, 5000), 63.649315, 1e-5);
  const double p0 = cs::InverterSelfConsumption(95, 96, 2000);
  EXPECT_GT(p0, 0.0);
  EXPECT_EQ(cs::InverterOutputWithSelfConsumption(1, 96, p0 / 2, 2000, p0), 0.0);
  EXPECT_NEAR(cs::InverterOutputWithSelfConsumption(1, 96, 2000, 2000, p0), 0.96 * 2000 * 0.99, 1e-6);
}

}  // namespace
}  // namespace solar
