// Tests of the calculation protocol: file names per variant, the shared RTF head, the working file
// renamed on close, the lines the charted protocol searches for, write failures, and the name tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/run/fatal_error.h"
#include "calc/run/recording_progress_view.h"
#include "calc/protocol/decimal_separator.h"
#include "calc/protocol/protocol.h"
#include "calc/protocol/protocol_sections.h"
#include "calc/protocol/run_protocol.h"
#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/thermal_bridge_record.h"
#include "platform/text/cp1250.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
  return lines;
}

struct ProtocolFixture : ::testing::Test {
  testsupport::TempDir dir;
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;

  void SetUp() override {
    CommandLine line;
    line.TaskPrefix = (dir.path() / "Dum.").string();
    line.ZoneCount = 1;
    rc = std::make_unique<RunContext>(line, ui, view);
  }
};

TEST(ProtocolPath, PerVariant) {
  EXPECT_EQ(ProtocolPathOf("/t/Dum.", 1), "/t/Dum.out");
  EXPECT_EQ(ProtocolPathOf("/t/Dum.", 2), "/t/Dum_REFERENCE.out");
  EXPECT_EQ(ProtocolPathOf("/t/Dum.", 3), std::nullopt);
}

TEST_F(ProtocolFixture, HeadSectionsAndCloseGiveAWholeFileUnderItsName) {
  Zone& z = rc->Zones.At(1);
  z.Zahrnout = true;
  z.Nazev = "Byt";
  z.Hd = 100.5f;
  z.Hg = 20.25f;
  z.Hv = 30.0f;
  rc->task.Record.set_text("NazevBudovy", "Dům {A}\\");  // the user's braces and backslash stay text
  OpenProtocol(*rc, 1);
  const auto final_path = dir.path() / "Dum.out";
  EXPECT_FALSE(std::filesystem::exists(final_path)) << "nothing under the protocol's name before the close";
  WriteProtocolTitle(*rc, 1, true);
  WriteZoneHeatTransferProtocol(*rc, 1, 1);
  WriteBuildingProtocol(*rc, 1);
  CloseProtocol(*rc, 1);
  ASSERT_TRUE(std::filesystem::exists(final_path));
  EXPECT_FALSE(std::filesystem::exists(ProtocolWorkingPath(final_path.string())));

  const auto lines = SplitCrLf(ReadBytes(final_path));
  const auto head = ProtocolHeadLines(false);
  ASSERT_GT(lines.size(), head.size());
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]);
  EXPECT_EQ(lines.back(), "\\par }");

  auto count_lines_with = [&](const std::string& utf8) {
    const std::string needle = platform::text::cp1250_from_utf8(utf8);
    int n = 0;
    for (const auto& l : lines) n += l.find(needle) != std::string::npos ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count_lines_with("Název úlohy: \\tab Dům \\{A\\}\\\\"), 1);
  EXPECT_EQ(count_lines_with(kClimateDataHeading), 1);
  EXPECT_EQ(count_lines_with(kEnergyNeedNote), 1);
  EXPECT_EQ(count_lines_with(kDeliveredEnergyNoteEnd), 1);
  EXPECT_EQ(count_lines_with(kPrimaryEnergyNoteEnd), 1);

  // The charted protocol drops 76 characters of the zone line and reads the number up to the colon.
  const std::string prefix = platform::text::cp1250_from_utf8(kZoneHeatTransferPrefix);
  const auto zone_line = std::find_if(lines.begin(), lines.end(),
                                      [&](const std::string& l) { return l.find(prefix) != std::string::npos; });
  ASSERT_NE(zone_line, lines.end());
  const std::string rest = zone_line->substr(76);
  EXPECT_EQ(rest.substr(0, rest.find(':')), "1");
  EXPECT_EQ(zone_line->rfind("\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab ", 0), 0u);
  // 100.5 + 20.25 + 30 = 150.75 W/K
  EXPECT_NE(zone_line->find("150" + std::string(1, UserDecimalSeparator()) + "750 W/K"), std::string::npos);

  // Each section sets its own stops after its first (empty) line, so the previous section's last row
  // keeps its own; the values stand on a decimal stop, the title's texts on a left one.
  const std::string hd = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab Přímý tepelný tok do exteriéru Hd: \\tab 100" +
                         std::string(1, UserDecimalSeparator()) + "500 W/K";
  const auto hd_line = std::find(lines.begin(), lines.end(), platform::text::cp1250_from_utf8(hd));
  ASSERT_NE(hd_line, lines.end());
  const auto stops = std::find_if(std::make_reverse_iterator(hd_line), lines.rend(),
                                  [](const std::string& l) { return l.rfind("\\pard", 0) == 0; });
  ASSERT_NE(stops, lines.rend());
  EXPECT_EQ(stops->rfind("\\pard\\tx0\\tx300\\tqdec\\tx", 0), 0u) << *stops;
  EXPECT_EQ(*std::next(stops), "\\par \\plain\\f5\\fs10") << "the stops follow the section's empty line";
  const auto title = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(head.size()), lines.end(),
                                  [](const std::string& l) { return l.rfind("\\pard", 0) == 0; });
  ASSERT_NE(title, lines.end());
  EXPECT_EQ(title->find("\\tqdec"), std::string::npos) << *title;
}

