// Tests of the envelope element list: hand-written XML results with the results' own element names, the
// regrouping of ground-contact and unheated-space constructions, and the three refusals.
#include "main/taskwindow/envelope_element_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "main/taskwindow/results_xml_test_support.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace taskwindow {
namespace {

using common::records::WindowTypeRecord;
using vbf::MsgResult;
using vbf::Text;
using vbf::Title;

// The tests write small result and window-type files under a temporary task base, load them into
// one list and compare its entries. A load resets the entries first but not the count, so tests
// that load repeatedly see only the latest entries.
class EnvelopeElementListTest : public testsupport::HeadlessTest {
 protected:
  // The caller's text goes in unchanged, so it must bring its own TotNumber as well as the
  // constructions. The bridges' 12.5 is the same in every file, and the default version is the one
  // the loader accepts.
  void WriteResults(const std::string& constructions, const std::string& version = "2023.0") {
    WriteResultsXml(base + "EXM",
                    "<evlBuilding><HeatTransferCoeffs><Ht><Htj>12.5</Htj></Ht></HeatTransferCoeffs>"
                    "<Constructions>" + constructions + "</Constructions></evlBuilding>",
                    version);
  }
  // Construction n ends up in list entry n + 1, because entry 1 belongs to the thermal bridges.
  static std::string Constr(int n, const std::string& inner) {
    const std::string tag = "Constr" + std::to_string(n);
    return "<" + tag + ">" + inner + "</" + tag + ">";
  }
  void WriteWindowTypes(const std::vector<std::pair<std::string, float>>& types) {
    std::vector<WindowTypeRecord> records;
    for (const auto& [name, uw] : types) {
      WindowTypeRecord r;
      r.set_text("TypeName", name);
      r.set_f32("Uw", uw);
      records.push_back(r);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function returning void.
    ASSERT_TRUE(common::records::write_records<common::records::WindowTypeRecordLayout>(
        base + "DT7", std::span<const WindowTypeRecord>(records)));
  }

  testsupport::TempDir dir;
  // Declared after dir because members are initialised in that order. The base ends with the dot,
  // so a file name is the base plus a bare suffix such as "EXM" or "DT7".
  std::string base = (dir.path() / "Dum.").string();
  EnvelopeElements list;
};

TEST_F(EnvelopeElementListTest, ReadsTheBridgesAndEveryConstruction) {
  // Both names are used by constructions towards unheated spaces below, but "Dveře" has Uw 0 and
  // so does not count as a window.
  WriteWindowTypes({{"Okno A", 1.2f}, {"Dveře", 0.0f}});
  // Five constructions and the bridges give a count of 6. The blanks around the names and before
  // "SZ1" are deliberate, since the loader trims them before it stores or compares. Construction 3
  // has no ID at all, which makes it a floor.
  WriteResults("<TotNumber>5</TotNumber>" +
               Constr(1, "<Name>  Obvodová stěna  </Name><GroupCode>EXTERNAL_WALL</GroupCode><Ht>40.5</Ht>"
                         "<Area>120</Area><U>0.25</U><Urc>0.25</Urc><UN20>0.3</UN20><Urq>0.3</Urq>"
                         "<Modified>1</Modified>") +
               Constr(2, "<Name>Stěna v zemině</Name><GroupCode>CONSTR_GROUND</GroupCode><ID> SZ1</ID>") +
               Constr(3, "<Name>Podlaha</Name><GroupCode>CONSTR_GROUND</GroupCode>") +
               Constr(4, "<Name> Okno A </Name><GroupCode>CONSTR_UNHEATED_SPACE</GroupCode>") +
               Constr(5, "<Name>Dveře</Name><GroupCode>CONSTR_UNHEATED_SPACE</GroupCode>"));
  ASSERT_FALSE(LoadEnvelopeElements(host, base, list));
  ASSERT_EQ(list.ElementCount, 6);

  const EnvelopeElement& bridges = list.entry(1);
  EXPECT_EQ(bridges.Name, "Tepelné vazby");
  EXPECT_EQ(bridges.GroupCode, "JOINTS");
  EXPECT_FLOAT_EQ(bridges.Ht, 12.5f);
  // The entry of the bridges is filled with explicit zeros, so it has neither the 10000 nor the
  // 100 of a reset entry.
  EXPECT_EQ(bridges.Urc, 0.0f);
  EXPECT_EQ(bridges.Modified, 0);

  const EnvelopeElement& wall = list.entry(2);
  EXPECT_EQ(wall.Name, "Obvodová stěna");
  EXPECT_EQ(wall.GroupCode, "EXTERNAL_WALL");
  EXPECT_FLOAT_EQ(wall.Ht, 40.5f);
  EXPECT_FLOAT_EQ(wall.Area, 120.0f);
  EXPECT_FLOAT_EQ(wall.U, 0.25f);
  EXPECT_FLOAT_EQ(wall.Urc, 0.25f);
  EXPECT_FLOAT_EQ(wall.UN20, 0.3f);
  EXPECT_FLOAT_EQ(wall.Urq, 0.3f);
  EXPECT_EQ(wall.Modified, 1);

  // The ending is added after the group code was cut to its field width, and it depends on whether
  // the trimmed ID starts with "SZ".
  EXPECT_EQ(list.entry(3).GroupCode, "CONSTR_GROUND_WALL");
  EXPECT_EQ(list.entry(4).GroupCode, "CONSTR_GROUND_FLOOR");
  EXPECT_EQ(list.entry(5).GroupCode, "WINDOW");                 // a window type with Uw above 0
  EXPECT_EQ(list.entry(6).GroupCode, "CONSTR_UNHEATED_SPAC");   // Uw 0: stays, cut to 20 characters
  EXPECT_EQ(list.entry(6).Urq, 0.0f);                           // read, though absent: 0, not 10000
  EXPECT_EQ(list.entry(7).Urq, 10000.0f);                       // not read: reset value
  EXPECT_EQ(list.entry(7).Modified, 100);
}

// The count is the rounded total plus 1, held within 1 to 1000. A missing total reads as 0 and
// gives 1; 2.5 rounds to the even 2 and gives 3; 1200 gives 1201, which is cut to 1000.
TEST_F(EnvelopeElementListTest, CountIsOnePlusTheConstructionsAtMostAThousand) {
  const struct {
    const char* total;
    int count;
  } cases[] = {{"", 1}, {"<TotNumber>0</TotNumber>", 1}, {"<TotNumber>2.5</TotNumber>", 3},
               {"<TotNumber>1200</TotNumber>", 1000}};
  for (const auto& c : cases) {
    // No construction is written even where the total promises some; their absent values read as
    // empty or 0 and do not fail the load.
    WriteResults(c.total);
    ASSERT_FALSE(LoadEnvelopeElements(host, base, list)) << c.total;
    EXPECT_EQ(list.ElementCount, c.count) << c.total;
  }
}

TEST_F(EnvelopeElementListTest, LongNamesAreCutAndWindowNamesCompareWithCase) {
  WriteWindowTypes({{"Okno A", 1.2f}});
  WriteResults("<TotNumber>2</TotNumber>" + Constr(1, "<Name>" + std::string(230, 'x') + "</Name>") +
               Constr(2, "<Name>okno a</Name><GroupCode>CONSTR_UNHEATED_SPACE</GroupCode>"));
  ASSERT_FALSE(LoadEnvelopeElements(host, base, list));
  // 230 characters are cut to the field width of 200.
  EXPECT_EQ(list.entry(2).Name, std::string(200, 'x'));
  // "okno a" differs from the type "Okno A" in letter case only, so the group stays, cut to 20
  // characters.
  EXPECT_EQ(list.entry(3).GroupCode, "CONSTR_UNHEATED_SPAC");
  EXPECT_TRUE(IsWindowTypeName(base, "  Okno A"));
  EXPECT_FALSE(IsWindowTypeName(base, "OKNO A"));
  // The temporary stream is closed at the end of the statement, so the extra bytes are on disk
  // before the next read. They make no whole record, and the record before them still counts.
  std::ofstream(base + "DT7", std::ios::app | std::ios::binary) << "cut-off record";
  EXPECT_TRUE(IsWindowTypeName(base, "Okno A"));
}

// The entries are reset before the results file is looked for, so the old name disappears while
// the count of 7 stays. The result is false, as after a successful load, so a caller cannot tell
// the two apart by it.
TEST_F(EnvelopeElementListTest, NoResultsLeavesTheCountAndShowsNothing) {
  list.ElementCount = 7;
  list.entry(2).Name = "stará";
  EXPECT_FALSE(LoadEnvelopeElements(host, base, list));
  EXPECT_EQ(list.ElementCount, 7);
  EXPECT_EQ(list.entry(2).Name, "");
}

TEST_F(EnvelopeElementListTest, DamagedResultsGiveTheSystemsMessages) {
  // The text breaks off inside a closing tag, so loading the XML itself fails; this is the one
  // refusal without a beep.
  std::ofstream(base + "EXM") << "<Building><DataVersion>2023.0</Data";
  host.expectMsgBox(Title("Upozornění"),
                    Text("Nejsou k dispozici potřebné údaje!\r\nProveďte prosím znovu výpočet této úlohy."),
                    MsgResult::OK);
  EXPECT_TRUE(LoadEnvelopeElements(host, base, list));
  EXPECT_EQ(host.beeps(), 0);

  // The version is checked before anything is read into the list, so the valid total plays no
  // part.
  WriteResults("<TotNumber>1</TotNumber>", "2021.0");
  host.expectMsgBox(Title("Upozornění"),
                    Text("Soubor s výsledky výpočtu EXM nemá aktuální formát.\r\nProveďte prosím znovu výpočet."),
                    MsgResult::OK);
  EXPECT_TRUE(LoadEnvelopeElements(host, base, list));
  EXPECT_EQ(host.beeps(), 1);

  const std::string damaged = "Data v souboru *.GRF mají starý formát nebo jsou poškozena.\r\nProveďte prosím výpočet znovu.";
  // 40000 is above the upper limit of 32767 and fails before any entry is filled. In the second
  // file construction 1 is stored first, then the 300 of construction 2 exceeds the 255 that
  // Modified can hold.
  for (const std::string& constructions :
       {std::string("<TotNumber>40000</TotNumber>"),
        "<TotNumber>2</TotNumber>" + Constr(1, "<Name>Střecha</Name><Modified>1</Modified>") +
            Constr(2, "<Modified>300</Modified>")}) {
    WriteResults(constructions);
    host.expectMsgBox(Title("Upozornění"), Text(damaged), MsgResult::OK);
    EXPECT_TRUE(LoadEnvelopeElements(host, base, list));
  }
  EXPECT_EQ(list.entry(2).Name, "Střecha");  // read before the failure: stays
  // Beeps add up over the whole test: none for the broken XML, one for the version, two for the
  // damaged files.
  EXPECT_EQ(host.beeps(), 3);
}

}  // namespace
}  // namespace taskwindow
