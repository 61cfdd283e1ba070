/*
 * Checks the opening record from two sides: raw bytes at literal offsets, and values read back by
 * field name. Most tests start from the blank record, change a few fields and call one function.
 * The tests of older records rewrite the version tag, because that tag decides whether a value is
 * taken as stored or worked out. Each test builds its own records, so their order does not matter.
 */
#include "common/records/transparent_record.h"

#include <gtest/gtest.h>

#include <cstring>


namespace common::records {
namespace {

// Reading by literal offset catches a moved field, which setting and reading by name would not
// notice.
TEST(TransparentRecord, FieldsSitWhereTheOpaquePageReadsThem) {
  // The opaque page reads the include flag, the id and the count of a group by position.
  TransparentRecord r;
  r.set_i16("IncludeInCalculation", 1);
  r.set_f32("OpeningId", 4321.0f);
  r.set_i16("WindowCount", 3);
  int16_t i;
  float f;
  std::memcpy(&i, r.bytes().data() + 10, 2);
  EXPECT_EQ(i, 1);
  std::memcpy(&f, r.bytes().data() + 424, 4);
  EXPECT_EQ(f, 4321.0f);
  std::memcpy(&i, r.bytes().data() + 366, 2);
  EXPECT_EQ(i, 3);
}

TEST(TransparentRecord, NewRecordDefaults) {
  const TransparentRecord r = new_transparent_record(17.0f, false);
  EXPECT_EQ(r.text("VersionTag"), "2022");
  EXPECT_EQ(r.i16("IncludeInCalculation"), 1);
  EXPECT_EQ(r.text("WindowTypeName"), "");
  // The text reads as "" above, so only the raw byte shows that the field is padded with spaces.
  EXPECT_EQ(r.bytes()[12], ' ');
  EXPECT_EQ(r.f32("OpeningId"), 17.0f);
  EXPECT_EQ(r.i16("WindowCount"), 1);
  EXPECT_EQ(r.i16("Orientation"), 0);
  EXPECT_FLOAT_EQ(r.f32("TemperatureReductionFactor"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("GlazingCorrectionFactor"), 0.7f);
  EXPECT_FLOAT_EQ(r.f32("Slope"), 90.0f);
  EXPECT_FLOAT_EQ(r.f32("SkyViewFactor"), 0.5f);
  EXPECT_FLOAT_EQ(r.f32("Emissivity"), 0.9f);
  EXPECT_EQ(r.f32("FixedObstacles"), 0.0f);
  EXPECT_EQ(r.i16("DetailedObstacles"), 1);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorBuildings"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorOverhangs"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorFins"), 1.0f);
  // Movable shading: built-in defaults, no device.
  EXPECT_EQ(r.f32("MovableShading"), 0.0f);
  EXPECT_EQ(r.f32("ShadingDetailsKnown"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("DeviceLightTransmittance"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("DeviceShadingFactor"), 1.0f);
  EXPECT_EQ(r.f32("DevicePosition"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("DeviceSolarReflectance"), 0.7f);
  EXPECT_EQ(r.f32("Blinds45"), 1.0f);
  EXPECT_EQ(r.f32("DeviceControl"), 0.0f);
  EXPECT_TRUE(is_form_empty(r));
  EXPECT_TRUE(is_incomplete(r));
  // Results and the reserved tail are zero bytes.
  for (std::size_t i = 612; i < TransparentRecord::kLength; ++i) ASSERT_EQ(r.bytes()[i], '\0') << i;
}

TEST(TransparentRecord, NewRecordWithImplicitShading) {
  const TransparentRecord r = new_transparent_record(1.0f, true);
  EXPECT_EQ(r.f32("FixedObstacles"), 1.0f);
  EXPECT_EQ(r.i16("DetailedObstacles"), 0);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorBuildings"), 0.75f);
  // Only the factor for other buildings drops to 0.75; the overhang factor keeps the value of the
  // plain blank record.
  EXPECT_FLOAT_EQ(r.f32("ShadingFactorOverhangs"), 1.0f);
}

TEST(TransparentRecord, EmptyAndIncomplete) {
  TransparentRecord r = new_transparent_record(1.0f, false);
  r.set_f32("SolarTransmittance", 0.5f);
  EXPECT_FALSE(is_form_empty(r));  // any one of the four above 0 fills the form
  // A negative value is not above 0, so the form counts as empty again.
  r.set_f32("SolarTransmittance", -1.0f);
  EXPECT_TRUE(is_form_empty(r));

  // These four values complete the record, since the blank one already has a count of 1 and an
  // orientation. Each copy below then breaks a single condition, so a failure points to that
  // check.
  r.set_text("WindowTypeName", "Okno Š1");
  r.set_f32("UValue", 1.2f);
  r.set_f32("Width", 1.23f);
  r.set_f32("Height", 1.48f);
  EXPECT_FALSE(is_incomplete(r));
  TransparentRecord no_count = r;
  no_count.set_i16("WindowCount", 0);
  EXPECT_TRUE(is_incomplete(no_count));
  TransparentRecord no_orientation = r;
  // Code 9 means no orientation was given; 0 would not do here, as it is a real direction (east).
  no_orientation.set_i16("Orientation", 9);
  EXPECT_TRUE(is_incomplete(no_orientation));
  TransparentRecord no_height = r;
  no_height.set_f32("Height", 0.0f);
  EXPECT_TRUE(is_incomplete(no_height));
}

TEST(TransparentRecord, OpeningIdsMatchWithinAHundredth) {
  EXPECT_TRUE(same_opening_id(12.0f, 12.005f));
  // Swapping the arguments makes the difference negative, so this fails if the absolute value is
  // dropped.
  EXPECT_TRUE(same_opening_id(12.005f, 12.0f));
  EXPECT_FALSE(same_opening_id(12.0f, 12.02f));
  EXPECT_TRUE(same_opening_id(10'000'000.0f, 10'000'000.0f));
  // At this size neighbouring floats lie 1 apart, so consecutive ids still differ by far more than
  // the 0.01 tolerance.
  EXPECT_FALSE(same_opening_id(9'999'999.0f, 10'000'000.0f));
}

TEST(TransparentRecord, OlderRecordsGetSkyViewFactorFromTheSlope) {
  TransparentRecord r = new_transparent_record(1.0f, false);
  // 0.3 is a value the slope rule cannot give, so the result shows whether the stored field or the
  // rule was used.
  r.set_f32("SkyViewFactor", 0.3f);
  r.set_text("VersionTag", "2020");
  r.set_f32("Slope", 0.0f);
  EXPECT_EQ(effective_sky_view_factor(r), 1.0f);
  r.set_f32("Slope", 90.0f);
  EXPECT_EQ(effective_sky_view_factor(r), 0.5f);
  r.set_text("VersionTag", "2022");
  EXPECT_EQ(effective_sky_view_factor(r), 0.3f);
}

TEST(TransparentRecord, OlderRecordsDeriveTheirMovableShading) {
  struct Case { float factor; float device; float light; };
  // Columns are the stored factor, the expected device flag and the expected light transmittance.
  // For 0.75 a device is present and 0.75 − 0.05 gives 0.70; 1.3 is at least 1, so there is no
  // device and the transmittance is 1.
  const Case cases[] = {{0.75f, 1.0f, 0.70f}, {0.85f, 1.0f, 0.80f}, {1.0f, 0.0f, 1.0f}, {1.3f, 0.0f, 1.0f},
                       // 0,825 - 0,05 = 0,775 and 0,815 - 0,05 = 0,765: the decimal 5 rounds up
                       {0.825f, 1.0f, 0.78f}, {0.815f, 1.0f, 0.77f}};
  for (const Case& c : cases) {
    TransparentRecord r;
    r.set_text("VersionTag", "2020");
    r.set_f32("DeviceShadingFactor", c.factor);
    // Control and shutter mode start at nonzero values, so the zeros expected below prove that
    // they are reset and not merely left alone.
    r.set_f32("DeviceControl", 5.0f);
    r.set_f32("ShutterMode", 2.0f);
    derive_movable_shading_of_older_record(r);
    SCOPED_TRACE(c.factor);
    EXPECT_EQ(r.f32("MovableShading"), c.device);
    // An exact comparison: the result must be the very float of the two-decimal value, which a
    // bare float subtraction need not give.
    EXPECT_EQ(r.f32("DeviceLightTransmittance"), c.light);
    EXPECT_EQ(r.f32("DeviceShadingFactor"), c.factor);  // kept
    EXPECT_EQ(r.f32("ShadingDetailsKnown"), 0.0f);
    EXPECT_EQ(r.f32("DevicePosition"), 0.0f);
    EXPECT_EQ(r.f32("DeviceSolarTransmittance"), 0.0f);
    EXPECT_FLOAT_EQ(r.f32("DeviceSolarReflectance"), 0.7f);
    EXPECT_EQ(r.f32("Blinds45"), 1.0f);
    EXPECT_EQ(r.f32("DeviceControl"), 0.0f);
    EXPECT_EQ(r.f32("ShutterMode"), 0.0f);
  }
  TransparentRecord current = new_transparent_record(1.0f, false);
  // A factor of 0.5 with no device contradicts the derivation rule. If the "2022" record were not
  // skipped, the device flag would become 1, the light transmittance 0.45 and the reflectance 0.7,
  // and the comparison with the copy would fail.
  current.set_f32("DeviceShadingFactor", 0.5f);
  current.set_f32("DeviceSolarReflectance", 0.2f);
  const TransparentRecord before = current;
  derive_movable_shading_of_older_record(current);
  EXPECT_TRUE(current == before);
}

TEST(TransparentRecord, NamesAreCutAndCzechSurvives) {
  TransparentRecord r = new_transparent_record(1.0f, false);
  r.set_text("Comment", std::string(151, 'c'));
  EXPECT_EQ(r.text("Comment"), std::string(150, 'c'));
  // Width starts at byte 312, right after Comment (162 + 150), so a 151st character written past
  // the end would show up here.
  EXPECT_EQ(r.f32("Width"), 0.0f);
  r.set_text("WindowTypeName", "Balkónové dveře šťů");
  EXPECT_EQ(r.text("WindowTypeName"), "Balkónové dveře šťů");
}

}  // namespace
}  // namespace common::records