// The title states the task's order and requirement; the monthly boundary conditions the task page
// stored stand in a table of twelve months, which a record without such values (all within 0.001 of 0)
// leaves out.
TEST_F(ProtocolFixture, TitleStatesOrderRequirementAndTheStoredMonthlyClimate) {
  struct Case {
    float january_te;  // the only value that is not 0
    bool table;
  } cases[] = {{-1.25f, true}, {0.002f, true}, {0.0009f, false}, {0.0f, false}};
  for (const Case& c : cases) {
    SetUp();
    auto& r = rc->task.Record;
    r.set_text("Zakazka", "Z-7 {b}");
    r.set_i16("Pozadavek", 3);
    r.set_f32("Kryti", 1.0f);
    r.set_f32("Te", c.january_te, 0);
    OpenProtocol(*rc, 1);
    WriteProtocolTitle(*rc, 1, true);
    CloseProtocol(*rc, 1);
    std::vector<std::string> lines;
    for (const auto& l : SplitCrLf(ReadBytes(dir.path() / "Dum.out"))) lines.push_back(platform::text::utf8_from_cp1250(l));
    const auto has = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
    const std::string row = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
    EXPECT_TRUE(has(row + "Zakázka: \\tab Z-7 \\{b\\}"));
    EXPECT_TRUE(has(row + "Posouzení na požadavky podle: \\tab § 6 odst. 2 c) a/nebo d)"));
    EXPECT_TRUE(has(row + "Krytí budovy proti větru: \\tab střední"));
    const auto caption = std::find(lines.begin(), lines.end(),
                                   "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab Okrajové podmínky výpočtu (přepočtené z "
                                   "hodinových údajů):");
    ASSERT_EQ(caption != lines.end(), c.table) << c.january_te;
    if (!c.table) continue;
    const std::string sep(1, UserDecimalSeparator());
    ASSERT_GT(lines.end() - caption, 13);
    EXPECT_EQ(caption[2], row + "1 \\tab " + (c.january_te < 0 ? "-1" + sep + "25" : "0" + sep + "00") + " \\tab 0" + sep +
                              "0 \\tab 0");
    EXPECT_EQ(caption[13].substr(0, row.size() + 3), row + "12 ");
  }
}

// A year of hour rows: column 1 the same in every hour, column 2 alternating 1 and 3 with one hour a
// hair above the minimum (within 0.0001, so it counts with it).
TEST_F(ProtocolFixture, HourlyColumnRangeTakesTheExtremesAndCountsTheirHours) {
  std::string text = "Hodina;A;B\r\n";
  for (int hour = 1; hour <= 8760; ++hour)
    text += std::to_string(hour) + ";20,5;" + (hour == 5 ? "1,00005" : hour % 2 == 0 ? "3" : "1") + "\r\n";
  auto table = std::make_unique<platform::csv::CsvTable>();
  table->set_has_column_names(true);
  table->load_text(text);
  rc->hourly.ZoneCsv[0] = std::move(table);
  const HourlyRange same = HourlyColumnRange(*rc, 1, 1);
  EXPECT_FLOAT_EQ(same.minimum, 20.5f);
  EXPECT_FLOAT_EQ(same.maximum, 20.5f);
  EXPECT_EQ(same.minimumCount, 8760);
  EXPECT_EQ(same.maximumCount, 8760);
  const HourlyRange mixed = HourlyColumnRange(*rc, 1, 2);
  EXPECT_FLOAT_EQ(mixed.minimum, 1.0f);
  EXPECT_FLOAT_EQ(mixed.maximum, 3.0f);
  EXPECT_EQ(mixed.minimumCount, 4380);
  EXPECT_EQ(mixed.maximumCount, 4380);

  // The zone section of the protocol lists them with their hours.
  rc->Zones.At(1).Zahrnout = true;
  OpenProtocol(*rc, 1);
  WriteZoneParametersProtocol(*rc, 1, 1);
  CloseProtocol(*rc, 1);
  const std::string bytes = ReadBytes(dir.path() / "Dum.out");
  const std::string sep(1, UserDecimalSeparator());
  EXPECT_NE(bytes.find(platform::text::cp1250_from_utf8("Vnitřní teplota pro vytápění: \\tab min. 20" + sep +
                                                        "500 °C (8760 h), max. 20" + sep + "500 °C (8760 h)")),
            std::string::npos);

  rc->hourly.ZoneCsv[0] = std::make_unique<platform::csv::CsvTable>();
  const HourlyRange none = HourlyColumnRange(*rc, 1, 1);
  EXPECT_FLOAT_EQ(none.minimum, 100000.0f);
  EXPECT_FLOAT_EQ(none.maximum, -100000.0f);
  EXPECT_EQ(none.minimumCount + none.maximumCount, 0);
}

