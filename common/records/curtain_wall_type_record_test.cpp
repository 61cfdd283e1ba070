/*
 * Checks the blank type record, the borders between neighbouring fields and the version test. The
 * border case writes the last or first element of an array and then reads what lies beside it, so
 * a wrong offset or element size shows up as a changed neighbour.
 */
#include "common/records/curtain_wall_type_record.h"

#include <gtest/gtest.h>


namespace common::records {
namespace {

TEST(CurtainWallTypeRecord, BlankRecord) {
  const CurtainWallTypeRecord r = new_curtain_wall_type_record();
  EXPECT_EQ(r.text("TypeName"), "");
  // Read from the bytes to see the five blanks that fill the tag to its width of 10.
  EXPECT_EQ(std::string(r.bytes().data() + 150, 10), "v2022     ");
  EXPECT_FLOAT_EQ(r.f32("USection"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("Tilt"), 90.0f);
  EXPECT_FLOAT_EQ(r.f32("SolarTransmittance"), 0.5f);
  EXPECT_FLOAT_EQ(r.f32("EmissivityGlazing"), 0.9f);
  EXPECT_FLOAT_EQ(r.f32("EmissivityPanel"), 0.9f);
  EXPECT_FLOAT_EQ(r.f32("Absorptance"), 0.6f);
  EXPECT_FLOAT_EQ(r.f32("PaneCountIndex"), 1.0f);
  EXPECT_EQ(r.i16("MullionCountIndex"), 0);
  EXPECT_EQ(r.i16("TransomCountIndex"), 1);
  EXPECT_EQ(r.text("RequirementCode"), "CurtainW11");
  EXPECT_FLOAT_EQ(r.f32("URequiredTransparent"), 1.5f);
  EXPECT_FLOAT_EQ(r.f32("URequiredOpaque"), 0.3f);
  EXPECT_FLOAT_EQ(r.f32("UGlazing"), 0.9f);
  EXPECT_FLOAT_EQ(r.f32("PsiPanelProfile"), 0.2f);
  EXPECT_FLOAT_EQ(r.f32("MullionWidth"), 0.05f);
  for (std::size_t k = 0; k < CurtainWallTypeRecord::count("FieldKind"); ++k) EXPECT_EQ(r.i16("FieldKind", k), 0);
  EXPECT_TRUE(has_current_curtain_wall_type_version(r));

  // Only one member differs, which shows that the argument reaches the record.
  CurtainWallTypeDefaults remembered;
  remembered.mullion_width = 0.08f;
  EXPECT_FLOAT_EQ(new_curtain_wall_type_record(remembered).f32("MullionWidth"), 0.08f);
}

TEST(CurtainWallTypeRecord, SectionArraysAndReserveStayApart) {
  CurtainWallTypeRecord r = new_curtain_wall_type_record();
  // The last argument is the element index. RowHeight[2] occupies bytes 208 to 211 and
  // ColumnWidth[0] starts at 212, so the two writes touch without overlapping.
  r.set_f32("RowHeight", 1.25f, 2);
  r.set_f32("ColumnWidth", 0.9f, 0);
  r.set_i16("FieldKind", 2, 8);
  EXPECT_FLOAT_EQ(r.f32("RowHeight", 2), 1.25f);
  EXPECT_FLOAT_EQ(r.f32("ColumnWidth", 0), 0.9f);
  EXPECT_EQ(r.i16("FieldKind", 8), 2);
  EXPECT_FLOAT_EQ(r.f32("MullionWidth"), 0.05f);  // the last FieldKind did not spill over
  // Index 9 is one past the end and would fall on offset 224 + 9 × 2 = 242, where MullionWidth
  // starts; the accessor has to throw instead.
  EXPECT_THROW(r.i16("FieldKind", 9), std::out_of_range);

  // A record of another program keeps its reserve through a rewrite of its fields.
  for (char& b : r.raw("Reserve")) b = '\x5A';
  r.set_text("ReserveTexts", "rezerva", 9);
  r.set_text("TypeName", "LOP Šťastný");
  // Index 775 is the last reserved byte, at offset 1125, right before ReserveTexts at 1126.
  EXPECT_EQ(r.raw("Reserve")[775], '\x5A');
  EXPECT_EQ(r.text("ReserveTexts", 9), "rezerva");
  EXPECT_EQ(r.text("TypeName"), "LOP Šťastný");
}

TEST(CurtainWallTypeRecord, OnlyTheCurrentTagCarriesGlazingOptions) {
  CurtainWallTypeRecord r;
  // " v2022" fails because its first five characters are " v202"; "v2020" differs only in the
  // fifth, the last one compared.
  for (std::string_view tag : {"", "2020", "v2020", " v2022"}) {
    r.set_text("VersionTag", tag);
    EXPECT_FALSE(has_current_curtain_wall_type_version(r)) << tag;
  }
  r.set_text("VersionTag", "v2022");
  EXPECT_TRUE(has_current_curtain_wall_type_version(r));
}

}  // namespace
}  // namespace common::records
