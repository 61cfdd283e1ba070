// The window-types and curtain-wall-types protocols: which references count as a use, which types are
// listed, and the lines that depend on the type's codes; the infill count of a curtain-wall section.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/records/curtain_wall_type_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_link_record.h"
#include "main/protocols/input/curtain_wall_types_protocol.h"
#include "main/protocols/input/protocols_test_support.h"
#include "main/protocols/input/window_types_protocol.h"

namespace protocols {
namespace {

using namespace common::records;

constexpr const char* kRow = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";

class WindowTypesTest : public testing::ProtocolTest {
 protected:
  WindowTypeRecord& Type(const std::string& name, float uw = 1.2f) {
    WindowTypeRecord& w = task.add<WindowTypeRecordLayout>();
    w.set_text("TypeName", name);
    w.set_f32("Uw", uw);
    return w;
  }
};

TEST_F(WindowTypesTest, UsesThroughOpeningsUnheatedSpacesAndZoneInterfaces) {
  Type("Okno A");  // an opening names it
  Type("Okno B");  // an unheated space's construction behind the window mark
  Type("Okno C");  // the same entry without the mark: a composition of that name
  Type("Okno D");  // in an unheated space's opening list behind the curtain-wall mark
  Type("Okno E", 0.0f);  // used, but without Uw: not listed
  task.add_to_zone<TransparentRecordLayout>(1).set_text("WindowTypeName", "okno a");
  task.add_to_zone<TransparentRecordLayout>(1).set_text("WindowTypeName", "Okno E");
  UnheatedSpaceRecord& space = task.add_to_zone<UnheatedSpaceRecordLayout>(1);
  space.set_text("ApproxTypeName", "\u00A8 Okno B");
  space.set_text("GlazedName_i", "\u00B0 Okno D", 0);
  UnheatedSpaceRecord& other = task.add_to_zone<UnheatedSpaceRecordLayout>(2);
  other.set_text("ApproxTypeName", "Okno C");
  task.write();
  ASSERT_EQ(WriteWindowTypesProtocol(Run()), ProtocolOutcome::Written);
  const auto lines = Lines("_Okna.out");
  EXPECT_TRUE(HasPart(lines, "\\plain\\f5\\fs22\\b\\ql\\ulnone Okno A"));
  EXPECT_TRUE(HasPart(lines, "\\plain\\f5\\fs22\\b\\ql\\ulnone Okno B"));
  for (const char* absent : {"Okno C", "Okno D", "Okno E"}) EXPECT_FALSE(HasPart(lines, absent)) << absent;
  const auto types = *read_records<WindowTypeRecordLayout>(task.base().string() + "DT7");
  std::vector<float> used;
  for (const auto& t : types) used.push_back(t.f32("Used"));
  EXPECT_EQ(used, (std::vector<float>{1, 1, 0, 0, 1}));
}

TEST_F(WindowTypesTest, TheStandardCalculationWithTwoGlazingsAndItsStandardSize) {
  WindowTypeRecord& w = Type("Okno", 1.1f);
  w.set_i16("HasSecondGlazing", 1);
  w.set_f32("SecondIsPanel", 0.5f);  // only exactly 1 means a panel
  w.set_f32("Ag", 1.256f);
  w.set_f32("Ug", 0.5f);
  w.set_i16("StandardSizeKind", 2);
  w.set_f32("UwStandard", 1.0f);
  task.add_to_zone<TransparentRecordLayout>(1).set_text("WindowTypeName", "Okno");
  task.write();
  ASSERT_EQ(WriteWindowTypesProtocol(Run()), ProtocolOutcome::Written);
  const auto lines = Lines("_Okna.out");
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Typ 2. zasklení: \\tab průsvitné zasklení"));
  EXPECT_TRUE(Has(lines, std::string(kRow) +
                             "Plocha a součinitel prostupu tepla 1. zasklení: \\tab 1,256 m2 / 0,5 W/(m2K)"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "otvoru s 1 křídlem pro standardní rozměry"));
  EXPECT_TRUE(HasPart(lines, "1100 x 2200 mm"));
}

// The lines of the type block after its tab stops, up to and including its closing "\par".
std::vector<std::string> WindowBlockLines(const std::vector<std::string>& lines, const std::string& name) {
  auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.ends_with("\\plain\\f5\\fs22\\b\\ql\\ulnone " + name);
  });
  at = std::find(at, lines.end(), "\\pard\\tx0\\tx300\\tx700\\tx4500\\tx6000");
  if (at == lines.end()) return {};
  const auto end = std::find(at, lines.end(), "\\par");
  return {at + 1, end == lines.end() ? end : end + 1};
}