// Two sets of bridges: a used row with psi 0 and an unused row are left out of the list; what is
// listed adds up to the line under it. Approximate bridges and the reference building list nothing.
TEST_F(ProtocolFixture, ZoneBridgeListShowsTheContributingRowsAndTheirSum) {
  using common::records::ThermalBridgeRecord;
  std::vector<ThermalBridgeRecord> sets(2, common::records::new_thermal_bridge_record());
  auto linear = [&](ThermalBridgeRecord& r, std::size_t i, int used, const char* name, float l, float psi, float b) {
    r.set_i16("LinearInUse", static_cast<int16_t>(used), i);
    r.set_text("LinearName", name, i);
    r.set_f32("LinearLength", l, i);
    r.set_f32("LinearPsi", psi, i);
    r.set_f32("LinearFactorB", b, i);
  };
  linear(sets[0], 0, 1, "Kout", 10.0f, 0.1f, 0.5f);
  linear(sets[0], 1, 1, "Nula", 3.0f, 0.0f, 1.0f);
  linear(sets[0], 2, 0, "Mimo", 5.0f, 0.2f, 1.0f);
  linear(sets[1], 4, 1, "Atika", 4.0f, -0.05f, 1.0f);
  sets[1].set_i16("PointInUse", 1, 3);
  sets[1].set_text("PointName", "Kotva", 3);
  sets[1].set_f32("PointChi", 0.2f, 3);
  ASSERT_TRUE(common::records::write_records<common::records::ThermalBridgeRecordLayout>(
      dir.path() / "Dum.J01", std::span<const ThermalBridgeRecord>(sets)));
  Zone& z = rc->Zones.At(1);
  z.Zahrnout = true;
  auto bridge_lines = [&](int variant) {
    OpenProtocol(*rc, variant);
    WriteZoneHeatTransferProtocol(*rc, 1, variant);
    CloseProtocol(*rc, variant);
    std::vector<std::string> found;
    for (const std::string& line : SplitCrLf(ReadBytes(*ProtocolPathOf(rc->options.TaskPrefix, variant))))
      if (line.find(platform::text::cp1250_from_utf8("vazb")) != std::string::npos)
        found.push_back(platform::text::utf8_from_cp1250(line.substr(line.find("\\tab ") + 5)));
    return found;
  };
  const std::string d(1, UserDecimalSeparator());
  auto n = [&](const char* text) { return std::string(text).replace(std::string(text).find('.'), 1, d); };
  // 0.5 - 0.2 + 0.2 = 0.5 W/K
  const std::vector<std::string> expected = {
      "Tepelné vazby zóny č. 1",
      "Lineární vazba Kout: L = " + n("10.000") + " m, psi = " + n("0.100") + " W/(m.K), b = " + n("0.500") +
          ", H = " + n("0.500") + " W/K",
      "Lineární vazba Atika: L = " + n("4.000") + " m, psi = " + n("-0.050") + " W/(m.K), b = " + n("1.000") +
          ", H = " + n("-0.200") + " W/K",
      "Bodová vazba Kotva: chi = " + n("0.200") + " W/K, b = " + n("1.000") + ", H = " + n("0.200") + " W/K",
      "Měrný tepelný tok zadanými tepelnými vazbami: \\tab " + n("0.500") + " W/K",
  };
  EXPECT_EQ(bridge_lines(1), expected);
  EXPECT_TRUE(bridge_lines(2).empty()) << "the reference building takes its bridges approximately";
  z.VazbyPriblizne = true;
  EXPECT_TRUE(bridge_lines(1).empty());
}

