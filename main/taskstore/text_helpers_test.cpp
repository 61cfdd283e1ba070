#include "main/taskstore/text_helpers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/unheated_space_record.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace taskstore {
namespace {

using common::records::Record;
using common::records::TaskRecordLayout;
using common::records::UnheatedSpaceRecordLayout;

class TextHelpersTest : public testsupport::HeadlessTest {};

TEST_F(TextHelpersTest, RemoversCutTheirCharactersAndNotifyOnce) {
  std::string text = "A&B, {C}";
  host.expectMsgBox(vbf::Title("Informace"), vbf::Text("Z textu byly odstraněny nepřípustné znaky >,<,&,{,} a čárky."),
                    vbf::Icon(vbf::MsgIcon::Information), vbf::MsgResult::OK);
  EXPECT_EQ(RemoveReservedChars(host, text, true), "AB C");
  EXPECT_EQ(text, "AB C");
  EXPECT_EQ(host.beeps(), 1);

  std::string clean = "Okno 1";
  EXPECT_EQ(RemoveReservedChars(host, clean, true), "Okno 1");  // nothing removed: no box
  std::string quiet = "a<b>";
  EXPECT_EQ(RemoveReservedChars(host, quiet, false), "ab");

  std::string markup = "a\\b&c, {d}<e>";
  host.expectMsgBox(vbf::Title("Informace"), vbf::MsgResult::OK);
  EXPECT_EQ(RemoveMarkupChars(host, markup, true), "abc, {d}e");
  EXPECT_EQ(host.messages().size(), 2u);
}

TEST(TextHelpers, ControlCharsSearchAndRightThree) {
  EXPECT_EQ(StripControlChars("ab\r\ncd\tě"), "abcdě");
  EXPECT_EQ(FindTextNoCase("DVOJITÉ OKNO", "  okno "), 9);
  EXPECT_EQ(FindTextNoCase("šťáva okno", "OKNO"), 7);  // counted in characters, not bytes
  EXPECT_EQ(FindTextNoCase("DVOJITÉ OKNO", "   "), 0);
  EXPECT_EQ(FindTextNoCase("", "okno"), 0);
  EXPECT_EQ(FindTextNoCase("DVEŘE", "okno"), 0);
  EXPECT_EQ(RightThreeChars("Dum.kux"), "kux");
  EXPECT_EQ(RightThreeChars("Ab"), "Ab");
  EXPECT_EQ(RightThreeChars("Dům.ČSŘ"), "ČSŘ");
}

TEST_F(TextHelpersTest, DesignOutdoorTemperatureFallsBackToMinus15) {
  testsupport::TempDir dir;
  const std::string base = (dir.path() / "Dum.").string();
  EXPECT_EQ(GetDesignOutdoorTemperature(host, base), -15.0f);  // no DT1

  { std::ofstream(base + "DT1", std::ios::binary); }  // empty: no whole record
  EXPECT_EQ(GetDesignOutdoorTemperature(host, base), -15.0f);

  std::vector<Record<TaskRecordLayout>> recs(1);
  recs[0].set_f32("TeNavrhova", -17.5f);
  ASSERT_TRUE(common::records::write_records<TaskRecordLayout>(base + "DT1", recs));
  EXPECT_EQ(GetDesignOutdoorTemperature(host, base), -17.5f);
}

TEST_F(TextHelpersTest, UnheatedSpacesOfOtherZonesCountOnlyDetailedOnesOfTheSameName) {
  testsupport::TempDir dir;
  const std::string base = (dir.path() / "Dum.").string();
  const auto space = [](const char* name, int16_t method) {
    Record<UnheatedSpaceRecordLayout> r;
    r.set_text("SpaceName", name);
    r.set_i16("CalcMethod", method);
    return r;
  };
  const auto write = [&](const char* zone, std::vector<Record<UnheatedSpaceRecordLayout>> recs) {
    ASSERT_TRUE(common::records::write_records<UnheatedSpaceRecordLayout>(base + "Z" + zone, recs));
  };
  write("01", {space("Garáž", 1)});                    // the caller's own file
  write("02", {space(" garáž ", 1), space("GARÁŽ", 1)}); // counted twice
  write("03", {space("Garáž", 0)});                    // approximate method: not counted
  write("05", {space("Sklep", 1), space("Garáž", 1)});
  std::string zones = "1";
  EXPECT_EQ(FindUnheatedSpaceInOtherZones(host, base, 5, " " + base + "z01", "Garáž", zones), 3);
  EXPECT_EQ(zones, "1, 2, 2, 5");
}

}  // namespace
}  // namespace taskstore
