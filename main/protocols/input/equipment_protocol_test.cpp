// The equipment protocol: which zone and unheated-space references put a type in use, the code tables,
// and the lines of the blocks that depend on codes and values (heat pump table, cold-source types, monthly fan power,
// generator carrier).
#include <algorithm>

#include <gtest/gtest.h>

#include "common/records/equipment_record.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_record.h"
#include "main/protocols/input/equipment_names.h"
#include "main/protocols/input/equipment_protocol.h"
#include "main/protocols/input/protocols_test_support.h"

namespace protocols {
namespace {

using namespace common::records;

// The row prefix as it stands in the finished file. It is spelled out here and not taken from
// rtf::kRow, so a change to that constant makes these tests fail.
constexpr const char* kRow = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";

// Builds equipment types and a zone that uses them, runs the writer and reads its output back.
// Next names the types Typ 0, Typ 1 and so on, and Write makes the zone name exactly those, so
// Write has to come after the last Next. Block then cuts one type's lines out of the output by
// that number.
class EquipmentTest : public testing::ProtocolTest {
 protected:
  // The reference leads to the record held by the task, so fields set through it reach the file as
  // long as that happens before task.write().
  EquipmentRecord& Type(const std::string& name, int16_t kind) {
    EquipmentRecord& e = task.add<EquipmentRecordLayout>();
    e.set_text("Name", name);
    e.set_i16("DeviceKind", kind);
    return e;
  }
  // Writes the protocol with every type named by zone 1's heat sources.
  std::vector<std::string> Write() {
    ZoneRecord& zone = task.add<ZoneRecordLayout>();
    // Heat source entry i names type i whatever kind the type is. That works because references
    // are matched by name alone, so a fan or a generator can be put in use this way too.
    for (std::size_t i = 0; i < types_; ++i) zone.set_text("vyt_Zdroj.Nazev", "Typ " + std::to_string(i), i);
    task.write();
    EXPECT_EQ(WriteEquipmentProtocol(Run()), ProtocolOutcome::Written);
    return Lines("_TZB.out");
  }
  // The counter supplies the name and also tells Write how many types the zone has to name.
  EquipmentRecord& Next(int16_t kind) { return Type("Typ " + std::to_string(types_++), kind); }
  // The lines of the block of type i after its name line, up to the next record's separator or the footer.
  static std::vector<std::string> Block(const std::vector<std::string>& lines, int i) {
    const std::string head = "Název zařízení: \\tab \\plain\\f5\\fs22\\b\\ql\\ulnone Typ " + std::to_string(i);
    // Comparing the end of the line leaves the prefix open and keeps Typ 1 from matching Typ 10.
    auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.ends_with(head); });
    EXPECT_NE(at, lines.end()) << i;
    std::vector<std::string> b;
    // The loop below begins with ++at, which must not be applied to the end iterator. The failure
    // is already recorded, so an empty block is enough.
    if (at == lines.end()) return b;
    for (++at; at != lines.end() && *at != "\\pard\\tx0\\tx300\\tx600\\tx8400" && *at != "\\par \\plain\\f5\\fs18\\ql\\ulnone";
         ++at)
      b.push_back(*at);
    return b;
  }
  std::size_t types_ = 0;
};

// Two of the four types are truly referenced: one by a zone, one by an unheated space. The
// generator is named but not switched on, and Chladič is named nowhere.
TEST_F(EquipmentTest, ReferencesOfZonesAndUnheatedSpaces) {
  Type("KOTEL", 0);
  Type("Generátor", 4);
  Type("Jednotka", 3);
  Type("Chladič", 1);
  ZoneRecord& zone = task.add<ZoneRecordLayout>();
  // This has to match KOTEL despite the leading blank and the lower case. Using entry 8 also shows
  // that the scan goes beyond the first entry of the list.
  zone.set_text("tv_Zdroj.Nazev", " kotel", 8);
  zone.set_text("gen_Nazev", "Generátor");  // without the generator switched on: no use
  zone.set_i16("ZdrojElektriny", 0);
  task.add<UnheatedSpaceUseRecordLayout>().set_text("DeviceTypeName", "JEDNOTKA");
  task.write();
  // Marking works on a vector of types, so they are read back from the file just written. The
  // zones and unheated spaces are read from disk by the call itself.
  std::vector<EquipmentRecord> types = *read_records<EquipmentRecordLayout>(task.base().string() + "DT5");
  MarkEquipmentInUse(Run(), types);
  std::vector<int> marks;
  for (const auto& t : types) marks.push_back(t.i16("InUse"));
  // The marks follow the order of creation: KOTEL, Generátor, Jednotka, Chladič.
  EXPECT_EQ(marks, (std::vector<int>{1, 0, 1, 0}));

  // A zone file of three records and one byte more is no zone file.
  std::ofstream(task.base().string() + "DT2", std::ios::binary | std::ios::app) << std::string(1, '\0');
  MarkEquipmentInUse(Run(), types);
  marks.clear();
  for (const auto& t : types) marks.push_back(t.i16("InUse"));
  // With the zone file rejected KOTEL loses its mark, while Jednotka keeps the one that comes from
  // DT4. The same vector is used twice, so this also shows that a second call resets old marks.
  EXPECT_EQ(marks, (std::vector<int>{0, 0, 1, 0}));
}