TEST_F(ProtocolFixture, VentilationSectionListsThePartsOfItsTotalPerVariant) {
  Zone& z = rc->Zones.At(1);
  z.Zahrnout = true;
  z.TypRefZony = 1;
  // A combined ventilation: the natural share is a percentage, the same in both variants.
  z.PodilPrirozVetrani = 60.0f;
  z.Hv_arg = 10.0f, z.Hv_sup = 20.0f, z.Hv_ztu = 3.0f, z.Hv_lea = 4.5f, z.Hv = 37.5f;
  z.Hv_arg_ref = 7.0f, z.Hv_sup_ref = 14.0f, z.Hv_ztu_ref = 2.0f, z.HV_lea_ref = 4.5f, z.Hv_ref = 27.5f;
  const std::string sep(1, UserDecimalSeparator());
  struct Case {
    int variant;
    const char* file;
    std::vector<std::string> present;
    bool reference_efficiency;
  };
  const std::string share = "Podíl přirozeného větrání: \\tab 60" + sep + "000 %";
  const std::vector<Case> cases = {
      {1, "Dum.out", {share, "Hv,arg: \\tab 10" + sep + "000 W/K", "Hv,sup: \\tab 20" + sep + "000 W/K",
                      "Hv,ztu: \\tab 3" + sep + "000 W/K", "Hv,lea: \\tab 4" + sep + "500 W/K",
                      "Hv: \\tab 37" + sep + "500 W/K"}, false},
      {2, "Dum_REFERENCE.out", {share, "Hv,arg: \\tab 7" + sep + "000 W/K", "Hv,sup: \\tab 14" + sep + "000 W/K",
                                "Hv,ztu: \\tab 2" + sep + "000 W/K", "Hv,lea: \\tab 4" + sep + "500 W/K",
                                "Hv: \\tab 27" + sep + "500 W/K", "ZZT pro určení Hv,arg: \\tab 30" + sep + "000 %"},
       true},
  };
  for (const Case& c : cases) {
    OpenProtocol(*rc, c.variant);
    WriteZoneVentilationProtocol(*rc, 1, c.variant);
    CloseProtocol(*rc, c.variant);
    const std::string bytes = ReadBytes(dir.path() / c.file);
    for (const std::string& text : c.present)
      EXPECT_NE(bytes.find(platform::text::cp1250_from_utf8(text)), std::string::npos) << c.variant << ": " << text;
    EXPECT_EQ(bytes.find("ZZT pro") != std::string::npos, c.reference_efficiency) << c.variant;
    EXPECT_NE(bytes.find(platform::text::cp1250_from_utf8("pouze informativně - ve výpočtu se dále nepoužívá.")),
              std::string::npos);
  }
}

// A cogeneration unit's electricity is stated in the evaluated building's protocol: what it made, what
// the building used, what the network took and the rest (a surplus left unused or export beyond the
// limit), so that the lines add up; the reference building's protocol has no such lines.
TEST_F(ProtocolFixture, CogenerationElectricityIsStatedWhereItGoes) {
  Building& b = rc->buildings.EvaluatedBuilding;
  b.sum_Qel_CHP[0] = 2921.5f;
  b.sum_Qel_CHP_UsedIn[0] = 801.25f;
  EN_export& chp = rc->carriers.ChpExport;
  chp.Aktivni = true;
  chp.SkutExport[0] = 2036.0f;
  const std::string sep(1, UserDecimalSeparator());
  const std::vector<std::string> lines = {
      "Elektřina vyrobená kogeneračními jednotkami: \\tab 2921" + sep + "500 kWh",
      "Elektřina z KVET užitá v budově: \\tab 801" + sep + "250 kWh",
      "Elektřina z KVET dodaná do sítě: \\tab 2036" + sep + "000 kWh",
      "Elektřina z KVET nevyužitá nebo nezapočtená podle vyhlášky č. 264/2020 Sb.: \\tab 84" + sep + "250 kWh"};
  for (int variant : {1, 2}) {
    OpenProtocol(*rc, variant);
    WriteBuildingProtocol(*rc, variant);
    CloseProtocol(*rc, variant);
    const std::string bytes = ReadBytes(dir.path() / (variant == 1 ? "Dum.out" : "Dum_REFERENCE.out"));
    for (const std::string& text : lines)
      EXPECT_EQ(bytes.find(platform::text::cp1250_from_utf8(text)) != std::string::npos, variant == 1)
          << variant << ": " << text;
  }
}

