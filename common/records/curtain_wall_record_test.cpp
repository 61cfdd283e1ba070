/*
 * Checks the curtain-wall record at two levels: field values through the named accessors, and raw
 * bytes where padding or untouched areas matter. Most cases start from the blank record and change
 * only what the case is about, so a failure points at one rule. The last case starts from a zeroed
 * record, because it plays an older one whose tag and few inputs are set by hand.
 */
#include "common/records/curtain_wall_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>


namespace common::records {
namespace {

TEST(CurtainWallRecord, NewRecordDefaults) {
  const CurtainWallRecord r = new_curtain_wall_record(false);
  EXPECT_EQ(r.text("VersionTag"), "2022");
  // Raw bytes are compared because text() drops the trailing blanks and would not show how the
  // field is padded.
  EXPECT_EQ(std::string(r.bytes().data() + 10, 250), std::string(250, ' '));  // blank type name
  EXPECT_EQ(std::string(r.bytes().data() + 424, 10), std::string(10, ' '));   // blank code
  EXPECT_EQ(r.i16("Included"), 1);
  EXPECT_FLOAT_EQ(r.f32("ReductionFactor"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("Slope"), 90.0f);
  EXPECT_FLOAT_EQ(r.f32("SkyViewFactor"), 0.5f);
  EXPECT_FLOAT_EQ(r.f32("SectionCount"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("RequiredUN20Transparent"), 1.5f);
  EXPECT_FLOAT_EQ(r.f32("RequiredUN20Opaque"), 0.3f);
  EXPECT_FLOAT_EQ(r.f32("PanelAbsorptance"), 0.6f);
  EXPECT_FLOAT_EQ(r.f32("GlazingEmissivity"), 0.9f);
  EXPECT_FLOAT_EQ(r.f32("PanelEmissivity"), 0.9f);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorBuildings"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorOverhangs"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorFins"), 1.0f);
  EXPECT_EQ(r.i16("FixedObstacles"), 0);
  EXPECT_EQ(r.i16("DetailedObstacles"), 1);
  EXPECT_EQ(r.f32("SectionArea"), 0.0f);
  EXPECT_EQ(r.f32("SectionU"), 0.0f);
  EXPECT_EQ(r.f32("GlazingCorrectionFactor"), 0.0f);
  EXPECT_EQ(r.f32("HasShadingDevice"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("DeviceReductionFactor"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("DeviceLightTransmittance"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("DeviceSolarReflectance"), 0.7f);
  EXPECT_EQ(r.f32("DeviceBlinds45"), 1.0f);
  // Offset 642 is the first result field, so the loop covers the results and the reserved blocks,
  // 5056 - 642 = 4414 bytes. ASSERT stops at the first wrong byte and the streamed index names it.
  for (std::size_t i = 642; i < CurtainWallRecord::kLength; ++i) ASSERT_EQ(r.bytes()[i], '\0') << i;
  EXPECT_TRUE(is_form_empty(r));
  EXPECT_TRUE(is_incomplete(r));
}

TEST(CurtainWallRecord, NewRecordWithImplicitShading) {
  const CurtainWallRecord r = new_curtain_wall_record(true);
  EXPECT_EQ(r.i16("FixedObstacles"), 1);
  EXPECT_EQ(r.i16("DetailedObstacles"), 0);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorBuildings"), 0.75f);
}

TEST(CurtainWallRecord, CommentIsCutAtItsWidthAndPaddedWithBlanks) {
  CurtainWallRecord r = new_curtain_wall_record(false);
  // Ten characters more than the field holds.
  r.set_text("Comment", std::string(160, 'k'));
  EXPECT_EQ(r.text("Comment"), std::string(150, 'k'));
  r.set_text("Comment", "LOP jih ťů");
  EXPECT_EQ(r.text("Comment"), "LOP jih ťů");
  // The text has 10 characters, of which ť and ů take two bytes each in UTF-8. A blank at index 10
  // shows that the record spends one byte on each character; 12 bytes of UTF-8 would still fill
  // this place. It also shows that the earlier run of k is gone.
  EXPECT_EQ(r.bytes()[262 + 10], ' ');
  EXPECT_EQ(r.bytes()[262 + 149], ' ');
  // SectionWidth begins at 262 + 150 = 412, directly behind the comment, so an overlong write
  // would land in it.
  EXPECT_EQ(r.f32("SectionWidth"), 0.0f);  // the next field is untouched
}

TEST(CurtainWallRecord, EmptyFormsAndZonesWithoutData) {
  CurtainWallRecord blank = new_curtain_wall_record(false);
  blank.set_f32("TransparentU", 1.1f);  // fields outside the four do not count
  EXPECT_TRUE(is_form_empty(blank));
  blank.set_f32("SectionArea", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(is_form_empty(blank));
  using Fill = void (*)(CurtainWallRecord&);
  // One setter for each field the emptiness check reads. The lambdas capture nothing, so they
  // convert to plain function pointers.
  const Fill fills[] = {
      [](CurtainWallRecord& r) { r.set_f32("SectionArea", 2.0f); },
      [](CurtainWallRecord& r) { r.set_f32("SectionU", 0.8f); },
      [](CurtainWallRecord& r) { r.set_f32("RequiredU", 1.5f); },
      [](CurtainWallRecord& r) { r.set_f32("RecommendedU", 1.2f); },
  };
  for (std::size_t i = 0; i < std::size(fills); ++i) {
    // A fresh record for every setter proves that one field alone is enough to make the form count
    // as filled.
    CurtainWallRecord r = new_curtain_wall_record(false);
    fills[i](r);
    EXPECT_FALSE(is_form_empty(r)) << "case " << i;
  }

  CurtainWallRecord filled = new_curtain_wall_record(false);
  filled.set_f32("SectionArea", 4.0f);
  // Differs from the filled record only in the flag, so the results below depend on Included and
  // not on the values.
  CurtainWallRecord excluded = filled;
  excluded.set_i16("Included", 0);
  EXPECT_FALSE(zone_has_curtain_wall_data(std::vector<CurtainWallRecord>{}));
  EXPECT_FALSE(zone_has_curtain_wall_data(std::vector{new_curtain_wall_record(false)}));
  EXPECT_FALSE(zone_has_curtain_wall_data(std::vector{excluded}));
  // One included, filled record is enough, even behind an excluded one.
  EXPECT_TRUE(zone_has_curtain_wall_data(std::vector{excluded, filled}));
}

TEST(CurtainWallRecord, Incomplete) {
  CurtainWallRecord r = new_curtain_wall_record(false);
  r.set_text("TypeName", "LOP typ A");
  r.set_f32("SectionU", 0.9f);
  r.set_f32("SectionWidth", 1.2f);
  r.set_f32("SectionHeight", 3.0f);
  // The section count 1 and the orientation East come from the blank record; the four values set
  // above are all that was lacking.
  EXPECT_FALSE(is_incomplete(r));
  // Each copy breaks a single condition of a complete wall, so no other condition can be the cause
  // of the result.
  CurtainWallRecord no_count = r;
  no_count.set_f32("SectionCount", 0.0f);
  EXPECT_TRUE(is_incomplete(no_count));
  CurtainWallRecord no_orientation = r;
  no_orientation.set_i16("Orientation", 9);
  EXPECT_TRUE(is_incomplete(no_orientation));
}

TEST(CurtainWallRecord, OlderRecordsSkyViewFactorAndMovableShading) {
  CurtainWallRecord r;
  r.set_text("VersionTag", "2020");
  // Differs from both 1 and 0.5, so a result taken from the stored field would be noticed.
  r.set_f32("SkyViewFactor", 0.3f);
  r.set_f32("Slope", 0.0f);
  EXPECT_EQ(effective_sky_view_factor(r), 1.0f);
  r.set_f32("Slope", 30.0f);
  EXPECT_EQ(effective_sky_view_factor(r), 0.5f);

  r.set_f32("DeviceReductionFactor", 0.85f);
  // Set to a value other than 0 so that the reset by the derivation can be seen.
  r.set_f32("ShutterMode", 1.0f);
  derive_movable_shading_of_older_record(r);
  EXPECT_EQ(r.f32("HasShadingDevice"), 1.0f);
  // Compared exactly on purpose: 0.85 - 0.05 in binary floating point can miss the float nearest
  // to 0.80, and the rounding to two decimals has to bring it there.
  EXPECT_EQ(r.f32("DeviceLightTransmittance"), 0.80f);
  EXPECT_EQ(r.f32("DeviceSolarTransmittance"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("DeviceSolarReflectance"), 0.7f);
  EXPECT_EQ(r.f32("DeviceBlinds45"), 1.0f);
  EXPECT_EQ(r.f32("DevicePosition"), 0.0f);
  EXPECT_EQ(r.f32("DeviceControl"), 0.0f);
  EXPECT_EQ(r.f32("ShutterMode"), 0.0f);

  // The limit itself: exactly 1 already means no device. The record still has its "2020" tag, so
  // the second call works again and takes back the device set by the first.
  r.set_f32("DeviceReductionFactor", 1.0f);
  derive_movable_shading_of_older_record(r);
  EXPECT_EQ(r.f32("HasShadingDevice"), 0.0f);
  EXPECT_EQ(r.f32("DeviceLightTransmittance"), 1.0f);

  // Only the exact tag "2020" ignores the stored factor; a blank tag and "2020.4" do not match it.
  // Slope is still 30, so the wrong branch would return 0.5 instead of 0.3.
  for (const char* tag : {"2022", "", "2020.4"}) {
    CurtainWallRecord x = r;
    x.set_text("VersionTag", tag);
    EXPECT_EQ(effective_sky_view_factor(x), 0.3f) << tag;
  }
  CurtainWallRecord current = new_curtain_wall_record(false);
  // Both values would lead to changes if the derivation ran: the position would return to 0, and a
  // factor of 0.4 would bring in a device with light transmittance 0.35.
  current.set_f32("DevicePosition", 1.0f);
  current.set_f32("DeviceReductionFactor", 0.4f);
  const CurtainWallRecord before = current;
  derive_movable_shading_of_older_record(current);
  EXPECT_TRUE(current == before);
}

}  // namespace
}  // namespace common::records
