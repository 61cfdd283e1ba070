#include "common/records/opaque_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>


namespace common::records {
namespace {

TEST(OpaqueRecord, FieldsSitWhereOtherProgramsReadThem) {
  // Offsets the calculation module and the windows page rely on, written through the names.
  OpaqueRecord r;
  r.set_f32("OpeningNumbers", 7.0f, 99);
  r.set_f32("SkyViewFactor", 0.25f);
  r.set_text("ReservedTexts", "x", 9);
  float v;
  std::memcpy(&v, r.bytes().data() + 222 + 99 * 4, 4);
  EXPECT_EQ(v, 7.0f);
  std::memcpy(&v, r.bytes().data() + 992, 4);
  EXPECT_EQ(v, 0.25f);
  EXPECT_EQ(r.bytes()[2176 + 9 * 150], 'x');
}

TEST(OpaqueRecord, NewRecordDefaults) {
  const OpaqueRecord r = new_opaque_record(false);
  // The tag reads "2020.4" followed by four blanks.
  EXPECT_EQ(std::string(r.bytes().data(), 10), "2020.4    ");
  EXPECT_EQ(r.i16("IncludeInCalculation"), 1);
  EXPECT_EQ(r.text("TypeName"), "");
  EXPECT_EQ(r.bytes()[12], ' ');
  EXPECT_EQ(r.i16("SurfaceInputMethod"), 1);
  for (std::size_t i = 0; i < 100; ++i) ASSERT_EQ(r.f32("OpeningNumbers", i), -1.0f) << i;
  EXPECT_EQ(r.i16("Orientation"), 0);
  EXPECT_FLOAT_EQ(r.f32("TemperatureReductionFactor"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("SolarAbsorptance"), 0.6f);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorFh"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorFf"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorFc"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("Slope"), 90.0f);
  EXPECT_EQ(r.i16("DetailedObstacleInput"), 1);
  EXPECT_EQ(r.i16("ShadedByFixedObstacles"), 0);
  EXPECT_FLOAT_EQ(r.f32("Emissivity"), 0.9f);
  EXPECT_FLOAT_EQ(r.f32("SkyViewFactor"), 0.5f);
  EXPECT_EQ(r.f32("UValue"), 0.0f);
  EXPECT_EQ(r.f32("HeatTransferCoefficient"), 0.0f);
  // Reserved values and texts are zero bytes in a new record.
  for (std::size_t i = 996; i < OpaqueRecord::kLength; ++i) ASSERT_EQ(r.bytes()[i], '\0') << i;
  EXPECT_TRUE(is_form_empty(r));
}

TEST(OpaqueRecord, NewRecordWithDefaultShadingWalls) {
  const OpaqueRecord r = new_opaque_record(true);
  EXPECT_EQ(r.i16("ShadedByFixedObstacles"), 1);
  EXPECT_EQ(r.i16("DetailedObstacleInput"), 0);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorFh"), 0.75f);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorFf"), 1.0f);
}

TEST(OpaqueRecord, EmptyOnlyWhenAreaAndUAreExactlyZero) {
  OpaqueRecord r = new_opaque_record(false);
  r.set_f32("UValue", 0.000001f);
  EXPECT_FALSE(is_form_empty(r));
  r.set_f32("UValue", 0.0f);
  r.set_f32("NetSurface", -1.0f);
  EXPECT_FALSE(is_form_empty(r));
  r.set_f32("NetSurface", 0.0f);
  r.set_f32("RequiredUN20", 0.3f);  // no other field counts
  EXPECT_TRUE(is_form_empty(r));
}

TEST(OpaqueRecord, IncompleteWithoutOrientationTypeUOrArea) {
  OpaqueRecord r = new_opaque_record(false);
  r.set_text("TypeName", "  Obvodová stěna  ");
  r.set_f32("UValue", 0.25f);
  r.set_f32("NetSurface", 12.0f);
  EXPECT_FALSE(is_incomplete(r));
  struct Case { const char* what; void (*spoil)(OpaqueRecord&); };
  const Case cases[] = {
      {"orientation 9", [](OpaqueRecord& x) { x.set_i16("Orientation", 9); }},
      {"blank type", [](OpaqueRecord& x) { x.set_text("TypeName", "   "); }},
      {"U zero", [](OpaqueRecord& x) { x.set_f32("UValue", 0.0f); }},
      {"negative area", [](OpaqueRecord& x) { x.set_f32("NetSurface", -2.0f); }},
  };
  for (const Case& c : cases) {
    OpaqueRecord x = r;
    c.spoil(x);
    EXPECT_TRUE(is_incomplete(x)) << c.what;
  }
}

TEST(OpaqueRecord, OpeningNumbersFillFromTheStartAndFreeSlotsAreSkipped) {
  OpaqueRecord r = new_opaque_record(false);
  const std::vector<float> ids{12.0f, 3.0f, 9999999.0f};
  set_opening_numbers(r, ids);
  EXPECT_EQ(r.f32("OpeningNumbers", 2), 9999999.0f);  // exact in a float
  EXPECT_EQ(r.f32("OpeningNumbers", 3), -1.0f);
  EXPECT_EQ(placed_opening_numbers(r), ids);  // index order, not sorted

  r.set_f32("OpeningNumbers", 0.0f, 1);  // 0 and negatives are no openings
  EXPECT_EQ(placed_opening_numbers(r), (std::vector<float>{12.0f, 9999999.0f}));

  std::vector<float> many(105);
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<float>(i + 1);
  set_opening_numbers(r, many);
  EXPECT_EQ(placed_opening_numbers(r).size(), 100u);
  EXPECT_EQ(r.f32("OpeningNumbers", 99), 100.0f);

  clear_opening_numbers(r);
  EXPECT_TRUE(placed_opening_numbers(r).empty());
  EXPECT_EQ(r.f32("OpeningNumbers", 0), -1.0f);
}

TEST(OpaqueRecord, OlderRecordsDeriveTheSkyViewFactorFromTheSlope) {
  OpaqueRecord r = new_opaque_record(false);
  r.set_f32("SkyViewFactor", 0.3f);
  r.set_text("VersionTag", "2020");
  r.set_f32("Slope", 0.0f);
  EXPECT_EQ(effective_sky_view_factor(r), 1.0f);
  r.set_f32("Slope", 90.0f);
  EXPECT_EQ(effective_sky_view_factor(r), 0.5f);
  for (const char* tag : {"2020.4", "", "2022"}) {
    r.set_text("VersionTag", tag);
    EXPECT_EQ(effective_sky_view_factor(r), 0.3f) << tag;
  }
}

TEST(OpaqueRecord, TypeNameFillsItsFieldWithoutTerminator) {
  OpaqueRecord r = new_opaque_record(false);
  const std::string name(150, 'k');
  r.set_text("TypeName", name + "přesah");
  EXPECT_EQ(r.text("TypeName"), name);
  EXPECT_FLOAT_EQ(r.f32("NetSurface"), 0.0f);  // the next field is untouched
  r.set_text("TypeName", "Střecha ů → ť");
  EXPECT_EQ(r.text("TypeName"), "Střecha ů ? ť");
}

}  // namespace
}  // namespace common::records