// The loss in the PV storage is what the panels produced less what the building used and what was left
// unused or exportable. Without a battery or tank that holds anything that rest is the rounding of the
// sums and the loss is 0; a storage that holds something shows its rest.
TEST_F(ProtocolFixture, PvStorageLossIsZeroWithoutAStorageThatHoldsAnything) {
  rc->hourly.ZoneCsv[0] = std::make_unique<platform::csv::CsvTable>();  // nothing left unused
  rc->hourly.ZoneCsv[0]->set_has_column_names(true);
  struct Case {
    const char* name;
    uint8_t kind;  // 0 none, 1 battery, 2 tank, 3 and 4 both
    float battery_kwh, tank_kwh;
    float used;
    const char* loss;
  };
  const Case cases[] = {
      {"no storage", 0, 0.0f, 0.0f, 1000.0f, "0,000"},
      {"a battery storing nothing", 1, 0.0f, 0.0f, 1000.0f, "0,000"},
      {"a tank without a capacity", 2, 0.0f, 0.0f, 1000.0f, "0,000"},
      {"a battery that stores", 1, 9.6f, 0.0f, 987.5f, "12,501"},
      {"a battery storing nothing beside a tank", 3, 0.0f, 5.0f, 987.5f, "12,501"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Zone& z = rc->Zones.At(1);
    z.Zahrnout = true;
    z.fv_TypAkumulace = c.kind;
    z.fv_KapacitaBateriiFV = c.battery_kwh;
    z.fv_MaxKapacitaZasobniku = c.tank_kwh;
    Building& b = rc->buildings.EvaluatedBuilding;
    b.sum_Qel_FV[0] = 1000.0007f;  // the float sums of a year differ by a few Wh
    b.sum_Qel_FV_UsedIn[0] = c.used;
    OpenProtocol(*rc, 1);
    WriteBuildingProtocol(*rc, 1);
    CloseProtocol(*rc, 1);
    std::string loss = std::string("Ztráty elektřiny z FV v akumulaci (baterie, zásobníky): \\tab ") + c.loss + " kWh";
    if (UserDecimalSeparator() != ',') loss[loss.rfind(',')] = UserDecimalSeparator();
    EXPECT_NE(ReadBytes(dir.path() / "Dum.out").find(platform::text::cp1250_from_utf8(loss)), std::string::npos);
  }
}

// The coupling section lists each ordered pair of zones with a coupling in the variant written, and says
// in a line when there is none, so that an empty section cannot pass for a lost one.
TEST_F(ProtocolFixture, ZoneCouplingSectionListsThePairsOrSaysThereAreNone) {
  CommandLine line;
  line.TaskPrefix = (dir.path() / "Dum.").string();
  line.ZoneCount = 2;
  rc = std::make_unique<RunContext>(line, ui, view);
  const std::string sep(1, UserDecimalSeparator());
  const std::string none = platform::text::cp1250_from_utf8("Mezi zónami není zadána žádná tepelná vazba.");
  struct Case {
    const char* name;
    ZoneInterfaceCell cell12, cell21;
    int variant;
    std::vector<std::string> pairs;  // the pair lines expected; none: the section says so
  };
  const ZoneInterfaceCell none_cell{};
  ZoneInterfaceCell walls{};
  walls.Ht = 5.0f, walls.Ht_ref = 4.0f;
  ZoneInterfaceCell air{};
  air.Hv = 12.5f;
  ZoneInterfaceCell ground{};  // through the ground alone: the reference transmission leaves it out
  ground.Ht = 2.0f;
  ZoneInterfaceCell zero_u{};  // constructions entered, their U 0: the hourly model still conducts
  zero_u.SumaA = 12.0f;
  const std::vector<Case> cases = {
      {"no coupling, evaluated", none_cell, none_cell, 1, {}},
      {"no coupling, reference", none_cell, none_cell, 2, {}},
      {"walls, evaluated", walls, none_cell, 1,
       {"Zóna č. 1 - zóna č. 2, prostup Ht: \\tab 5" + sep + "000 W/K",
        "Zóna č. 1 - zóna č. 2, větrání Hv: \\tab 0" + sep + "000 W/K"}},
      {"walls, reference", walls, none_cell, 2, {"Zóna č. 1 - zóna č. 2, prostup Ht: \\tab 4" + sep + "000 W/K"}},
      {"air alone", none_cell, air, 2,
       {"Zóna č. 2 - zóna č. 1, prostup Ht: \\tab 0" + sep + "000 W/K",
        "Zóna č. 2 - zóna č. 1, větrání Hv: \\tab 12" + sep + "500 W/K"}},
      {"ground, evaluated", ground, none_cell, 1, {"Zóna č. 1 - zóna č. 2, prostup Ht: \\tab 2" + sep + "000 W/K"}},
      {"ground, reference", ground, none_cell, 2, {}},
      {"walls with U 0", zero_u, zero_u, 2,
       {"Zóna č. 1 - zóna č. 2, prostup Ht: \\tab 0" + sep + "000 W/K",
        "Zóna č. 1 - zóna č. 2: konstrukce rozhraní mají zadáno U = 0, hodinový výpočet je přesto počítá jako "
        "tepelnou vazbu mezi zónami."}},
  };
  for (const Case& c : cases) {
    rc->zoneInterfaces.Reset(2);
    rc->zoneInterfaces.At(1, 2) = c.cell12;
    rc->zoneInterfaces.At(2, 1) = c.cell21;
    OpenProtocol(*rc, c.variant);
    WriteZoneInterfacesProtocol(*rc, c.variant);
    CloseProtocol(*rc, c.variant);
    const std::string bytes = ReadBytes(dir.path() / (c.variant == 1 ? "Dum.out" : "Dum_REFERENCE.out"));
    const std::string heading = platform::text::cp1250_from_utf8("Tepelná vazba mezi zónami");
    ASSERT_NE(bytes.find(heading), std::string::npos) << c.name;
    const std::string section = bytes.substr(bytes.find(heading));
    for (const std::string& pair : c.pairs)
      EXPECT_NE(section.find(platform::text::cp1250_from_utf8(pair)), std::string::npos) << c.name << ": " << pair;
    EXPECT_EQ(section.find(none) != std::string::npos, c.pairs.empty()) << c.name;
    if (c.pairs.empty()) {
      EXPECT_EQ(section.find(platform::text::cp1250_from_utf8("Zóna č.")), std::string::npos) << c.name;
    }
  }
}

TEST_F(ProtocolFixture, ReferenceBuildingProtocolAndNothingForTheThirdVariant) {
  rc->options.GreyOutputs = true;
  OpenProtocol(*rc, 2);
  CloseProtocol(*rc, 2);
  const auto lines = SplitCrLf(ReadBytes(dir.path() / "Dum_REFERENCE.out"));
  EXPECT_EQ(lines[3], ProtocolHeadLines(true)[3]);
  EXPECT_NE(lines[3].find("\\red80\\green80\\blue80"), std::string::npos);

  OpenProtocol(*rc, 3);
  WriteBuildingProtocol(*rc, 3);
  CloseProtocol(*rc, 3);
  EXPECT_EQ(ReadBytes(dir.path() / "Dum_REFERENCE.out").size(), 0u + [&] {
    std::size_t n = 0;
    for (const auto& l : lines) n += l.size() + 2;
    return n;
  }()) << "variant 3 leaves the reference protocol as it was";
}

TEST_F(ProtocolFixture, UnwritableProtocolIsFatalWithTheDiskMessage) {
  rc->options.TaskPrefix = (dir.path() / "missing" / "Dum.").string();
  try {
    OpenProtocol(*rc, 1);
    FAIL() << "expected FatalError";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), DiskErrorMessage("Dum.out"));
  }
}

