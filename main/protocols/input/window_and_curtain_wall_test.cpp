// The window-types and curtain-wall-types protocols: which references count as a use, which types are
// listed, and the lines that depend on the type's codes; the infill count of a curtain-wall section.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/records/curtain_wall_record.h"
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

// Spelled out here rather than taken from the writer's rtf constants, so a change to the writer's
// row format makes these tests fail. RTF counts \fs in half-points, so \fs18 is 9 pt.
constexpr const char* kRow = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";

class WindowTypesTest : public testing::ProtocolTest {
 protected:
  // The default Uw passes the writer's Uw > 0 condition. A test can set more fields through the
  // returned reference, but must do so before task.write() for them to reach the run.
  WindowTypeRecord& Type(const std::string& name, float uw = 1.2f) {
    WindowTypeRecord& w = task.add<WindowTypeRecordLayout>();
    w.set_text("TypeName", name);
    w.set_f32("Uw", uw);
    return w;
  }
};

// A reference in the wrong place or behind the wrong mark must count for nothing. Being used is
// checked apart from being listed: the text file shows the second, the type file read back at the
// end shows the first.
TEST_F(WindowTypesTest, UsesThroughOpeningsUnheatedSpacesAndZoneInterfaces) {
  Type("Okno A");  // an opening names it
  Type("Okno B");  // an unheated space's construction behind the window mark
  Type("Okno C");  // the same entry without the mark: a composition of that name
  Type("Okno D");  // in an unheated space's opening list behind the curtain-wall mark
  Type("Okno E", 0.0f);  // used, but without Uw: not listed
  // Lower case, while the type is "Okno A": the heading expected below appears only if names are
  // compared without regard to case.
  task.add_to_zone<TransparentRecordLayout>(1).set_text("WindowTypeName", "okno a");
  task.add_to_zone<TransparentRecordLayout>(1).set_text("WindowTypeName", "Okno E");
  UnheatedSpaceRecord& space = task.add_to_zone<UnheatedSpaceRecordLayout>(1);
  // U+00A8 marks the rest as a window type's name, so this counts for "Okno B". The next entry
  // carries U+00B0, the curtain-wall mark, so "Okno D" stays unused although a window type has
  // that name.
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
  // The run stores its marks in the type file, in the order of the Type calls: A, B and E get 1, C
  // and D get 0. "Okno E" has 1 because its Uw of 0 only keeps it out of the text.
  const auto types = *read_records<WindowTypeRecordLayout>(task.base().string() + "DT7");
  std::vector<float> used;
  for (const auto& t : types) used.push_back(t.f32("Used"));
  EXPECT_EQ(used, (std::vector<float>{1, 1, 0, 0, 1}));
}

TEST_F(WindowTypesTest, TheStandardCalculationWithTwoGlazingsAndItsStandardSize) {
  WindowTypeRecord& w = Type("Okno", 1.1f);
  w.set_i16("HasSecondGlazing", 1);
  w.set_f32("SecondIsPanel", 0.5f);  // only exactly 1 means a panel
  // The area pattern "###0.00#" allows a third decimal, so 1.256 prints in full as 1,256. The U
  // pattern "##0.0#" asks for only one, so 0.5 prints as 0,5.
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
  // Matching the end of the line keeps a longer name that starts the same way from being taken for
  // this one. If the heading is missing, the next search starts at the end and the result is
  // empty, which no expected block equals.
  auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.ends_with("\\plain\\f5\\fs22\\b\\ql\\ulnone " + name);
  });
  at = std::find(at, lines.end(), "\\pard\\tx0\\tx300\\tx700\\tx4500\\tx6000");
  if (at == lines.end()) return {};
  // Only a line that is exactly \par closes the block; rows and gaps start with \par but carry
  // more. Without a closing line the rest of the file is returned, and the comparison fails.
  const auto end = std::find(at, lines.end(), "\\par");
  return {at + 1, end == lines.end() ? end : end + 1};
}