TEST(EquipmentNamesTest, CodesOutsideTheTables) {
  EXPECT_EQ(EquipmentCarrierName(0), "zemní plyn");
  // 14 is the first code past the carrier table, whose last entry is 13.
  EXPECT_EQ(EquipmentCarrierName(14), "");
  // Code 40 still has a designation of its own; 41 and 42 both read as the general one.
  EXPECT_EQ(HeatSourceEnexName(40), "CZT");
  EXPECT_EQ(HeatSourceEnexName(41), "Jiný zdroj tepla");
  EXPECT_EQ(HeatSourceEnexName(42), "Jiný zdroj tepla");
  EXPECT_EQ(HeatSourceEnexName(1), "Přímotopné vytápění");
  EXPECT_EQ(HeatSourceEnexName(0), "");
  // An unknown cold-source code gives the empty text, unlike the heat-source table, which answers
  // with its last kind.
  EXPECT_EQ(ColdSourceEnexName(7), "");
  EXPECT_EQ(ColdSourceEnexName(6), "Jiný zdroj chladu");
  EXPECT_EQ(MonthName(11), "Prosinec");
  EXPECT_EQ(MonthName(12), "");
}

// Two heat pumps share one protocol: the first prints a table by outdoor temperature, the second
// constant values. Each expected line can come from only one of them.
TEST_F(EquipmentTest, AHeatPumpWithValuesByOutdoorTemperatureForHotWaterOnly) {
  EquipmentRecord& pump = Next(0);
  pump.set_i16("HeatSourceType", 1);
  pump.set_i16("HeatSourceUse", 1);
  pump.set_f32("UsePerformanceCurves", 1.0f);
  // The six values run from 2.0 to 4.5 in steps of 0.5, so all columns differ and a shifted or
  // swapped one would show.
  for (std::size_t i = 0; i < 6; ++i) pump.set_f32("DhwCopCurve", 2.0f + 0.5f * static_cast<float>(i), i);
  EquipmentRecord& constant = Next(0);
  constant.set_i16("HeatSourceType", 1);
  // Just below 1 must not count as switched on, so this pump gets the line on constant values.
  constant.set_f32("UsePerformanceCurves", 0.999f);
  const auto lines = Write();
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Příprava TV: COP [-]: \\tab 2,0 \\tab 2,5 \\tab 3,0 \\tab 3,5 \\tab 4,0 \\tab 4,5"));
  // The first pump serves hot water only and the second has no table, so no heating row may
  // appear.
  EXPECT_FALSE(HasPart(lines, "Vytápění: COP"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Tepelný výkon a topný faktor: \\tab konstantní hodnoty nezávislé na venkovní teplotě"));
  // Only the constant heat pump has nominal output lines.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(kRow) + "Jmenovitý tepelný výkon pro přípravu TV: \\tab 0,0 kW"), 1);
}

// The block of a heat source line by line: the type and use choose the efficiency lines, a type outside
// the table keeps only the carrier, ENEX and output lines, and a kind outside the table an empty block.
TEST_F(EquipmentTest, TheHeatSourceBlockByTypeAndUse) {
  const std::string row(kRow);
  const std::string g10 = "\\par \\plain\\f5\\fs10\\ql\\ulnone \\tab ";
  const std::string g6 = "\\par \\plain\\f5\\fs6\\ql\\ulnone \\tab ";
  const std::string tabs = "\\pard\\tx0\\tx300\\tx4200";
  // All sources get the same efficiencies, factors and outputs, so differences between their
  // blocks come from the type, the use and the few fields set afterwards.
  const auto source = [&](int16_t type, int16_t use) -> EquipmentRecord& {
    EquipmentRecord& e = Next(0);
    e.set_i16("HeatSourceType", type);
    e.set_i16("HeatSourceUse", use);
    e.set_f32("HeatingEfficiency", 90.0f);
    e.set_f32("DhwEfficiency", 85.5f);
    e.set_f32("HeatCarrierPrimaryFactor", 1.0f);
    e.set_f32("HeatCarrierCo2Factor", 0.2f);
    e.set_f32("RatedHeatingOutput", 24.0f);
    e.set_f32("RatedDhwOutput", 12.0f);
    return e;
  };
  // Blocks are looked up in the order of creation: 0 has type 4, 1 has type 2, 2 has type 3, 3 and
  // 4 have type 0 with uses 2 and 7, and 5 has the device kind 7.
  EquipmentRecord& other = source(4, 0);
  other.set_i16("HeatCarrier", 13);
  // The blanks on both sides must be gone in the output, which expects the bare name.
  other.set_text("HeatCarrierName", "  Vlastní plyn  ");
  other.set_i16("HeatSourceEnexCode", 40);
  EquipmentRecord& chp = source(2, 1);
  chp.set_f32("ChpHeatEfficiencyDhw", 40.0f);
  chp.set_f32("ChpElectricEfficiency", 30.0f);
  chp.set_f32("ChpElectricOutput", 5.0f);
  source(3, 0);
  source(0, 2);
  source(0, 7);
  Next(7);
  const auto lines = Write();
  const auto block = [&](int i) { return Block(lines, i); };
  const std::string kind = row + "Typ technického zařízení: \\tab zdroj tepla";
  const std::string outputs[] = {row + "Jmenovitý tepelný výkon pro vytápění: \\tab 24,0 kW",
                                 row + "Jmenovitý tepelný výkon pro přípravu TV: \\tab 12,0 kW"};
  const std::string factors[] = {row + "Faktor primární energie z neobn. zdrojů: \\tab 1,0 kWh/kWh",
                                 row + "Faktor emisí CO2: \\tab 0,200 kg/kWh"};
  // Two small gaps stand next to each other because type 4 has no lines to put between them. The
  // carrier code 13 prints the own name.
  EXPECT_EQ(block(0), (std::vector<std::string>{g10, tabs, kind, g6, g6, row + "Energonositel: \\tab Vlastní plyn",
                                                factors[0], factors[1], g6,
                                                row + "Označení zařízení podle systému ENEX: \\tab CZT", outputs[0],
                                                outputs[1], g10}));
  // The hot-water efficiency is the 40 % of ChpHeatEfficiencyDhw and not the 85.5 % of
  // DhwEfficiency. The ENEX code was left at 0, so its row ends right after the cell separator.
  // The electric output follows the two heat outputs as an extra row.
  EXPECT_EQ(block(1), (std::vector<std::string>{g10, tabs, kind, g6, row + "Typ zdroje tepla: \\tab kogenerační jednotka",
                                                row + "Využití zdroje tepla: \\tab zdroj tepla na přípravu teplé vody",
                                                row + "Prům. účinnost výroby tepla pro přípravu TV: \\tab 40,0 %",
                                                row + "Průměrná účinnost výroby elektřiny: \\tab 30,0 %", g6,
                                                row + "Energonositel: \\tab zemní plyn", factors[0], factors[1], g6,
                                                row + "Označení zařízení podle systému ENEX: \\tab ", outputs[0],
                                                outputs[1], row + "Celkový elektrický výkon: \\tab 5,0 kW", g10}));
  const std::vector<std::string> district = block(2);
  // ASSERT ends the test here if the block is too short; indexing past the end of the vector below
  // would be undefined behaviour.
  ASSERT_GE(district.size(), 8u);
  EXPECT_EQ(district[4], row + "Typ zdroje tepla: \\tab soustava ZTE podle energet. zákona");
  EXPECT_EQ(district[6], row + "Sezónní účinnost výroby tepla pro vytápění: \\tab 90,0 %");
  EXPECT_EQ(district[7], g6);
  // Any use other than heating or hot water is both, the heating line first.
  const std::vector<std::string> both = block(3);
  // Use 7 is outside the known codes and must give the same block as use 2, line for line.
  EXPECT_EQ(both, block(4));
  ASSERT_GE(both.size(), 8u);
  EXPECT_EQ(both[5], row + "Využití zdroje tepla: \\tab zdroj tepla na vytápění i přípravu teplé vody");
  EXPECT_EQ(both[6], row + "Sezónní účinnost výroby tepla pro vytápění: \\tab 90,0 %");
  EXPECT_EQ(both[7], row + "Prům. účinnost výroby tepla pro přípravu TV: \\tab 85,5 %");
  // Only the frame written by WriteEquipmentBlock is left: gap, tab stops, gap.
  EXPECT_EQ(block(5), (std::vector<std::string>{g10, tabs, g10}));
}

// A heat source whose carrier or ENEX code no byte can hold is a damaged record: the writer stops and
// leaves no protocol; the codes at the edges of a byte print as any other code.
TEST_F(EquipmentTest, AHeatSourceCodeThatIsNoByteEndsTheWriter) {
  // The type and the zone are created once. Each case changes only the two codes and writes the
  // task again.
  EquipmentRecord& e = Next(0);
  ZoneRecord& zone = task.add<ZoneRecordLayout>();
  zone.set_text("vyt_Zdroj.Nazev", "Typ 0", 0);
  struct Case {
    int16_t carrier, enex;
    bool written;
  };
  // The cases lie on both sides of the range 0..255. A bad ENEX code fails even beside the valid
  // carrier 13, while 255 passes in either place although no table has an entry for it.
  const Case cases[] = {{300, 0, false}, {-1, 0, false}, {0, 256, false}, {0, -5, false},
                        {13, -1, false}, {255, 0, true},  {0, 255, true},  {13, 41, true}};
  for (const Case& c : cases) {
    e.set_i16("HeatCarrier", c.carrier);
    e.set_i16("HeatSourceEnexCode", c.enex);
    task.write();
    EXPECT_EQ(WriteEquipmentProtocol(Run()), c.written ? ProtocolOutcome::Written : ProtocolOutcome::Failed)
        << c.carrier << " " << c.enex;
    // The five failing cases stand before the three that write, so no output of an earlier case
    // can be lying there when its absence is checked. Keep that order when adding cases.
    EXPECT_EQ(std::filesystem::exists(Output("_TZB.out")), c.written) << c.carrier << " " << c.enex;
  }
}

// The cold-source type chooses the lines: 9 and 12 absorption, 10 free cooling (condenser lines only
// with a condenser value), anything else a compressor; a free-cooling source without condenser values
// has one gap between its type line and the carrier.
TEST_F(EquipmentTest, TheColdSourceTypeChoosesItsLines) {
  const std::string row(kRow);
  const std::string gap = "\\par \\plain\\f5\\fs6\\ql\\ulnone \\tab ";
  EquipmentRecord& free = Next(1);
  free.set_i16("ColdSourceType", 10);
  free.set_f32("RatedCoolingOutput", 12.5f);
  // 9 and 12 are the absorption codes, and 11 stands for the codes without a branch of their own.
  for (int16_t type : {9, 11, 12}) Next(1).set_i16("ColdSourceType", type);
  EquipmentRecord& recooled = Next(1);
  recooled.set_i16("ColdSourceType", 10);
  // One of the two condenser values is enough to print both lines, so this source also prints the
  // other one as 0,000.
  recooled.set_f32("RecoolingOperationFactor", 0.5f);
  EquipmentRecord& external = Next(1);
  external.set_i16("ColdSourceType", 12);
  // Any value but 0 means an external heat source, hence 2 and not 1.
  external.set_i16("ExternalHeatForAbsorption", 2);
  external.set_text("ExternalHeatSourceName", "  Kotelna  ");
  const auto lines = Write();
  const auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
  // The six sources have types 10, 9, 11, 12, 10 and 12. Absorption covers the 9 and both 12s,
  // which makes 3; only the 11 is a compressor; the two 10s are free cooling.
  EXPECT_EQ(count(row + "Typ zdroje chladu: \\tab absorpční zdroj chladu"), 3);
  EXPECT_EQ(count(row + "Typ zdroje chladu: \\tab kompresorový zdroj chladu"), 1);
  EXPECT_EQ(count(row + "Typ zdroje chladu: \\tab adiabatické nebo volné chlazení (free-cooling)"), 2);
  // The three absorption sources and the compressor print the seasonal factor; free cooling does
  // not.
  EXPECT_EQ(count(row + "Sezónní chladící faktor: \\tab 0,0"), 4);
  // Every source but the first has condenser lines, and none sets this factor, so the zero row
  // appears 5 times.
  EXPECT_EQ(count(row + "Spec. souč. příkonu chlazení kondenzátoru: \\tab 0,000 kW/kW"), 5);
  EXPECT_EQ(count(row + "Stř. souč. provozu zpětného chlazení: \\tab 0,500"), 1);
  // The absorption source with external heat prints its name instead, which leaves 2 of the 3.
  EXPECT_EQ(count(row + "Teplo pro absorpční chlazení dodává: \\tab zdroj integrovaný do zdroje chladu"), 2);
  EXPECT_TRUE(Has(lines, row + "Označení externího zdroj tepla: \\tab Kotelna"));
  const auto first = std::find(lines.begin(), lines.end(), row + "Typ technického zařízení: \\tab zdroj chladu");
  // The first source created is the free-cooling one without condenser values, and its kind line
  // is the first match. The checks read up to first[9], so the distance to the end is asserted
  // before any indexing.
  ASSERT_GE(lines.end() - first, 11);
  EXPECT_EQ(first[1], gap);
  EXPECT_EQ(first[2], row + "Typ zdroje chladu: \\tab adiabatické nebo volné chlazení (free-cooling)");
  EXPECT_EQ(first[3], gap);
  // The carrier follows the gap directly, which shows that no second gap was written for the
  // missing condenser lines. Its three rows fill indexes 4 to 6.
  EXPECT_TRUE(first[4].starts_with(row + "Energonositel:"));
  EXPECT_EQ(first[7], gap);
  EXPECT_EQ(first[8], row + "Označení zařízení podle systému ENEX: \\tab ");
  EXPECT_EQ(first[9], row + "Jmenovitý chladící výkon: \\tab 12,5 kW");
}

// The humidity device by its purpose (any purpose but 0 dehumidifies, any principle but 1 is
// adsorption), both nominal inputs either way; the air-transport device by its type (heat recovery only
// below type 4), its monthly flag (rounded: 2.0 and 0.5 are no monthly values) and the way its control
// weighting factor was set (a preset outside the table writes no preset line). Neither has an ENEX line.
TEST_F(EquipmentTest, TheHumidityAndAirTransportBlocksLineByLine) {
  const std::string row(kRow);
  const std::string g10 = "\\par \\plain\\f5\\fs10\\ql\\ulnone \\tab ";
  const std::string g6 = "\\par \\plain\\f5\\fs6\\ql\\ulnone \\tab ";
  const std::string g2 = "\\par \\plain\\f5\\fs2\\ql\\ulnone \\tab ";
  const std::string tabs = "\\pard\\tx0\\tx300\\tx4200";
  EquipmentRecord& humidifier = Next(2);
  humidifier.set_f32("HumidifierEfficiency", 95.0f);
  humidifier.set_f32("MoistureRecoveryEfficiency", 60.0f);
  humidifier.set_f32("HumidityRatedElectricInput", 1.5f);
  humidifier.set_f32("HumidityRatedHeatInput", 2.0f);
  EquipmentRecord& dryer = Next(2);
  dryer.set_i16("HumidityPurpose", 5);
  dryer.set_i16("CondensingDehumidification", 2);
  dryer.set_f32("DehumidifierEfficiency", 80.0f);
  dryer.set_i16("HumidityCarrier", 13);
  dryer.set_text("HumidityCarrierName", " Pára ");
  EquipmentRecord& unit = Next(3);
  // A negative type lies below 4, so the heat recovery row is printed, with the text that type 3
  // would also get.
  unit.set_i16("AirDeviceType", -1);
  unit.set_f32("HeatRecoveryEfficiency", 75.0f);
  unit.set_f32("MonthlyFanPowerGiven", 2.0f);
  // Printed without decimals, 1234.6 becomes 1235.
  unit.set_f32("SpecificFanPower", 1234.6f);
  unit.set_i16("ControlFactorMethod", 1);
  unit.set_f32("ConstantControlFactor", 0.85f);
  unit.set_i16("FanCarrier", 5);
  EquipmentRecord& fans = Next(3);
  fans.set_i16("AirDeviceType", 7);
  // Type 7 has no heat recovery row, so this 75 % must not appear in its block.
  fans.set_f32("HeatRecoveryEfficiency", 75.0f);
  fans.set_f32("MonthlyFanPowerGiven", 0.5f);
  // 6 is the first code past the six presets.
  fans.set_i16("FanControlSystem", 6);
  // Only the first and the last stored factor are set. Finding them under 20% and 90% shows that
  // index 0 and index 7 land in the right columns.
  fans.set_f32("ControlFactorCurve", 0.5f, 0);
  fans.set_f32("ControlFactorCurve", 0.95f, 7);
  EquipmentRecord& exhaust = Next(3);
  // 5 is the last preset in the table, the counterpart to the 6 above. The type is left at 0, the
  // exhaust fan.
  exhaust.set_i16("FanControlSystem", 5);
  const auto lines = Write();
  const std::vector<std::string> carrier = {row + "Energonositel: \\tab zemní plyn",
                                            row + "Faktor primární energie z neobn. zdrojů: \\tab 0,0 kWh/kWh",
                                            row + "Faktor emisí CO2: \\tab 0,000 kg/kWh"};
  // Takes the first list by value, appends the second and returns the result, so the shared
  // carrier rows can be set into a longer expected block.
  const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  EXPECT_EQ(Block(lines, 0), with(with({g10, tabs, row + "Typ technického zařízení: \\tab zařízení pro úpravu vlhkosti vzduchu", g6,
                                        row + "Účel zařízení pro úpravu vlhkosti: \\tab zvlhčování vzduchu", g6,
                                        row + "Průměrná účinnost zdroje zvlhčování: \\tab 95,0 %",
                                        row + "Prům. účinnost zpětného získávání vlhkosti: \\tab 60,0 %", g6},
                                       carrier),
                                  {g6, row + "Jmenovitý elektrický příkon: \\tab 1,5 kW",
                                   row + "Jmenovitý tepelný příkon: \\tab 2,0 kW", g10}));
  const std::vector<std::string> dry = Block(lines, 1);
  // The exact length shows that no ENEX row slipped in. The carrier takes indexes 9 to 11 and a
  // gap 12, so the electric input is at 13 and the heat input at 14.
  ASSERT_EQ(dry.size(), 16u);
  EXPECT_EQ(dry[4], row + "Účel zařízení pro úpravu vlhkosti: \\tab odvlhčování vzduchu");
  EXPECT_EQ(dry[6], row + "Princip odvlhčování: \\tab adsorpční");
  EXPECT_EQ(dry[7], row + "Průměrná účinnost zdroje odvlhčování: \\tab 80,0 %");
  EXPECT_EQ(dry[9], row + "Energonositel: \\tab Pára");
  EXPECT_EQ(dry[13], row + "Jmenovitý elektrický příkon: \\tab 0,0 kW");

  const std::string kind = row + "Typ technického zařízení: \\tab zařízení pro dopravu vzduchu";
  // With control method 1 the constant factor stands alone: neither the table nor a preset line
  // follows.
  EXPECT_EQ(Block(lines, 2),
            (std::vector<std::string>{g10, tabs, kind, g6,
                                      row + "Typ zařízení pro dopravu vzduchu: \\tab přívodně odvodní VZT jednotka se 2 ventilátory",
                                      row + "Sezónní účinnost zpětného získávání tepla: \\tab 75,0 %", g6,
                                      row + "Jmenovitý měrný příkon zařízení: \\tab 1235 Ws/m3", g6,
                                      row + "Způsob určení váh. činitele regulace: \\tab přímé zadání",
                                      row + "Prům. konst. váhový činitel regulace: \\tab 0,85", g6,
                                      row + "Energonositel: \\tab elektřina ze sítě", carrier[1], carrier[2], g10}));
  // The table sets its own tab stops, and the block's stops are expected again straight after it.
  // The next line is the gap before the carrier, because preset 6 prints nothing.
  EXPECT_EQ(Block(lines, 3),
            with({g10, tabs, kind, g6,
                  row + "Typ zařízení pro dopravu vzduchu: \\tab 2 ventilátory pro dodávku tepla/chladu vzduchem", g6,
                  row + "Jmenovitý měrný příkon zařízení: \\tab 0 Ws/m3", g6,
                  row + "Způsob určení váh. činitele regulace: \\tab výpočet", g2,
                  "\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab \\b Závislost váhového činitele regulace ventilátorů na "
                  "procentním podílu z jmenovitého průtoku:",
                  "\\pard\\tx0\\tx300\\tx1150\\tx1960\\tx2770\\tx3580\\tx4390\\tx5200\\tx6010\\tx6820\\tx7630", g2,
                  row + "Podíl: \\tab 20% \\tab 30% \\tab 40% \\tab 50% \\tab 60% \\tab 70% \\tab 80% \\tab 90% \\tab 100%",
                  row + "VHČ: \\tab 0,50 \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab 0,95 \\tab 1,00", g2,
                  tabs, g6},
                 with(carrier, {g10})));
  const std::vector<std::string> exhaust_fan = Block(lines, 4);
  ASSERT_GE(exhaust_fan.size(), 6u);
  EXPECT_EQ(exhaust_fan[4], row + "Typ zařízení pro dopravu vzduchu: \\tab 1 ventilátor pro podtlakové větrání");
  EXPECT_EQ(exhaust_fan[5], row + "Sezónní účinnost zpětného získávání tepla: \\tab 0,0 %");
  EXPECT_TRUE(Has(exhaust_fan, row + "Závislost váh. činitele byla nastavena: \\tab jako standard pro systém s regulací škrcením"));
}

TEST_F(EquipmentTest, TheLowestAndHighestMonthOfTheFanPower) {
  struct Case {
    std::vector<float> months;
    const char* lowest;
    const char* highest;
  };
  // In the first case 30 stands in February and March and 80 in July and August, and the earlier
  // month of each pair must win. With twelve zeros no value exceeds the start of 0, so the highest
  // month follows the lowest. The last case puts the lowest value in December, so the loop has to
  // reach the twelfth month.
  const Case cases[] = {
      {{40, 30, 30, 50, 60, 70, 80, 80, 45, 35, 31, 79}, "30 Ws/m3 (Únor)", "80 Ws/m3 (Červenec)"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "0 Ws/m3 (Leden)", "0 Ws/m3 (Leden)"},
      {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1}, "1 Ws/m3 (Prosinec)", "9 Ws/m3 (Leden)"},
  };
  for (const Case& c : cases) {
    EquipmentRecord& fan = Next(3);
    // 1.4 rounds to 1, so the monthly way is taken.
    fan.set_f32("MonthlyFanPowerGiven", 1.4f);
    for (std::size_t m = 0; m < 12; ++m) fan.set_f32("MonthlySpecificFanPower", c.months[m], m);
  }
  const auto lines = Write();
  // All three fans are in one file and the whole output is searched. The expected texts under each
  // label differ between the cases, so a hit cannot come from another fan.
  for (const Case& c : cases) {
    EXPECT_TRUE(Has(lines, std::string(kRow) + "Nejnižší měsíční měrný příkon zařízení: \\tab " + c.lowest)) << c.lowest;
    EXPECT_TRUE(Has(lines, std::string(kRow) + "Nejvyšší měsíční měrný příkon zařízení: \\tab " + c.highest)) << c.highest;
  }
  // No curve was set, so eight zeros are printed, followed by the 1,00 that is not read from the
  // record.
  EXPECT_TRUE(HasPart(lines, "VHČ: \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab 1,00"));
}

TEST_F(EquipmentTest, TheGeneratorsCarrierCodeIsAReal) {
  struct Case {
    float code;
    const char* carrier;
  };
  // 13.0 is the one value that selects the own name. 13.2 rounds to 13 and gets the table's
  // general text for that code, and 12.5 lies halfway and goes to the even 12, not up to 13.
  const Case cases[] = {{13.0f, "Vlastní nosič"}, {13.2f, "obecný energonositel (individuální zadání)"},
                        {12.5f, "odpadní teplo z technologie"}};
  for (const Case& c : cases) {
    EquipmentRecord& g = Next(4);
    g.set_f32("GeneratorCarrier", c.code);
    // All three generators carry an own name, so the last two cases also show that it is ignored
    // when the code is not exactly 13.
    g.set_text("GeneratorCarrierName", "  Vlastní nosič ");
  }
  const auto lines = Write();
  for (const Case& c : cases) EXPECT_TRUE(Has(lines, std::string(kRow) + "Energonositel: \\tab " + c.carrier)) << c.code;
}

}  // namespace
}  // namespace protocols