// The driver's protocol sets each variant's mean transmittance at its building overview, the third
// variant's too, which has no protocol of its own.
TEST_F(ProtocolFixture, BuildingOverviewSetsTheMeanTransmittanceOfEveryVariant) {
  Zone& z = rc->Zones.At(1);
  z.Zahrnout = true;
  z.CelkObalPlocha = 200.0f;
  z.Hd = 60.0f;
  z.Hg = 20.0f;
  z.Hd_ABC = 40.0f;
  RunProtocol protocol(*rc);
  protocol.OpenProtocol(1);
  protocol.WriteBuildingOverviewProtocol(1);
  protocol.CloseProtocol(1);
  protocol.WriteBuildingOverviewProtocol(3);
  EXPECT_FLOAT_EQ(rc->buildings.OfVariant(1).Uem, 0.4f);  // (60 + 20) / 200
  EXPECT_FLOAT_EQ(rc->buildings.OfVariant(3).Uem, 0.2f);  // 40 / 200
}

// The building summary states the building's size, its heat transfer coefficients of the variant (the
// parts adding up to Ht) and, for the evaluated building, the orientation heat loss; a building without
// a volume has no shape factor.
TEST_F(ProtocolFixture, BuildingSummaryStatesSizeCoefficientsAndDesignHeatLoss) {
  Zone& z = rc->Zones.At(1);
  z.Zahrnout = true;
  z.CelkObalPlocha = 300.0f;
  z.V = 400.0f;
  z.ProcentoVzduchu = 80.0f;  // 500 m3 enclosed
  z.EnVztPlocha = 150.0f;
  z.Hd = 100.0f, z.HdTJ = 10.0f, z.Hg = 20.0f, z.HgTJ = 2.0f, z.Hv = 50.0f;
  z.Hd_ref = 80.0f, z.HdTJ_ref = 8.0f, z.Hg_ref = 16.0f, z.Hv_ref = 40.0f;
  z.Tim = 20.0f;
  z.vyt_Ti[1] = 20.0f;
  rc->task.Record.set_f32("TeNavrhova", -15.0f);
  for (std::size_t m = 0; m < 12; ++m) rc->task.Record.set_f32("Te", 5.0f, m);
  const std::string sep(1, UserDecimalSeparator());
  const auto line = [&](const std::string& label, const std::string& value) {
    return platform::text::cp1250_from_utf8(label + " \\tab " + value);
  };
  // Hg counts (20 - 5) / (20 + 15) of itself at the design temperature: 150 + 20 x 15 / 35 = 158.571 W/K,
  // times 35 K.
  const std::vector<std::string> evaluated = {
      line("Obestavěný objem budovy (z vnějších rozměrů) V:", "500" + sep + "000 m3"),
      line("Celková plocha obálky budovy A:", "300" + sep + "000 m2"),
      line("Objemový faktor tvaru budovy A/V:", "0" + sep + "600 m2/m3"),
      line("Energeticky vztažná plocha budovy:", "150" + sep + "000 m2"),
      line("Měrný tepelný tok přímo do exteriéru Hd:", "90" + sep + "000 W/K"),
      line("Měrný tepelný tok zeminou Hg:", "18" + sep + "000 W/K"),
      line("Měrný tepelný tok tepelnými vazbami Htj:", "12" + sep + "000 W/K"),
      line("Měrný tepelný tok prostupem tepla budovy Ht:", "120" + sep + "000 W/K"),
      line("Celkový měrný tepelný tok budovy H:", "170" + sep + "000 W/K"),
      line("Měrný tepelný tok pro stanovení tepelné ztráty budovy:", "158" + sep + "571 W/K"),
      line("Orientační tepelná ztráta budovy:", "5" + sep + "550 kW"),
  };
  const std::vector<std::string> reference = {
      line("Měrný tepelný tok přímo do exteriéru Hd:", "72" + sep + "000 W/K"),
      line("Měrný tepelný tok zeminou Hg:", "16" + sep + "000 W/K"),
      line("Měrný tepelný tok tepelnými vazbami Htj:", "8" + sep + "000 W/K"),
      line("Celkový měrný tepelný tok budovy H:", "136" + sep + "000 W/K"),
  };
  const auto written = [&](int variant, const char* file) {
    OpenProtocol(*rc, variant);
    WriteBuildingOverviewProtocol(*rc, variant);
    CloseProtocol(*rc, variant);
    return ReadBytes(dir.path() / file);
  };
  const std::string heat_loss = platform::text::cp1250_from_utf8("Orientační tepelná ztráta budovy:");
  std::string bytes = written(1, "Dum.out");
  for (const std::string& text : evaluated) EXPECT_NE(bytes.find(text), std::string::npos) << text;
  bytes = written(2, "Dum_REFERENCE.out");
  for (const std::string& text : reference) EXPECT_NE(bytes.find(text), std::string::npos) << text;
  EXPECT_EQ(bytes.find(heat_loss), std::string::npos) << "the heat loss is the evaluated building's";

  z.V = 0.0f;
  bytes = written(1, "Dum.out");
  EXPECT_EQ(bytes.find("A/V"), std::string::npos);
}