TEST_F(WindowTypesTest, TheLinesOfEachWayOfObtainingUw) {
  const std::string row = kRow, bold = "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab ";
  const std::string s10 = "\\par \\plain\\f5\\fs10\\ql\\ulnone", next = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\tab\\tab ";
  // mode goes to UInputMode, declared to StandardSizeMethod and kind to StandardSizeKind. block
  // leaves out the closing lines that all cases share; the check appends them.
  struct Case {
    const char* name;
    int16_t mode, declared, kind;
    std::vector<std::string> block;
  };
  // The figures are the same for all types, so the cases differ in which fields are printed and
  // how. Uw 1.256 rounds to 1,26; the conversion area 1.2 is padded to 1,20, while its U of 0.6
  // stays 0,6.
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
  // Each type gets the fields of all calculation types, not just its own, so a row printed by the
  // wrong branch carries real figures and shows up as an extra line.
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
    // 1 asks for two junction rows, Lg with PsiG and Lg2 with PsiG2; otherwise the first pair gets
    // a single row. Only "Okno S" takes the standard branch, where this is read.
    w.set_i16("VariablePsiG", 1);
    w.set_f32("Lg", 3.2f);
    w.set_f32("PsiG", 0.04f);
    w.set_f32("Lg2", 1.0f);
    w.set_f32("PsiG2", 0.06f);
    w.set_f32("SolarTransmittance", 0.5f);
    // Without an opening that names it, the type would be marked unused and have no block to
    // compare.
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
    // Must hold nine entries, as the loop below reads indexes 0 to 8. The cells run column by
    // column, three to a column, so the middle row is 1, 4 and 7.
    std::vector<int16_t> kinds;  // cells 0..8
    InfillCounts expected;
  };
  // The mullion code plus one is the number of columns; transom code 0 uses the middle row and
  // code 2 all three. In the third case cells 0 to 5 hold 0, 0, 1, 2, 2, 3: two of kind 0, one of
  // kind 1 and two of kind 2. Its unused cells hold kind 1 and would raise a count if they were
  // read.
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
    // The message runs the two codes together: 12 means mullion code 1 and transom code 2.
    EXPECT_EQ(n.panels, c.expected.panels) << c.mullions << c.transoms;
    EXPECT_EQ(n.fixed_glazings, c.expected.fixed_glazings) << c.mullions << c.transoms;
    EXPECT_EQ(n.openable_glazings, c.expected.openable_glazings) << c.mullions << c.transoms;
  }
}

class CurtainWallTypesTest : public testing::ProtocolTest {};

TEST_F(CurtainWallTypesTest, ATypeUsedBehindTheCurtainWallMarkOfAZoneInterfaceIsListed) {
  // Both types get the same figures, so only the way they are referenced decides which one is
  // listed.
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
  // No opaque area was set, so its rows must be missing; the next test sets AreaOpaque and expects
  // them.
  EXPECT_FALSE(HasPart(lines, "neprůsvitné části"));
}