TEST_F(WindowTypesTest, TheLinesOfEachWayOfObtainingUw) {
  const std::string row = kRow, bold = "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab ";
  const std::string s10 = "\\par \\plain\\f5\\fs10\\ql\\ulnone", next = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\tab\\tab ";
  struct Case {
    const char* name;
    int16_t mode, declared, kind;
    std::vector<std::string> block;
  };
  const Case cases[] = {
      {"Okno P", 1, 0, 0,
       {row + "Šířka x výška: \\tab 1,5 x 2,0 m", row + "Typ výpočtu: \\tab přímé zadání součinitele prostupu tepla",
        next + "pro konkrétní rozměry okna", s10, bold + "Součinitel prostupu tepla Uw: \\tab 1,26 W/(m2K)"}},
      {"Okno O", 2, 0, 0,
       {row + "Šířka x výška: \\tab nespecifikovány", row + "Typ výpočtu: \\tab přímé zadání součinitele prostupu tepla",
        next + "pro obecné rozměry okna", s10, bold + "Součinitel prostupu tepla Uw: \\tab 1,26 W/(m2K)"}},
      {"Okno D", 0, 1, 3,
       {row + "Šířka x výška: \\tab 1,5 x 2,0 m", row + "Typ výpočtu: \\tab přepočet z deklarované hodnoty",
        row + "Plocha a součinitel prostupu tepla zasklení: \\tab 1,20 m2 / 0,6 W/(m2K)",
        row + "Výrobcem deklarovaný součinitel prostupu tepla: \\tab 0,80 W/(m2K)", s10,
        bold + "Součinitel prostupu tepla Uw: \\tab 1,26 W/(m2K)", s10,
        row + "Odpovídající součinitel prostupu tepla výplně", row + "otvoru se 2 křídly pro standardní rozměry",
        row + "2400 x 2500 mm ... Uw,st: \\tab 0,85 W/(m2K)"}},
      // Two glazing-frame junctions; a standard size outside 0..3 keeps only the one-casement label.
      {"Okno S", 0, 0, 7,
       {row + "Šířka x výška: \\tab 1,5 x 2,0 m", row + "Typ výpočtu: \\tab standardní podle EN ISO 10077",
        row + "Plocha a součinitel prostupu tepla zasklení: \\tab 0,70 m2 / 1,1 W/(m2K)",
        row + "Plocha a součinitel prostupu tepla rámu: \\tab 0,30 m2 / 1,3 W/(m2K)",
        row + "Délka a lin.činitel v 1. styku zasklení a rámu: \\tab 3,20 m / 0,04 W/(m.K)",
        row + "Délka a lin.činitel v 2. styku zasklení a rámu: \\tab 1,00 m / 0,06 W/(m.K)", s10,
        bold + "Součinitel prostupu tepla Uw: \\tab 1,26 W/(m2K)", s10,
        row + "Odpovídající součinitel prostupu tepla výplně", row + "otvoru s 1 křídlem pro standardní rozměry"}},
      {"Okno X", 5, 0, 0, {}},  // an unknown calculation type: only the g line
  };
  for (const Case& c : cases) {
    WindowTypeRecord& w = Type(c.name, 1.256f);
    w.set_i16("UInputMode", c.mode);
    w.set_i16("StandardSizeMethod", c.declared);
    w.set_i16("StandardSizeKind", c.kind);
    w.set_f32("Width", 1.5f);
    w.set_f32("Height", 2.0f);
    w.set_f32("ConversionAg", 1.2f);
    w.set_f32("ConversionUg", 0.6f);
    w.set_f32("MakerUw", 0.8f);
    w.set_f32("UwStandard", 0.85f);
    w.set_f32("Ag", 0.7f);
    w.set_f32("Ug", 1.1f);
    w.set_f32("Af", 0.3f);
    w.set_f32("Uf", 1.3f);
    w.set_i16("VariablePsiG", 1);
    w.set_f32("Lg", 3.2f);
    w.set_f32("PsiG", 0.04f);
    w.set_f32("Lg2", 1.0f);
    w.set_f32("PsiG2", 0.06f);
    w.set_f32("SolarTransmittance", 0.5f);
    task.add_to_zone<TransparentRecordLayout>(1).set_text("WindowTypeName", c.name);
  }
  task.write();
  ASSERT_EQ(WriteWindowTypesProtocol(Run()), ProtocolOutcome::Written);
  const auto lines = Lines("_Okna.out");
  for (const Case& c : cases) {
    std::vector<std::string> expected = c.block;
    for (const std::string& tail : {s10, row + "Propustnost slunečního záření zasklení g: \\tab 0,50", std::string("\\par")})
      expected.push_back(tail);
    EXPECT_EQ(WindowBlockLines(lines, c.name), expected) << c.name;
  }
}