TEST(ProtocolNames, TablesAndTheirEnds) {
  EXPECT_EQ(EnergyCarrierName(0), "zemní plyn");
  EXPECT_EQ(EnergyCarrierName(5), "elektřina ze sítě");
  EXPECT_EQ(EnergyCarrierName(13), "obecný energonositel (individuální zadání)");
  EXPECT_EQ(EnergyCarrierName(14), "");
  EXPECT_EQ(EnergyCarrierName(-1), "");
  using common::FactorEdition;
  EXPECT_EQ(CarrierHeadingText(0, FactorEdition::kDecree2020), "ref. energonositel 1 (f,pN=1,0)");
  EXPECT_EQ(CarrierHeadingText(7, FactorEdition::kDecree2020), "ref. energonositel 2 (f,pN=2,6)");
  EXPECT_EQ(CarrierHeadingText(0, FactorEdition::kAmended2024), "ref. energonositel 1 (f,pN=1,0)");
  EXPECT_EQ(CarrierHeadingText(5, FactorEdition::kAmended2024), "ref. energonositel 2 (f,pN=2,1)");
  EXPECT_EQ(AirDeviceTypeName(3), "přívodně odvodní VZT jednotka se 2 ventilátory");
  EXPECT_EQ(AirDeviceTypeName(4), "");
  EXPECT_EQ(HeatSourceTypeName(0), "nespecifikován");
  EXPECT_EQ(HeatSourceTypeName(41), "Jiný zdroj tepla");
  EXPECT_EQ(HeatSourceTypeName(42), "");
  EXPECT_EQ(CoolingSourceTypeName(6), "Jiný zdroj chladu");
  EXPECT_EQ(CoolingSourceTypeName(7), "");
  EXPECT_EQ(CoolingSourceKindName(12), "obecný typ absorpčního zdroje chladu");
  EXPECT_EQ(CoolingSourceKindName(13), "");
}

