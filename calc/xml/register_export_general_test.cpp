// Tests of the general data of the register export: the purpose and building-type tables, the year,
// the building quantities with the decimal point, and the energy production blocks.
#include <gtest/gtest.h>

#include "calc/xml/register_export_elements.h"
#include "calc/xml/register_export_general.h"
#include "calc/xml/register_export_test_support.h"

namespace calc {
namespace {

using namespace register_test;

// Checks the number format, the two mapping functions and the XML of the general data without
// running a calculation. The table tests compare returned values directly. The document tests fill
// a TestRun by hand, write into a fresh PenbDocument and read the result back with TextAt and
// AttributeAt. The production blocks are checked from a hand-filled RegisterProduction, so their
// figures do not pass through RegisterProductionOf there.
TEST(RegisterNumber, FixedFormWithAPointAndAnUnsignedZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // A value that rounds to zero loses its minus sign: -0.3 without decimals is "0", while -0.006
  // with two decimals stays "-0.01". The value 123456.78 is expected as "123456.80", so only seven
  // significant digits survive.
  const Case cases[] = {
      {1234.5, 1, "1234.5"},      {123456.78, 2, "123456.80"}, {0.2 * 1000, 2, "200.00"},
      {-12.6, 0, "-13"},          {-0.3, 0, "0"},              {-0.004, 2, "0.00"},
      {-0.006, 2, "-0.01"},       {0.0, 1, "0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(RegisterNumber(c.value, c.decimals), c.text) << c.value;
}

TEST(RegisterPurpose, Table) {
  struct Case {
    const char* text;
    const char* ucel;
    const char* child;
    const char* child_text;
  };
  // Blank text counts as empty and gives the default purpose, and a trailing space does not
  // prevent a match. The subsidy rows expect the short title, not the text that was entered.
  // Unlisted text goes to uvedte, with apostrophes turned into double quotes.
  const Case cases[] = {
      {"   ", "Nová budova", "", ""},
      {"Pronájem budovy nebo její části ", "Pronájem budovy nebo její části", "", ""},
      {"Dotační titul PANEL 2013+", "Jiný účel zpracování", "dotacniTitul", "PANEL 2013 +"},
      {"Dotační titul NZÚ (posouzení navrhovaného stavu budovy)", "Jiný účel zpracování", "dotacniTitul",
       "NZÚ navrhovaný stav"},
      {"Posudek", "Jiný účel zpracování", "uvedte", "Posudek"},
      {"Posudek pro 'banku'", "Jiný účel zpracování", "uvedte", "Posudek pro \"banku\""},
      {"nová budova", "Jiný účel zpracování", "uvedte", "nová budova"},  // exact comparison
  };
  for (const Case& c : cases) {
    const RegisterPurpose p = PurposeOfProcessing(c.text);
    EXPECT_EQ(p.Ucel, c.ucel) << c.text;
    EXPECT_EQ(p.ChildName, c.child) << c.text;
    EXPECT_EQ(p.ChildText, c.child_text) << c.text;
  }
}

TEST(RegisterBuildingType, TypeDecidesFirstThenTheKindText) {
  struct Case {
    int type;
    const char* kind;
    const char* typ;
    const char* text;
  };
  // The rows with codes 0 and 1 show that the text is then ignored, even when it names another
  // listed kind. With code 2, an unknown kind is kept trimmed, while a blank one gets the
  // placeholder text.
  const Case cases[] = {
      {1, "Administrativní budova", "Bytový dům", ""},
      {0, "", "Rodinný dům", ""},
      {2, "administrativní budova", "Administrativní budova", ""},
      // Í is not an ASCII letter, so the text in capitals does not match.
      {2, "ADMINISTRATIVNÍ BUDOVA", "Jiné druhy budovy, uveďte:", "ADMINISTRATIVNÍ BUDOVA"},
      {2, "Budova pro vzdělávání", "Budova pro vzdělání", ""},
      {2, "Jiný druh budovy... (vyplňte jaký)", "Jiné druhy budovy, uveďte:", ""},
      {2, " Sklad ", "Jiné druhy budovy, uveďte:", "Sklad"},
      {2, "  ", "Jiné druhy budovy, uveďte:", "dosud nezadáno"},
  };
  for (const Case& c : cases) {
    const RegisterBuildingType t = BuildingTypeOf(c.type, c.kind);
    EXPECT_EQ(t.Typ, c.typ) << c.kind;
    EXPECT_EQ(t.Text, c.text) << c.kind;
  }
}

TEST(RegisterGeneralData, HeadOfTheDocumentInOrder) {
  // With a single zone, the building totals are simply that zone's figures.
  TestRun run(1);
  auto& task = run.rc.task.Record;
  task.set_text("UcelPENB", "Prodej budovy nebo její části");
  task.set_i16("TypBudovy", 0);
  task.set_text("ObdobiVystavby", "1998");
  Zone& z = run.rc.Zones.At(1);
  z.Zahrnout = true;
  z.V = 1234.56f;  // air volume; gross volume = V x 100 / ProcentoVzduchu
  // At 100 percent the gross volume equals V, so 1234.56 is expected as "1234.6".
  z.ProcentoVzduchu = 100;
  // Exactly half of the volume, which gives the volume factor 0.50.
  z.CelkObalPlocha = 617.28f;
  z.EnVztPlocha = 400;
  RegisterExportSettings settings;
  settings.MakerEmail = "info@example.cz";
  settings.MakerTelephone = "+420123456789";
  // A given date bypasses LocalDateText, so the expected text does not depend on the day of the
  // run.
  settings.ProcessingDate = "2026-12-17";
  auto doc = PenbDocument();
  ASSERT_TRUE(WriteRegisterGeneralData(Penb(doc), run.rc, settings));

  // Joining the names checks presence and order in one comparison. No vyrobnaEnergie is expected
  // at the end, because the test sets no produced energy.
  std::string names;
  for (const auto& child : Penb(doc).children()) names += child.name() + " ";
  EXPECT_EQ(names,
            "identProgramu datumZprac ucelZprac typBudovy rokUvedeniProvozu objemBudovy plochaObalkyBudovy "
            "energetickyVztaznaPlochaBudovy objemovyFaktor ");
  // The expected text includes the value of common::kProgramVersion and has to change together
  // with it.
  EXPECT_EQ(TextAt(Penb(doc), "identProgramu/nazevProgramu"), "Kalorin 2023.4 OXA");
  EXPECT_EQ(TextAt(Penb(doc), "identProgramu/telefon"), "+420123456789");
  EXPECT_EQ(TextAt(Penb(doc), "datumZprac"), "2026-12-17");
  EXPECT_EQ(AttributeAt(Penb(doc), "ucelZprac", "ucel"), "Prodej budovy nebo její části");
  EXPECT_EQ(AttributeAt(Penb(doc), "typBudovy", "typ"), "Rodinný dům");
  EXPECT_EQ(TextAt(Penb(doc), "rokUvedeniProvozu"), "1998");
  EXPECT_EQ(TextAt(Penb(doc), "objemBudovy"), "1234.6");
  EXPECT_EQ(TextAt(Penb(doc), "objemovyFaktor"), "0.50");
}

TEST(RegisterGeneralData, YearOnlyOfFourCharactersAndFactorOneWithoutVolume) {
  for (const char* year : {"98", "1998-99", ""}) {
    TestRun run(1);
    run.rc.task.Record.set_text("ObdobiVystavby", year);
    // Code 2 without a kind text leads to the placeholder checked below.
    run.rc.task.Record.set_i16("TypBudovy", 2);
    auto doc = PenbDocument();
    // Default settings have an empty ProcessingDate, so this call also goes through LocalDateText.
    // Only the length of the date is checked, since its value changes daily.
    ASSERT_TRUE(WriteRegisterGeneralData(Penb(doc), run.rc, {}));
    EXPECT_TRUE(Penb(doc).select_single_node("rokUvedeniProvozu").empty()) << year;
    EXPECT_EQ(TextAt(Penb(doc), "objemovyFaktor"), "1.00");
    EXPECT_EQ(TextAt(Penb(doc), "typBudovy"), "dosud nezadáno");
    EXPECT_EQ(TextAt(Penb(doc), "datumZprac").size(), 10u) << "today's date";
  }
}

TEST(RegisterProduction, BlocksInOrderWithTheirShares) {
  RegisterProduction p;
  p.ChpFuel = 10000;
  p.ChpHeatShare = 55;       // 5500 kWh of heat
  p.ChpElectricity = 3000;
  p.ChpUsedIn = 2400;        // 80 %
  p.ChpExport = 600;         // 20 %
  p.PvElectricity = 1234.4f; // neither used nor exported: produced energy only
  p.SolarTotal = 2000;
  p.SolarUsed = 1500;        // 75 %
  auto doc = PenbDocument();
  ASSERT_TRUE(WriteRegisterProduction(Penb(doc), p));
  const auto blocks = Penb(doc).select_nodes("vyrobnaEnergie").nodes;
  // A fatal assertion, because the lines below index all four blocks.
  ASSERT_EQ(blocks.size(), 4u);
  EXPECT_EQ(AttributeAt(blocks[0], "vyrobnaEnergieTyp", "typ"), "Kogenerační jednotka - teplo");
  EXPECT_EQ(TextAt(blocks[0], "vyrobenaEnergie"), "5500");
  EXPECT_EQ(TextAt(blocks[0], "podilVyrobeneEnergieUziteBudove"), "100.0");
  EXPECT_EQ(TextAt(blocks[1], "podilVyrobeneEnergieUziteBudove"), "80.0");
  EXPECT_EQ(TextAt(blocks[1], "podilVyrobeneEnergieDodaneMimoBudovu"), "20.0");
  EXPECT_EQ(AttributeAt(blocks[2], "vyrobnaEnergieTyp", "typ"), "Fotovoltaické panely - elektřina");
  EXPECT_EQ(TextAt(blocks[2], "vyrobenaEnergie"), "1234");
  // The two children are the type and the energy. Shares of 0 are left out rather than written as
  // "0.0".
  EXPECT_EQ(blocks[2].child_count(), 2u);
  EXPECT_EQ(TextAt(blocks[3], "podilVyrobeneEnergieUziteBudove"), "75.0");

  // Default figures are all 0, so the call succeeds and appends nothing.
  auto none = PenbDocument();
  ASSERT_TRUE(WriteRegisterProduction(Penb(none), RegisterProduction{}));
  EXPECT_EQ(Penb(none).child_count(), 0u);
}

}  // namespace
}  // namespace calc