TEST(CurtainWallInfillsTest, CellsInUseByTheMullionAndTransomCodes) {
  struct Case {
    int16_t mullions, transoms;
    std::vector<int16_t> kinds;  // cells 0..8
    InfillCounts expected;
  };
  const Case cases[] = {
      {0, 0, {2, 1, 2, 2, 2, 2, 2, 2, 2}, {1, 0, 0}},          // cell 1 only
      {2, 0, {9, 0, 9, 9, 2, 9, 9, 1, 9}, {1, 1, 1}},          // cells 1, 4, 7
      {1, 2, {0, 0, 1, 2, 2, 3, 1, 1, 1}, {1, 2, 2}},          // cells 0..5; kind 3 counts nowhere
      {3, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}},          // a code outside 0..2
  };
  for (const Case& c : cases) {
    CurtainWallTypeRecord r;
    r.set_i16("MullionCountIndex", c.mullions);
    r.set_i16("TransomCountIndex", c.transoms);
    for (std::size_t i = 0; i < 9; ++i) r.set_i16("FieldKind", c.kinds[i], i);
    const InfillCounts n = CountCurtainWallInfills(r);
    EXPECT_EQ(n.panels, c.expected.panels) << c.mullions << c.transoms;
    EXPECT_EQ(n.fixed_glazings, c.expected.fixed_glazings) << c.mullions << c.transoms;
    EXPECT_EQ(n.openable_glazings, c.expected.openable_glazings) << c.mullions << c.transoms;
  }
}

class CurtainWallTypesTest : public testing::ProtocolTest {};

TEST_F(CurtainWallTypesTest, ATypeUsedBehindTheCurtainWallMarkOfAZoneInterfaceIsListed) {
  for (const char* name : {"LOP 1", "LOP 2"}) {
    CurtainWallTypeRecord& c = task.add<CurtainWallTypeRecordLayout>();
    c.set_text("TypeName", name);
    c.set_f32("USection", 0.9f);
    c.set_f32("AreaTransparent", 2.0f);
    c.set_f32("UTransparent", 0.7f);
  }
  ZoneLinkRecord& link = task.add<ZoneLinkRecordLayout>();
  link.set_text("ConstructionName", "\u00B0 lop 1", 0);
  link.set_text("ConstructionName", "LOP 2", 1);  // a composition's name, not this type
  task.write();
  ASSERT_EQ(WriteCurtainWallTypesProtocol(Run()), ProtocolOutcome::Written);
  const auto lines = Lines("_LOP.out");
  EXPECT_TRUE(HasPart(lines, "Název LOP: \\tab \\plain\\f5\\fs22\\b\\ql\\ulnone LOP 1"));
  EXPECT_FALSE(HasPart(lines, "LOP 2"));
  // No section width: the height is 0; two mullions and transoms with fixed glazing by default.
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Rozměr charakteristického výseku LOP: \\tab 0,0 x 0,0 m (š x v)"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Počet neotvíravých prosklených výplní: \\tab 1"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Součinitel prostupu tepla průsvitné části LOP: \\tab 0,70 W/(m2K)"));
  EXPECT_FALSE(HasPart(lines, "neprůsvitné části"));
}

}  // namespace
}  // namespace protocols
