/*
 * Checks the blank record, the rule that decides whether a form is empty, and the parsing of
 * construction names. The two table tests run one check over many cases and print the case on
 * failure. Some checks read the raw bytes at fixed offsets, so they also pin the layout of the
 * stored record and must follow any change of it.
 */
#include "common/records/zone_link_record.h"

#include <gtest/gtest.h>


namespace common::records {
namespace {

TEST(ZoneLinkRecord, BlankRecord) {
  const ZoneLinkRecord r = new_zone_link_record();
  EXPECT_EQ(std::string(r.bytes().data(), 10), "2020      ");
  EXPECT_EQ(r.i16("FirstZoneIndex"), 0);
  // Indices are zone numbers less 1, so 0 and 1 stand for zones 1 and 2.
  EXPECT_EQ(r.i16("SecondZoneIndex"), 1);
  EXPECT_FALSE(zones_are_equal(r));
  EXPECT_TRUE(is_form_empty(r));
  // Texts are blank-padded to their full width (row 9 of the names ends just before the comments).
  EXPECT_EQ(r.bytes()[42 + 10 * 150 - 1], ' ');
  // Reading drops the padding, so 150 stored blanks come back as an empty string.
  EXPECT_EQ(r.text("ConstructionName", 9), "");
  // Reserved bytes are zero, not blank, in a new record.
  EXPECT_EQ(r.raw("Reserved")[0], '\0');
}

TEST(ZoneLinkRecord, EmptinessRule) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*fill)(ZoneLinkRecord&);
    bool empty;
  };
  const Case cases[] = {
      {"both zones 0, nothing entered", [](ZoneLinkRecord& r) { r.set_i16("SecondZoneIndex", 0); }, true},
      {"air flow", [](ZoneLinkRecord& r) { r.set_f32("AirFlow", -50.0f); }, false},
      {"ground heat transfer", [](ZoneLinkRecord& r) { r.set_f32("GroundHeatTransfer", 3.0f); }, false},
      {"row not included, values filled",
       [](ZoneLinkRecord& r) {
         r.set_f32("ConstructionA", 12.0f, 4);
         r.set_f32("ConstructionU", 0.3f, 4);
         r.set_i16("ConstructionIncluded", 2, 4);  // only exactly 1 counts
       },
       true},
      {"included row with UN20 only",
       [](ZoneLinkRecord& r) {
         // Row 9 is the last of the ten, so the loop has to run to its end; area and U stay 0 and
         // UN20 decides alone.
         r.set_i16("ConstructionIncluded", 1, 9);
         r.set_f32("UN20", 0.5f, 9);
       },
       false},
      {"included row with negative area and U",
       [](ZoneLinkRecord& r) {
         // Area and U count only above 0, so -1 is as good as nothing, whereas the air flow of -50
         // above counts because it is compared for being non-zero.
         r.set_i16("ConstructionIncluded", 1, 0);
         r.set_f32("ConstructionA", -1.0f, 0);
         r.set_f32("ConstructionU", -1.0f, 0);
       },
       true},
      {"included bridge, length 0, negative psi",
       [](ZoneLinkRecord& r) {
         r.set_i16("BridgeIncluded", 1, 3);
         r.set_f32("BridgePsi", -0.05f, 3);
       },
       false},
      {"included bridge, negative length, psi 0",
       [](ZoneLinkRecord& r) {
         r.set_i16("BridgeIncluded", 1, 3);
         r.set_f32("BridgeLength", -2.0f, 3);
       },
       true},
      {"texts only",
       [](ZoneLinkRecord& r) {
         r.set_text("ConstructionName", "Stěna", 0);
         r.set_text("BridgeName", "Roh", 0);
       },
       true},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, so that no value of an earlier case decides a later one.
    ZoneLinkRecord r = new_zone_link_record();
    c.fill(r);
    EXPECT_EQ(is_form_empty(r), c.empty) << c.what;
  }
}

TEST(ZoneLinkRecord, ConstructionReferences) {
  struct Case {
    std::string_view stored;
    ConstructionKind kind;
    std::string_view name;
  };
  const Case cases[] = {
      {"", ConstructionKind::None, ""},
      {"   ", ConstructionKind::None, ""},
      {"Obvodová stěna ", ConstructionKind::Composition, "Obvodová stěna"},
      {"¨ Okno 1", ConstructionKind::WindowType, "Okno 1"},
      {"° LOP jih", ConstructionKind::CurtainWallType, "LOP jih"},
      {"°xLOP", ConstructionKind::CurtainWallType, "LOP"},  // the second character is skipped
      {"Okno ¨ 1", ConstructionKind::Composition, "Okno ¨ 1"},
  };
  for (const Case& c : cases) {
    const ConstructionReference ref = parse_construction_reference(c.stored);
    EXPECT_EQ(ref.kind, c.kind) << c.stored;
    EXPECT_EQ(ref.type_name, c.name) << c.stored;
  }
  // Through the record: the prefixes survive code page 1250 and parse back.
  ZoneLinkRecord r = new_zone_link_record();
  r.set_text("ConstructionName", construction_reference_text(ConstructionKind::WindowType, "Dveře ů"), 2);
  r.set_text("ConstructionName", construction_reference_text(ConstructionKind::CurtainWallType, "LOP"), 3);
  // Names start at byte 42 and take 150 bytes a row, so row 2 starts at 342 and row 3 at 492. Each
  // prefix is two bytes in UTF-8 but a single byte in the record.
  EXPECT_EQ(r.bytes()[42 + 2 * 150], '\xA8');
  EXPECT_EQ(r.bytes()[42 + 3 * 150], '\xB0');
  const ConstructionReference window = parse_construction_reference(r.text("ConstructionName", 2));
  EXPECT_EQ(window.kind, ConstructionKind::WindowType);
  EXPECT_EQ(window.type_name, "Dveře ů");
  EXPECT_EQ(parse_construction_reference(r.text("ConstructionName", 3)).kind, ConstructionKind::CurtainWallType);
}

}  // namespace
}  // namespace common::records
