// The constructions protocol: R and U per EN ISO 6946 with the correction and the ground rule, the
// direct-U block, the marks, the internal calculation table, and the scan that marks the compositions
// in use (names compared trimmed and upper-cased, Czech letters too; per-zone files in any case).
#include <gtest/gtest.h>

#include "common/records/composition_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_link_record.h"
#include "main/protocols/input/constructions_protocol.h"
#include "main/protocols/input/construction_type_names.h"
#include "main/protocols/input/protocols_test_support.h"
#include "platform/rtf/rtf_reader.h"

namespace protocols {
namespace {

namespace fs = std::filesystem;
using namespace common::records;

constexpr const char* kOut = "_Konstrukce.out";
constexpr const char* kRow = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";

class ConstructionsTest : public testing::ProtocolTest {
 protected:
  CompositionRecord& Composition(const std::string& name, std::initializer_list<std::pair<float, float>> layers) {
    CompositionRecord& c = task.add<CompositionRecordLayout>(new_composition_record());
    c.set_text("Nazev", name);
    std::size_t p = 0;
    for (auto [d, lambda] : layers) {
      c.set_i16("Pouzit", 1, p);
      c.set_text("NazevVrstvy", "Vrstva " + std::to_string(p + 1), p);
      c.set_f32("D", d, p);
      c.set_f32("La", lambda, p);
      ++p;
    }
    c.set_f32("Rsi", 0.13f);
    c.set_f32("Rse", 0.04f);
    task.add_to_zone<OpaqueRecordLayout>(1).set_text("TypeName", name);
    return c;
  }
  std::vector<std::string> Write() {
    task.write();
    EXPECT_EQ(WriteConstructionsProtocol(Run()), ProtocolOutcome::Written);
    return Lines(kOut);
  }
  static std::string R(const char* value) { return std::string(kRow) + "Tepelný odpor konstrukce R: \\tab " + value + " m2K/W"; }
  static std::string U(const char* value) {
    return std::string(kRow) + "Součinitel prostupu tepla konstrukce U: \\tab\\b " + value + " W/(m2.K)";
  }
};

TEST_F(ConstructionsTest, RAndUWithTheCorrection) {
  Composition("Stěna", {{0.3f, 0.04f}}).set_f32("DeltaU", 0.02f);
  const auto lines = Write();
  EXPECT_TRUE(Has(lines, U("0,150")));
  EXPECT_TRUE(Has(lines, R("6,480")));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Korekce součinitele prostupu dU: \\tab 0,020 W/(m2K)"));
}

// A catalogue name with a comma is printed whole; a unit the task file keeps as "m3" prints as such.
TEST_F(ConstructionsTest, LayerNamesWithACommaArePrintedWhole) {
  CompositionRecord& c = Composition("Stěna", {{0.1f, 0.039f}, {0.2f, 1.0f}});
  c.set_text("NazevVrstvy", "EPS 70 F (fasádní, bílý)", 0);
  c.set_text("NazevVrstvy", "Beton 2100 kg/m³", 1);
  const auto lines = Write();
  EXPECT_TRUE(HasPart(lines, "EPS 70 F (fasádní, bílý)"));
  EXPECT_TRUE(HasPart(lines, "Beton 2100 kg/m3"));
  EXPECT_FALSE(HasPart(lines, "kg/m?"));
}

// Braces and backslashes in the names the user typed are escaped: the protocol reads back with the
// names as typed and nothing after them lost.
TEST_F(ConstructionsTest, NamesWithBracesAndBackslashesAreEscaped) {
  CompositionRecord& c = Composition("Stěna {A}\\B", {{0.1f, 0.039f}, {0.2f, 1.0f}});
  c.set_text("NazevVrstvy", "EPS {bílý}", 0);
  c.set_text("NazevVrstvy", std::string("Omítka \\") + std::string(40, 'x') + "}", 1);
  const auto lines = Write();
  EXPECT_TRUE(HasPart(lines, "Stěna \\{A\\}\\\\B"));
  const auto read = platform::rtf::read_rtf(testing::ReadBytes(Output(kOut)));
  ASSERT_TRUE(read.document);
  const std::string text = platform::rtf::plain_text(*read.document);
  for (const std::string name : {"Stěna {A}\\B", "EPS {bílý}", "Omítka \\xxx", "Protokol byl vytvořen programem"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST_F(ConstructionsTest, ACorrectionThatLeavesNoUPrintsDashesAndTheLayerSum) {
  Composition("Stěna", {{0.3f, 0.04f}}).set_f32("DeltaU", -1.0f);
  const auto lines = Write();
  EXPECT_TRUE(Has(lines, U("---")));
  EXPECT_TRUE(Has(lines, R("7,500")));
}

TEST_F(ConstructionsTest, AGroundLayerOverOnePointNineMetresIsLeftOut) {
  struct Case {
    float ground;
    const char* r;
    bool dagger;
  };
  for (const Case& c : {Case{2.0f, "2,500", true}, Case{1.9f, "3,450", false}}) {
    task = testsupport::TaskBuilder(dir.path(), "Dum");
    CompositionRecord& floor = Composition("Podlaha", {{0.1f, 0.04f}, {c.ground, 2.0f}});
    floor.set_text("KodTypu", "FloorGro22");
    floor.set_i16("VyjmutaVrstva", 1);
    const auto lines = Write();
    EXPECT_TRUE(Has(lines, R(c.r))) << c.ground;
    EXPECT_EQ(HasPart(lines, "\\cf6 \\tab 2 \u2020 \\tab Vrstva 2"), c.dagger) << c.ground;
    EXPECT_EQ(HasPart(lines, "vrstva se neuvažuje při výpočtu"), c.dagger) << c.ground;
    EXPECT_TRUE(HasPart(lines, "podlaha vytápěného prostoru přilehlá k zemině")) << c.ground;
  }
}

TEST_F(ConstructionsTest, ACompositionWithoutACountedLayerGetsNoBlockButDirectUAlwaysDoes) {
  Composition("Bez vrstev", {{0.3f, 0.0f}});
  CompositionRecord& direct = Composition("Přímé U", {});
  direct.set_i16("ZadaniU", 1);
  direct.set_f32("Uprimo", 0.25f);
  direct.set_i16("CharakterKce", 3);
  direct.set_i16("Usporadani", 9);  // not a code of the page: no line
  const auto lines = Write();
  EXPECT_FALSE(HasPart(lines, "Bez vrstev"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "součinitele prostupu tepla U: \\tab\\b 0,250 W/(m2.K)"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Charakter konstrukce: \\tab těžká"));
  EXPECT_FALSE(HasPart(lines, "Uspořádání vrstev"));
  EXPECT_FALSE(HasPart(lines, "Okrajové podmínky"));
}

// The U a zone's construction stores is told apart from the composition's own U by their texts in
// the protocol: both round as every page shows them (seven digits first, halfway up).
struct StoredUCase {
  float own, stored;
  const char* used;  // the U printed as the one the calculation takes, or nullptr when none is
};
class StoredUTest : public ConstructionsTest, public ::testing::WithParamInterface<StoredUCase> {};

TEST_P(StoredUTest, IsComparedAndPrintedAsItIsShown) {
  const StoredUCase& c = GetParam();
  CompositionRecord& direct = Composition("Přímé U", {});
  direct.set_i16("ZadaniU", 1);
  direct.set_f32("Uprimo", c.own);
  OpaqueRecord& stored = task.add_to_zone<OpaqueRecordLayout>(1);
  stored.set_text("TypeName", "Přímé U");
  stored.set_f32("UValue", c.stored);
  const auto lines = Write();
  const std::string used = std::string(kRow) + "Součinitel prostupu tepla použitý ve výpočtu: \\tab\\b ";
  if (c.used == nullptr) EXPECT_FALSE(HasPart(lines, used));
  else EXPECT_TRUE(Has(lines, used + c.used + " W/(m2.K)"));
}

INSTANTIATE_TEST_SUITE_P(HalfwayThousandths, StoredUTest,
                         ::testing::Values(StoredUCase{0.1255f, 0.1255f, nullptr},  // the same U
                                           StoredUCase{0.1255f, 0.126f, nullptr},   // 0,126 beside 0,126
                                           StoredUCase{0.2f, 0.1255f, "0,126"},
                                           StoredUCase{0.2f, 1.0005f, "1,001"}));

TEST_F(ConstructionsTest, InternalCalculationsOfALayer) {
  CompositionRecord& c = Composition("Fasáda", {{0.2f, 0.045f}, {0.02f, 10.0f}});
  c.set_text("NazevVrstvy", "Tepelná izolace kotvená celokovovými kotvami z oceli", 0);
  c.set_i16("VypL_Volby", -1, at_layer(0, 0));
  c.set_i16("VypL_Volby", 3, at_layer(0, 1));    // point bridges
  c.set_i16("VypL_Volby", 0, at_layer(0, 2));    // anchors of a system type
  c.set_i16("VypL_Volby2", 1, at_layer(0, 2));   // all-metal of steel
  c.set_f32("VypL_Hodnoty", 0.04f, at_layer(0, 13));  // insulation conductivity
  c.set_f32("VypL_Hodnoty", 12.0f, at_layer(0, 10));  // wall conductivity above 10
  const auto lines = Write();
  const std::string value = "\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab\\tab\\tab\\tab\\cf6 ";
  EXPECT_TRUE(Has(lines, std::string(kRow) + "1 \\tab Tepelná izolace kotvená celokovovými kotvami z oceli"));
  EXPECT_TRUE(Has(lines, "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\tab\\tab\\cf0 vliv celokovových kotev typu Spidi"));
  EXPECT_TRUE(Has(lines, value + "Tep. vodivost tep. izolace: 0,040 W/(m.K)"));
  EXPECT_TRUE(Has(lines, value + "Tep. vodivost nosné stěny: 12,0 W/(m.K)"));
  EXPECT_TRUE(Has(lines, value + "Izolační podložka: není použita"));
  EXPECT_TRUE(Has(lines, value + "Typ bodové kotvy: celokovová z oceli"));
  EXPECT_TRUE(Has(lines, "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\cf0 2 \\tab Vrstva 2 \\tab\\tab ---"));
  // The layer table cuts the name to 30 characters and marks the computed lambda.
  EXPECT_TRUE(HasPart(lines, "\\tab 1 \\tab Tepelná izolace kotvená celoko \\tab 0,2000 \\tab 0,0450* \\tab "));
  EXPECT_TRUE(HasPart(lines, "ekvival. tep. vodivost s vlivem tepelných mostů"));
}

// Every other calculation of the page, one per layer: each value line must show the input of its own
// field, so the values differ from one another (a swapped field shows the wrong figure).
TEST_F(ConstructionsTest, EachInternalCalculationPrintsItsOwnInputs) {
  CompositionRecord& c = Composition("Sendvič", {{0.1f, 0.5f}, {0.1f, 0.5f}, {0.1f, 0.5f}, {0.1f, 0.5f},
                                                 {0.1f, 0.5f}, {0.1f, 0.5f}, {0.1f, 0.5f}});
  const auto method = [&](std::size_t p, int m, int kind_column = -1, int kind = 0) {
    c.set_i16("VypL_Volby", -1, at_layer(p, 0));
    c.set_i16("VypL_Volby", static_cast<int16_t>(m), at_layer(p, 1));
    if (kind_column >= 0) c.set_i16("VypL_Volby", static_cast<int16_t>(kind), at_layer(p, kind_column));
  };
  const auto hodnoty = [&](std::size_t p, std::size_t k, float v) { c.set_f32("VypL_Hodnoty", v, at_layer(p, k)); };
  const auto rozmery = [&](std::size_t p, std::size_t k, float v) { c.set_f32("VypL_Rozmery", v, at_layer(p, k)); };
  const auto vzduch = [&](std::size_t p, std::size_t k, float v) { c.set_f32("VypL_Vzduch", v, at_layer(p, k)); };
  method(0, 1);  // systematic bridges
  hodnoty(0, 0, 10.0f);
  hodnoty(0, 1, 10.5f);
  rozmery(0, 0, 0.05f);
  rozmery(0, 1, 0.6f);
  rozmery(0, 2, 0.04f);
  method(1, 2);  // metal profiles
  hodnoty(1, 2, 50.0f);
  hodnoty(1, 3, 1.0f);
  c.set_i16("VypL_Volby2", 5, at_layer(1, 0));
  c.set_i16("VypL_Volby2", 2, at_layer(1, 1));
  for (std::size_t k = 3; k <= 6; ++k) rozmery(1, k, 0.001f * static_cast<float>(k));
  method(2, 3, 2, 1);  // point fasteners given by chi
  c.set_i16("VypL_Volby2", 1, at_layer(2, 3));
  hodnoty(2, 14, 0.16f);
  hodnoty(2, 15, 0.036f);
  hodnoty(2, 19, 0.002f);
  hodnoty(2, 21, 6.0f);
  method(3, 3, 2, 2);  // ordinary point bridges
  hodnoty(3, 4, 58.0f);
  hodnoty(3, 5, 0.9f);
  vzduch(3, 10, 12.5f);
  vzduch(3, 11, 4.0f);
  method(4, 5);  // approximate surcharge
  vzduch(4, 8, 0.035f);
  vzduch(4, 9, 1.15f);
  method(5, 0, 3, 2);  // small cavity; a flow direction outside its codes leaves only that line out
  c.set_i16("VypL_Volby", 7, at_layer(5, 4));
  c.set_i16("VypL_Volby", 1, at_layer(5, 5));
  for (std::size_t k = 0; k <= 13; ++k) vzduch(5, k, static_cast<float>(k + 1));
  method(6, 3, 2, 0);  // an anchor with an interrupted bridge
  c.set_i16("VypL_Volby2", 2, at_layer(6, 2));
  hodnoty(6, 9, 0.5f);
  hodnoty(6, 12, 8.0f);

  const auto lines = Write();
  const std::string name = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\cf0 ";
  const std::string v = "\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab\\tab\\tab\\tab\\cf6 ";
  const std::vector<std::string> expected = {
      name + "1 \\tab Vrstva 1 \\tab vliv systematických tep. mostů dle EN ISO 6946",
      v + "Tep. vodivost zákl. materiálu: 10,00 W/(m.K)",
      v + "Tep. vodivost tep. mostů: 10,5 W/(m.K)",
      v + "Šířka tepelných mostů: 0,0400 m",
      v + "Tloušťka tepelných mostů: 0,0500 m",
      v + "Os. vzdálenost tep. mostů: 0,6000 m",
      name + "2 \\tab Vrstva 2 \\tab vliv kovových tep. mostů dle BRE Digest 465",
      v + "Tep. vodivost zákl. materiálu: 1,000 W/(m.K)",
      v + "Tep. vodivost kov. profilů: 50,0 W/(m.K)",
      v + "Typ profilů: CD a obdobné (SDK podhledy)",
      v + "Vzduch uvnitř profilů: ne",
      v + "Šířka kovových profilů: 0,0030 m",
      v + "Tloušťka (hloubka) profilů: 0,0050 m",
      v + "Tloušťka stěn profilů: 0,0060 m",
      v + "Osová vzdálenost profilů: 0,0040 m",
      name + "3 \\tab Vrstva 3 \\tab vliv bodových kotev dle EN ISO 6946",
      v + "Tep. vodivost tep. izolace: 0,036 W/(m.K)",
      v + "Tloušťka tepelné izolace: 0,1600 m",
      v + "Bod. činitel prostupu: 0,002 W/K",
      v + "Počet kotev v 1 m2: 6,0",
      name + "4 \\tab Vrstva 4 \\tab vliv běžných bodových tep. mostů",
      v + "Tep. vodivost zákl. materiálu: 0,900 W/(m.K)",
      v + "Tep. vodivost bod. mostu: 58,0 W/(m.K)",
      v + "Průřez. plocha bod. mostu: 12,5 mm2",
      v + "Počet bod. mostů v 1 m2: 4,0",
      name + "5 \\tab Vrstva 5 \\tab orientační přirážka na vliv tep. mostů",
      v + "Výchozí tepelná vodivost: 0,035 W/(m.K)",
      v + "Činitel tepelných mostů: 1,150",
      name + "6 \\tab Vrstva 6 \\tab malá vzduchová dutina dle EN ISO 6946",
      v + "Typ vzduchové vrstvy: slabě větraná",
      v + "Tloušťka vzduchové vrstvy: 1,0000 m",
      v + "Šířka vzduchové vrstvy: 8,0000 m",
      v + "Emisivity povrchů dutiny: 5,00 + 6,00",
      v + "Prům. teplota v dutině: 7,0 C",
      v + "Rozdíl teplot povrchů: 14,0 C",
      name + "7 \\tab Vrstva 7 \\tab vliv kotev s přeruš. tep. mostem typu Hilti Fox",
      v + "Tep. vodivost tep. izolace: 0,000 W/(m.K)",
      v + "Tloušťka tepelné izolace: 0,0000 m",
      v + "Tep. vodivost nosné stěny: 0,000 W/(m.K)",
      v + "Tloušťka nosné stěny: 0,0000 m",
      v + "Typ bodové kotvy: s přerušeným tep. mostem",
      v + "Počet kotev v 1 m2: 8,0"};
  const auto first = std::find(lines.begin(), lines.end(), expected.front());
  ASSERT_NE(first, lines.end());
  ASSERT_GE(static_cast<std::size_t>(lines.end() - first), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(*(first + static_cast<std::ptrdiff_t>(i)), expected[i]) << i;
}

TEST_F(ConstructionsTest, TheScanComparesNamesTrimmedAndUpperCasedAndSkipsTypeReferences) {
  Composition("Šikmá střecha", {{0.3f, 0.04f}});
  task.add_to_zone<OpaqueRecordLayout>(1).set_text("TypeName", "  šIKMÁ STŘECHA ");
  // Used only behind the window or curtain-wall mark of a zone interface, or as a basement wall of a
  // method other than 2: not a use of the composition.
  for (const char* name : {"Okno", "Lehký plášť", "Suterén"}) {
    CompositionRecord& c = task.add<CompositionRecordLayout>(new_composition_record());
    c.set_text("Nazev", name);
  }
  ZoneLinkRecord& link = task.add<ZoneLinkRecordLayout>();
  link.set_text("ConstructionName", "\u00A8 Okno", 0);
  link.set_text("ConstructionName", "\u00B0 Lehký plášť", 1);
  FloorRecord& floor = task.add_to_zone<FloorRecordLayout>(1);
  floor.set_i16("FloorType", 1);
  floor.set_text("WallCompositionName", "Suterén");
  task.write();
  std::vector<CompositionRecord> records = *read_records<CompositionRecordLayout>(task.base().string() + "DT6");
  records[0].set_i16("Pouzito", 0);
  MarkUsedCompositions(Run(), records);
  std::vector<int> marks;
  for (const auto& r : records) marks.push_back(r.i16("Pouzito"));
  EXPECT_EQ(marks, (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(ConstructionsTest, ZoneFilesAreFoundInAnyLetterCaseAndOtherFilesOfTheTaskAreSkipped) {
  Composition("Stěna", {{0.3f, 0.04f}});
  task.write();
  // The opaque constructions lie in "dum.s01"; a file "Dum.STN" of the right length names nothing.
  fs::rename(task.base().string() + "S01", dir.path() / "dum.s01");
  std::vector<CompositionRecord> records = *read_records<CompositionRecordLayout>(task.base().string() + "DT6");
  MarkUsedCompositions(Run(), records);
  EXPECT_EQ(records[0].i16("Pouzito"), 1);

  // A page's working copy beside the zone file is no zone file either.
  fs::rename(dir.path() / "dum.s01", dir.path() / "Dum.S01.tst");
  MarkUsedCompositions(Run(), records);
  EXPECT_EQ(records[0].i16("Pouzito"), 0);
  fs::rename(dir.path() / "Dum.S01.tst", dir.path() / "Dum.STN");
  MarkUsedCompositions(Run(), records);
  EXPECT_EQ(records[0].i16("Pouzito"), 0);
}

// A basement wall names its composition with method 2; a floor file under "PDF" and an unheated-space
// file under "ZIP" are not zone files, even when their length fits.
TEST_F(ConstructionsTest, ABasementWallCountsWithMethodTwoAndOtherFilesOfTheTaskAreNotRead) {
  for (const char* name : {"Suterén", "Strop"}) {
    CompositionRecord& c = task.add<CompositionRecordLayout>(new_composition_record());
    c.set_text("Nazev", name);
  }
  FloorRecord& basement = task.add_to_zone<FloorRecordLayout>(1);
  basement.set_i16("FloorType", 2);
  basement.set_text("WallCompositionName", "suterén ");
  task.add_to_zone<FloorRecordLayout>(2).set_text("CompositionName", "Strop");
  task.add_to_zone<UnheatedSpaceRecordLayout>(1).set_text("OpaqueName_e", "Strop", 3);
  task.write();
  const std::string base = task.base().string();
  fs::rename(base + "P02", base + "PDF");
  fs::rename(base + "Z01", base + "ZIP");
  std::vector<CompositionRecord> records = *read_records<CompositionRecordLayout>(base + "DT6");
  const auto marks = [&] {
    MarkUsedCompositions(Run(), records);
    return std::vector<int>{records[0].i16("Pouzito"), records[1].i16("Pouzito")};
  };
  EXPECT_EQ(marks(), (std::vector<int>{1, 0}));
  // Under its zone file's name the unheated space's construction counts.
  fs::rename(base + "ZIP", base + "Z01");
  EXPECT_EQ(marks(), (std::vector<int>{1, 1}));
}

TEST(TypeCodeTextTest, CodesOfBothEditions) {
  EXPECT_EQ(TypeCodeText("RoofSlop22"), "střecha strmá se sklonem nad 60°");
  EXPECT_EQ(TypeCodeText("RoofSlop11"), "střecha strmá se sklonem nad 45°");
  EXPECT_EQ(TypeCodeText("CoolCham22"), "obecný typ konstrukce (vlastní zadání)");
  EXPECT_EQ(TypeCodeText("CoolCham11"), "obalová konstrukce mrazírny či chladírny");
  EXPECT_EQ(TypeCodeText("wallexth11"), "obecný typ konstrukce (vlastní zadání)");
}

}  // namespace
}  // namespace protocols
