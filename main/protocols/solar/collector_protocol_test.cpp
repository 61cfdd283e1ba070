// The solar collector protocol on a small task with one zone of two collector systems: the files, the
// blocks of the hour table, and the building's production section.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/records/collector_system_record.h"
#include "common/records/zone_record.h"
#include "main/protocols/charts/charts_test_fixture.h"
#include "main/protocols/solar/collector_hourly_production.h"
#include "main/protocols/solar/collector_protocol.h"
#include "platform/csv/csv_table.h"
#include "platform/text/cp1250.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace solar {
namespace {

namespace fs = std::filesystem;
using namespace common::records;

std::string Utf8File(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return platform::text::utf8_from_cp1250(text.str());
}

CollectorSystemRecord FlatCollector(const char* name, int16_t count) {
  CollectorSystemRecord r = new_collector_system_record("", 50, 0.2f);
  r.set_text("CollectorName", name);
  r.set_f32("CollectorAperture", 2.0f);
  r.set_f32("Eta0", 0.78f);
  r.set_f32("LossCoefficientA1", 3.5f);
  r.set_f32("LossCoefficientA2", 0.015f);
  r.set_f32("MeanFluidTemperature", 40);
  for (std::size_t k = 0; k < 10; ++k) r.set_f32("LongitudinalModifiers", 1.0f - 0.1f * static_cast<float>(k), k);
  r.set_f32("CollectorTilt", 45);
  r.set_i16("CollectorCount", count);
  return r;
}

class CollectorProtocolTest : public testsupport::HeadlessTest {
 protected:
  std::string build(bool counted_zone = false, int16_t second_count = 1) {
    testsupport::TaskBuilder b(dir.path(), "Dum");
    b.task().set_text("NazevBudovy", "Dům s kolektory");
    auto& zone = b.add<ZoneRecordLayout>();
    zone.set_u8("Zahrnout", 1);
    zone.set_u8("sk_Vypocet", 2);
    if (counted_zone) zone.set_f32("sk_Produkce", 1.0f, 0);
    b.add_to_zone<CollectorSystemRecordLayout>(1, FlatCollector("Plochý kolektor A", 3));
    b.add_to_zone<CollectorSystemRecordLayout>(1, FlatCollector("Plochý kolektor B", second_count));
    (void)b.write();
    return b.base().string();
  }
  SolarProtocolOutcome write(const std::string& base) {
    const char* home = std::getenv("KALORIN_HOME");
    return WriteCollectorHourlyProtocol(SolarProtocolRun{{host, base, true, ',', {}},
                                                         home ? fs::path(home) : fs::path("KALORIN_HOME-not-set"),
                                                         [](const platform::draw::Canvas&) { return std::string("{\\pict x}"); }});
  }
  testsupport::TempDir dir;
};

TEST_F(CollectorProtocolTest, TwoSystemsGiveTwoBlocksAndTheBuildingsProduction) {
  const std::string base = build();
  EXPECT_EQ(CountCollectorSystems(host, base), 2);
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
  const std::string stem = base.substr(0, base.size() - 1);
  const std::string protocol = Utf8File(stem + "_HodinovyVypocetSK.out");
  for (const char* text : {"VÝPOČET PRODUKCE TEPELNÉ ENERGIE SOLÁRNÍMI", "Plochý kolektor A", "Plochý kolektor B",
                           "Solární kolektory v zóně č. 1", "VÝSLEDNÁ PRODUKCE ENERGIE VŠEMI KOLEKTORY V BUDOVĚ",
                           "(3x kolektor)", "K,theta:"})
    EXPECT_NE(protocol.find(text), std::string::npos) << text;
  // The building's heading is followed by its first line, with no tab stops of its own.
  EXPECT_NE(protocol.find("V BUDOVĚ \\tab\\highlight0\\cf0 \r\n\\par\\cf0\r\n\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab "
                          "Výsledná produkce tepla všemi kolektory [Wh]:\r\n"),
            std::string::npos);
  // The building's year stands at its own tab stop, and the use section's paragraphs follow it.
  const std::string total = "\\pard\\tx0\\tx300\\tx5800\r\n\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\b\\ul "
                            "Výsledná produkce energie všemi kolektory v budově: \\tab ";
  const std::size_t at = protocol.find(total);
  ASSERT_NE(at, std::string::npos);
  const std::string next = " kWh/rok\r\n\\par\r\n\\par\r\n\\pard\\tx0\\tx300\\tx600\\tx9100\r\n";
  EXPECT_EQ(protocol.substr(protocol.find(" kWh/rok\r\n", at), next.size()), next);

  platform::csv::CsvTable table;
  table.set_delimiter(';');
  table.load_text(Utf8File(stem + "_HodinovyVypocetSK.csv"));
  EXPECT_EQ(table.cell(1, 0), "Označení kolektoru: Plochý kolektor A");
  EXPECT_EQ(table.cell(8765 + 1, 0), "Označení kolektoru: Plochý kolektor B");
  EXPECT_EQ(table.cell(8765 + 2, 9), "produkce tepla 1 kolektorem [Wh]");
  EXPECT_EQ(table.cell(8765 + 8762, 3), "8760");
  // A clear summer noon heats; a night does not.
  const int noon = 3 + 24 * 180 + 12 - 1;
  EXPECT_GT(std::stoi(table.cell(noon, 9)), 0);
  EXPECT_EQ(table.cell(3, 8) + table.cell(3, 9), "00");
}

// The zone page keeps the sum of the entered months in the first production value, so a zone of
// computed systems holds 0 there; the zone is a collector zone all the same.
TEST_F(CollectorProtocolTest, UseOfTheHeatComesFromTheCalculationsHourlyResults) {
  for (const bool first_value_set : {false, true}) {
    SCOPED_TRACE(first_value_set);
    const std::string base = build(first_value_set);
    const std::string stem = base.substr(0, base.size() - 1);
    fs::remove(stem + "_HodinovaData_Zona01.csv");
    // Without the calculation's results the section lists the use of the zone and no balance.
    ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
    std::string protocol = Utf8File(stem + "_HodinovyVypocetSK.out");
    EXPECT_NE(protocol.find("VYUŽITÍ TEPELNÉ ENERGIE Z KOLEKTORŮ V BUDOVĚ"), std::string::npos);
    EXPECT_NE(protocol.find("Využití energie z kolektorů:"), std::string::npos);
    EXPECT_EQ(protocol.find("Míra využití"), std::string::npos);
    // Produced 100, not used 10, used 80 Wh in every hour of the zone's result block (a task of one zone
    // has no whole-building file: the balance comes from the collector zone's own file).
    charts::test::WriteZoneFile(dir.path(), 1, [](int, int column) {
      return std::string(column == 16 ? "100" : column == 18 ? "10" : column == 19 ? "80" : "0");
    });
    ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
    protocol = Utf8File(stem + "_HodinovyVypocetSK.out");
    EXPECT_NE(protocol.find("Celková roční produkce energie všemi kolektory v budově: \\tab 876,0 kWh/rok"),
              std::string::npos);
    EXPECT_NE(protocol.find("pro krytí spotřeby energie v budově: \\tab 80,0 %"), std::string::npos);
  }
}

// A month that uses more than the collectors produced in it (heat stored in the month before) shows a
// negative rest marked "*" with its note; the stored-heat chart appears only for a year that stored
// heat; with two zones the use line names the collector zone.
TEST_F(CollectorProtocolTest, MonthlyBalanceMarksANegativeRestAndStoredHeatHasItsChart) {
  for (const bool stores : {false, true}) {
    SCOPED_TRACE(stores);
    testsupport::TaskBuilder b(dir.path(), "Dum");
    auto& zone = b.add<ZoneRecordLayout>();
    zone.set_u8("Zahrnout", 1);
    zone.set_u8("sk_Vypocet", 2);
    zone.set_u8("sk_PouzitiKolektoru", 1);
    zone.set_i16("sk_PouzitPrebytkyKolektoru", 1);
    b.add_to_zone<CollectorSystemRecordLayout>(1, FlatCollector("Plochý kolektor A", 1));
    b.add<ZoneRecordLayout>().set_u8("Zahrnout", 1);
    (void)b.write();
    const std::string base = b.base().string();
    // Produced 100, not used 10 Wh every hour; used 2,000 Wh in every January hour, 80 after it.
    charts::test::WriteBuildingFile(dir.path(), [stores](int hour, int column) {
      switch (column) {
        case 5: return std::string("100");
        case 6: return std::string(stores ? "50" : "0");
        case 7: return std::string("10");
        case 8: return std::string(hour <= 744 ? "2000" : "80");
        default: return std::string("0");
      }
    });
    ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
    const std::string protocol = Utf8File(base.substr(0, base.size() - 1) + "_HodinovyVypocetSK.out");
    EXPECT_NE(protocol.find("Využití energie z kolektorů v zóně č. 1: \\tab jen na přípravu teplé vody"),
              std::string::npos);
    EXPECT_NE(protocol.find("Použití případných přebytků energie: \\tab v dalších zónách bez kolektorů"),
              std::string::npos);
    EXPECT_EQ(protocol.find("Tepelná energie uložená v zásobnících [kWh]:") != std::string::npos, stores);
    const std::size_t january = protocol.find("\\tab 1 \\tab ", protocol.find("[kWh] \\tab [kWh] \\tab [kWh]"));
    ASSERT_NE(january, std::string::npos);
    const std::string row = protocol.substr(january, protocol.find("\r\n", january) - january);
    EXPECT_NE(row.find(" \\tab 1488,00 \\tab -"), std::string::npos) << row;
    EXPECT_EQ(row.back(), '*') << row;
    EXPECT_NE(protocol.find("* Záporná hodnota je způsobena energií naakumulovanou"), std::string::npos);
    // 744 x 2 kWh + 8,016 x 0.08 kWh used against 876 kWh produced and 87.6 kWh not used.
    for (const char* year : {"v budově: \\tab 2129,3 kWh/rok", "nevyužitá v budově: \\tab 87,6 kWh/rok",
                             "solárního okruhu: \\tab -1340,9 kWh/rok", "v budově: \\tab 243,1 %"})
      EXPECT_NE(protocol.find(year), std::string::npos) << year;
  }
}

// The table's months are the protocol's production, the year line the calculation's: a zone of entered
// heat gives 100 Wh in every hour to the protocol (876,00 kWh in its months), the calculation's building
// file 100 or 101 Wh. Only where the months as printed do not make the year as printed does a note under
// the year give their sum and say which is which.
TEST_F(CollectorProtocolTest, YearThatTheMonthsDoNotMakeIsNoted) {
  for (const bool differs : {false, true}) {
    SCOPED_TRACE(differs);
    testsupport::TaskBuilder b(dir.path(), "Dum");
    auto& zone = b.add<ZoneRecordLayout>();
    zone.set_u8("Zahrnout", 1);
    zone.set_u8("sk_Vypocet", 1);
    for (std::size_t m = 0; m <= 12; ++m) zone.set_f32("sk_Produkce", m == 0 ? 876.0f : 73.0f, m);
    b.add<ZoneRecordLayout>().set_u8("Zahrnout", 1);
    (void)b.write();
    const std::string base = b.base().string();
    charts::test::WriteTable(dir.path() / "Dum_HodinovaData_Zona01.csv", 8761, 70, [](int row, int column) {
      if (row == 0) return std::string("c") + std::to_string(column);
      return std::string(column == 68 ? "100" : "0");
    });
    charts::test::WriteBuildingFile(dir.path(), [differs](int, int column) {
      return std::string(column == 5 ? (differs ? "101" : "100") : column == 8 ? "80" : "0");
    });
    ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
    const std::string protocol = Utf8File(base.substr(0, base.size() - 1) + "_HodinovyVypocetSK.out");
    EXPECT_NE(protocol.find("\\tab 1 \\tab 74,40 \\tab 59,52 \\tab 14,88\r\n"), std::string::npos);
    const auto year = protocol.find(std::string("Celková roční produkce energie všemi kolektory v budově: \\tab ") +
                                    (differs ? "884,8" : "876,0") + " kWh/rok");
    ASSERT_NE(year, std::string::npos);
    const auto note = protocol.find("Poznámka: Celková roční produkce je součtem hodinových hodnot výpočtu");
    EXPECT_EQ(note != std::string::npos, differs);
    if (!differs) continue;
    EXPECT_LT(year, note);
    EXPECT_LT(note, protocol.find("Roční produkce kolektorů využitá v budově:"));
    EXPECT_NE(protocol.find("jednotlivých měsíců v tabulce výše (celkem 876,00 kWh/rok) je spočtena modelem tohoto"),
              std::string::npos);
  }
}

// One usable system of two in the zone's file: both are listed with their blocks, without a zone
// heading (one system counted), and the building's production follows as the file held two.
TEST_F(CollectorProtocolTest, UnusableRecordIsListedAndTheBuildingsProductionFollows) {
  const std::string base = build(false, 0);
  EXPECT_EQ(CountCollectorSystems(host, base), 1);
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
  const std::string stem = base.substr(0, base.size() - 1);
  const std::string protocol = Utf8File(stem + "_HodinovyVypocetSK.out");
  EXPECT_EQ(protocol.find("Solární kolektory v zóně č."), std::string::npos);
  EXPECT_NE(protocol.find("Produkce tepelné energie systémem (0x kolektor): \\tab 0,00 kWh/rok"), std::string::npos);
  EXPECT_NE(protocol.find("VÝSLEDNÁ PRODUKCE ENERGIE VŠEMI KOLEKTORY V BUDOVĚ"), std::string::npos);
  platform::csv::CsvTable table;
  table.set_delimiter(';');
  table.load_text(Utf8File(stem + "_HodinovyVypocetSK.csv"));
  EXPECT_EQ(table.cell(8765 + 1, 0), "Označení kolektoru: Plochý kolektor B");
  EXPECT_EQ(table.cell(8765 + 8762, 9), "0");
}

// The data lines follow the record's codes: one or two modifier tables, the direction word or the
// azimuth, the shading with its factor, and no line for a code the page never stores.
TEST_F(CollectorProtocolTest, DataLinesFollowTheModifierOrientationAndShadingCodes) {
  struct Case {
    int16_t type, orientation, shading;
    std::vector<const char*> present, absent;
  };
  const std::vector<Case> cases = {
      {1, 9, 2,
       {"Modifikátor úhlu dopadu v podélném směru:", "Modifikátor úhlu dopadu v příčném směru:",
        "Azimut solárního kolektoru: \\tab 15,5 °", "Korekční činitel stínění: \\tab 0,8\r\n",
        "ano (zohledněno korekčním činitelem stínění)"},
       {"Orientace solárního kolektoru:", "Modifikátor úhlu dopadu:"}},
      {0, 3, 1,
       {"Modifikátor úhlu dopadu:\r\n", "Orientace solárního kolektoru: \\tab Jihozápad\r\n",
        "Stínění solárního kolektoru: \\tab ano (zohledněno zanedbáním přímého záření)\r\n"},
       {"v příčném směru:", "Azimut solárního kolektoru:", "Korekční činitel stínění:"}},
      {0, 12, 5,
       {"Sklon solárního kolektoru: \\tab 45,0 °\r\n"},
       {"Orientace solárního kolektoru:", "Azimut solárního kolektoru:", "Stínění solárního kolektoru:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    testsupport::TaskBuilder b(dir.path(), "Dum");
    auto& zone = b.add<ZoneRecordLayout>();
    zone.set_u8("Zahrnout", 1);
    zone.set_u8("sk_Vypocet", 2);
    CollectorSystemRecord system = FlatCollector("Trubicový kolektor", 2);
    system.set_i16("CollectorType", c.type);
    system.set_i16("CollectorOrientation", c.orientation);
    system.set_f32("CollectorAzimuth", 15.5f);
    system.set_i16("ShadingMode", c.shading);
    system.set_f32("ShadingFactor", 0.8f);
    b.add_to_zone<CollectorSystemRecordLayout>(1, system);
    (void)b.write();
    const std::string base = b.base().string();
    ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
    const std::string protocol = Utf8File(base.substr(0, base.size() - 1) + "_HodinovyVypocetSK.out");
    for (const char* text : c.present) EXPECT_NE(protocol.find(text), std::string::npos) << text;
    for (const char* text : c.absent) EXPECT_EQ(protocol.find(text), std::string::npos) << text;
  }
}

// A zone whose collector heat was entered hour by hour: its hours come from column 68 of its hourly
// data, its block holds only the title and the note row, its month table has no incident energy or
// efficiency, and as the only system it has neither a zone heading nor the building's production.
TEST_F(CollectorProtocolTest, EnteredZoneIsListedFromItsHourlyData) {
  testsupport::TaskBuilder b(dir.path(), "Dum");
  auto& zone = b.add<ZoneRecordLayout>();
  zone.set_u8("Zahrnout", 1);
  zone.set_u8("sk_Vypocet", 1);
  for (std::size_t m = 0; m <= 12; ++m) zone.set_f32("sk_Produkce", m == 0 ? 876.0f : 73.0f, m);
  (void)b.write();
  const std::string base = b.base().string();
  charts::test::WriteTable(dir.path() / "Dum_HodinovaData_Zona01.csv", 8761, 70, [](int row, int column) {
    if (row == 0) return std::string("c") + std::to_string(column);
    return std::string(column == 68 ? "100" : column == 67 ? "999" : "0");
  });
  EXPECT_EQ(CountCollectorSystems(host, base), 1);
  ASSERT_EQ(write(base), SolarProtocolOutcome::Written);
  const std::string stem = base.substr(0, base.size() - 1);
  const std::string protocol = Utf8File(stem + "_HodinovyVypocetSK.out");
  for (const char* text : {"\\tab Parametry použitých solárních kolektorů nejsou známé.\r\n"
                           "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab Produkce energie solárními kolektory v zóně byla "
                           "přímo zadána.\r\n\\par \\plain\\f5\\fs20\\ql\\ulnone\r\n",
                           "\\tab 1 \\tab ----- \\tab 74,40 \\tab -----\r\n", "\\tab 2 \\tab ----- \\tab 67,20 \\tab -----\r\n",
                           "\\ul Produkce tepelné energie systémem: \\tab 876,00 kWh/rok\r\n"})
    EXPECT_NE(protocol.find(text), std::string::npos) << text;
  for (const char* text : {"Solární kolektory v zóně č.", "Dopadající sluneční energie", "Průměrná roční účinnost",
                           "VÝSLEDNÁ PRODUKCE ENERGIE VŠEMI KOLEKTORY"})
    EXPECT_EQ(protocol.find(text), std::string::npos) << text;

  platform::csv::CsvTable table;
  table.set_delimiter(';');
  table.load_text(Utf8File(stem + "_HodinovyVypocetSK.csv"));
  EXPECT_EQ(table.cell(0, 0), "Zóna č. 1");
  EXPECT_EQ(table.cell(1, 0),
            "Parametry použitých solárních kolektorů nejsou známé. Produkce energie solárními kolektory v zóně byla "
            "přímo zadána.");
  EXPECT_EQ(table.cell(2, 0), "") << "no headings and no hour rows for an entered zone";
}

TEST_F(CollectorProtocolTest, ZoneWithoutCollectorsWritesNothing) {
  testsupport::TaskBuilder b(dir.path(), "Dum");
  b.add<ZoneRecordLayout>().set_u8("Zahrnout", 1);
  (void)b.write();
  const std::string base = b.base().string();
  EXPECT_EQ(write(base), SolarProtocolOutcome::NoSystems);
  EXPECT_FALSE(fs::exists(base.substr(0, base.size() - 1) + "_HodinovyVypocetSK.out"));
}

TEST(CollectorHour, ShadingModesAndNoSun) {
  const CollectorSystemRecord open = FlatCollector("A", 1);
  const ClimateHourValues noon{6, 21, 13, 25, 150, 700, 2};
  const SolarHour unshaded = ComputeCollectorHour(open, noon);
  EXPECT_GT(unshaded.unit_output, 0);
  CollectorSystemRecord beam_blocked = open;
  beam_blocked.set_i16("ShadingMode", 1);
  EXPECT_LT(ComputeCollectorHour(beam_blocked, noon).unit_output, unshaded.unit_output);
  CollectorSystemRecord unknown = open;
  unknown.set_i16("ShadingMode", 7);
  EXPECT_EQ(ComputeCollectorHour(unknown, noon).unit_output, 0);
  EXPECT_EQ(ComputeCollectorHour(open, {1, 1, 1, -5, 0, 0, 2}).unit_output, 0);
}

}  // namespace
}  // namespace solar