// The whole block of each form: every figure from its own field (all values differ), the junctions
// printed under both the mullion and the transom label, the infill groups of the cells in use only.
TEST_F(CurtainWallTypesTest, TheLinesOfBothFormsOfTheSection) {
  const std::string row = kRow, bold = "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab ";
  const std::string s10 = "\\par \\plain\\f5\\fs10\\ql\\ulnone", s4 = "\\par \\plain\\f5\\fs4\\ql\\ulnone";
  for (const char* name : {"LOP P", "LOP S"}) {
    CurtainWallTypeRecord& c = task.add<CurtainWallTypeRecordLayout>();
    c.set_text("TypeName", name);
    // 1 is direct input, 0 the standard calculation. The std::string makes this a comparison of
    // text; two const char pointers would be compared by address.
    c.set_i16("InputMethod", name == std::string("LOP P") ? 1 : 0);
    c.set_f32("USection", 0.876f);
    // No height is set. The expected 3,0 m equals the two areas over the width: (3.0 + 1.5) / 1.5.
    c.set_f32("SectionWidth", 1.5f);
    c.set_f32("AreaTransparent", 3.0f);
    c.set_f32("AreaOpaque", 1.5f);
    c.set_f32("UTransparent", 0.71f);
    c.set_f32("UOpaque", 0.22f);
    c.set_f32("SolarTransmittance", 0.48f);
    c.set_i16("MullionCountIndex", 1);  // 3 mullions: 2 columns
    c.set_i16("TransomCountIndex", 0);  // 2 transoms: slot 1 of each column
    // Slots 1 and 4 hold one openable window and one panel, so the expected standard block has no
    // group for fixed glazing. If slot 0 were counted too, one of the two counts would be 2
    // instead of 1.
    c.set_i16("FieldKind", 2, 1);
    c.set_i16("FieldKind", 1, 4);
    c.set_i16("FieldKind", 2, 0);  // a slot not in use
    c.set_f32("MullionWidth", 0.05f);
    c.set_f32("TransomWidth", 0.06f);
    c.set_f32("FrameWidth", 0.075f);
    c.set_f32("UMullion", 1.8f);
    c.set_f32("UTransom", 1.9f);
    c.set_f32("UFrame", 1.3f);
    c.set_f32("UGlazing", 0.6f);
    c.set_f32("UPanel", 0.3f);
    c.set_f32("PsiGlazingProfile", 0.11f);
    c.set_f32("PsiGlazingFrame", 0.04f);
    c.set_f32("PsiFrameProfile", 0.07f);
    c.set_f32("PsiPanelProfile", 0.15f);
    task.add_to_zone<CurtainWallRecordLayout>(1).set_text("TypeName", name);
  }
  task.write();
  ASSERT_EQ(WriteCurtainWallTypesProtocol(Run()), ProtocolOutcome::Written);
  const auto lines = Lines("_LOP.out");
  const std::vector<std::string> parts = {
      row + "Plocha průsvitné části charakt. výseku LOP: \\tab 3,0 m2",
      row + "Součinitel prostupu tepla průsvitné části LOP: \\tab 0,71 W/(m2K)",
      row + "Plocha neprůsvitné části charakt. výseku LOP: \\tab 1,5 m2",
      row + "Součinitel prostupu tepla neprůsvitné části LOP: \\tab 0,22 W/(m2K)", s10,
      bold + "Součinitel prostupu tepla celého char. výseku LOP: \\tab 0,88 W/(m2K)", s10,
      row + "Propustnost slunečního záření zasklení g: \\tab 0,48", "\\par"};
  const std::string section = row + "Rozměr charakteristického výseku LOP: \\tab 1,5 x 3,0 m (š x v)";
  std::vector<std::string> direct = {row + "Typ výpočtu: \\tab přímé zadání součinitele prostupu tepla", s4, section};
  direct.insert(direct.end(), parts.begin(), parts.end());
  // The mullion and transom counts are the code plus 2, so codes 1 and 0 print as 3 and 2. A thin
  // gap also closes the last group, so s4 stands before the shared rows here but not in the direct
  // form.
  std::vector<std::string> standard = {
      row + "Typ výpočtu: \\tab standardní podle EN ISO 12631", s4, section, s4,
      row + "Počet sloupků v charakteristickém výseku LOP: \\tab 3",
      row + "Pohledová šířka sloupku: \\tab 0,05 m",
      row + "Součinitel prostupu tepla sloupku: \\tab 1,80 W/(m2K)", s4,
      row + "Počet příčníků v charakteristickém výseku LOP: \\tab 2",
      row + "Pohledová šířka příčníku: \\tab 0,06 m",
      row + "Součinitel prostupu tepla příčníku: \\tab 1,90 W/(m2K)", s4,
      row + "Počet otvíravých prosklených výplní (oken): \\tab 1",
      row + "Součinitel prostupu tepla zasklení: \\tab 0,60 W/(m2K)",
      row + "Pohledová šířka rámu okna: \\tab 0,075 m",
      row + "Součinitel prostupu tepla rámu okna: \\tab 1,30 W/(m2K)",
      row + "Lin. činitel prostupu pro styk zasklení + rám okna: \\tab 0,040 W/(m.K)",
      row + "Lin. činitel prostupu pro styk rám okna + sloupek: \\tab 0,070 W/(m.K)",
      row + "Lin. činitel prostupu pro styk rám okna + příčník: \\tab 0,070 W/(m.K)", s4,
      row + "Počet neprůsvitných výplní (panelů): \\tab 1",
      row + "Součinitel prostupu tepla panelu: \\tab 0,30 W/(m2K)",
      row + "Lin. činitel prostupu pro styk panel + sloupek: \\tab 0,150 W/(m.K)",
      row + "Lin. činitel prostupu pro styk panel + příčník: \\tab 0,150 W/(m.K)", s4};
  standard.insert(standard.end(), parts.begin(), parts.end());
  for (const auto& [name, expected] : {std::pair{"LOP P", direct}, std::pair{"LOP S", standard}}) {
    auto at = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.ends_with(std::string("\\ulnone ") + name); });
    at = std::find(at, lines.end(), "\\pard\\tx0\\tx300\\tx700\\tx5000");
    // Ends the test when the heading or the tab stops are missing, as at + 1 would then step past
    // the end.
    ASSERT_NE(at, lines.end()) << name;
    const auto end = std::find(at, lines.end(), "\\par");
    EXPECT_EQ(std::vector<std::string>(at + 1, end == lines.end() ? end : end + 1), expected) << name;
  }
}

}  // namespace
}  // namespace protocols