TEST(DecimalSeparator, LocaleNames) {
  EXPECT_EQ(DecimalSeparatorOfLocale(""), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("C"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("POSIX"), '.');
  EXPECT_EQ(DecimalSeparatorOfLocale("cs_CZ.UTF-8"), ',');  // installed or not
  EXPECT_EQ(DecimalSeparatorOfLocale("sk_SK"), ',');
  EXPECT_EQ(DecimalSeparatorOfLocale("en_US.UTF-8"), '.');
}

// The note on rounding persons by residential group stands only where the zone has such a group: a
// residential sub-zone in the calculation whose persons follow from 30 or 40 m2 of floor area a person.
// Offices alone, persons entered directly, another area per person, a sub-zone left out or no sub-zone
// file at all leave it out.
TEST_F(ProtocolFixture, PersonsNoteOnlyForAZoneWithAResidentialPersonGroup) {
  using common::records::SubZoneRecord;
  struct Case {
    const char* what;
    int kind, persons_mode;
    float per_person;
    int16_t included;
    bool note;
  };
  const Case cases[] = {
      {"family house, 30 m2 a person", 0, 0, 30.0f, 1, true},
      {"block of flats, 40 m2 a person", 0, 0, 40.0f, 1, true},
      {"open-plan office", 1, 0, 10.0f, 1, false},
      {"residential, persons entered", 0, 1, 30.0f, 1, false},
      {"residential, 25 m2 a person", 0, 0, 25.0f, 1, false},
      {"residential, left out", 0, 0, 30.0f, 0, false},
  };
  const std::string note = platform::text::cp1250_from_utf8("Poznámka: Osoby obytných podzón");
  const auto has_note = [&] {
    OpenProtocol(*rc, 1);
    WriteZoneParametersProtocol(*rc, 1, 1);
    CloseProtocol(*rc, 1);
    return ReadBytes(dir.path() / "Dum.out").find(note) != std::string::npos;
  };
  rc->Zones.At(1).Zahrnout = true;
  EXPECT_FALSE(has_note()) << "no sub-zone file";
  for (const Case& c : cases) {
    SubZoneRecord office = common::records::new_sub_zone_record();
    office.set_f32("AirVolume", 100.0f);
    office.set_f32("ReferenceFloorSpace", 100.0f);
    office.set_f32("InternalFloorSpace", 100.0f);
    office.set_u8("SubZoneKind", 1);
    office.set_f32("FloorSpacePerPerson", 10.0f);
    SubZoneRecord tested = office;
    tested.set_u8("SubZoneKind", static_cast<uint8_t>(c.kind));
    tested.set_u8("PersonsMode", static_cast<uint8_t>(c.persons_mode));
    tested.set_f32("FloorSpacePerPerson", c.per_person);
    tested.set_i16("IncludeInCalculation", c.included);
    const std::vector<SubZoneRecord> records{office, tested};
    ASSERT_TRUE(common::records::write_records<common::records::SubZoneRecordLayout>(
        dir.path() / "Dum.D01", std::span<const SubZoneRecord>(records)));
    EXPECT_EQ(has_note(), c.note) << c.what;
  }
}

}  // namespace
}  // namespace calc
