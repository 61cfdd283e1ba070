/*
 * Checks the rules built on a collector system record: when a form counts as empty, complete or
 * ready for production data, how the incidence modifiers are interpolated, and how entered values
 * are converted for storage. Each test starts from a blank record or from the filled flat
 * collector below and changes a few fields, so a failure points at the field just changed. Byte
 * offsets are used where reading through the named fields would hide padding or zero bytes.
 */
#include "common/records/collector_system_record.h"

#include <gtest/gtest.h>


namespace common::records {
namespace {

using collector_system::ModifierCurve;

// Fills just enough for has_all_parameters and is_complete to hold for a flat collector. The tests
// then take one condition away at a time, so adding or dropping a field here shifts what they
// prove.
CollectorSystemRecord complete_flat_collector() {
  CollectorSystemRecord r = new_collector_system_record("Brno", 49.2f, 0.2f);
  r.set_f32("CollectorAperture", 2.3f);
  r.set_f32("Eta0", 0.78f);
  r.set_f32("LossCoefficientA1", 3.5f);
  r.set_f32("MeanFluidTemperature", 45.0f);
  // Element k of a modifier curve belongs to 10·k degrees, so this is the value at 50 degrees. One
  // non-zero inner element is enough for the curve to count as filled.
  r.set_f32("LongitudinalModifiers", 0.95f, 5);
  return r;
}

TEST(CollectorSystemRecord, NewRecordIsABlankFormWithTheTaskValues) {
  const CollectorSystemRecord r = new_collector_system_record("obecná lokalita", 49.74f, 0.1f);
  EXPECT_EQ(r.text("ClimateDataName"), "obecná lokalita");
  EXPECT_FLOAT_EQ(r.f32("Latitude"), 49.74f);
  EXPECT_FLOAT_EQ(r.f32("GroundAlbedo"), 0.1f);
  // Checked on the raw byte because text() trims and would not show the padding.
  EXPECT_EQ(r.bytes()[508], ' ');  // CollectorName blank-padded
  EXPECT_FLOAT_EQ(r.f32("ShadingFactor"), 1.0f);
  EXPECT_EQ(r.i16("CollectorCount"), 1);
  EXPECT_EQ(r.i16("CollectorType"), collector_system::kFlatGlazed);
  EXPECT_EQ(r.i16("CollectorOrientation"), collector_system::kSouth);
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_FLOAT_EQ(r.f32("LongitudinalModifiers", k), k == 0 ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(r.f32("TransverseModifiers", k), k == 0 ? 1.0f : 0.0f);
  }
  // ASSERT stops at the first wrong byte; EXPECT would report every one up to the end of the
  // record.
  for (std::size_t i = 1132; i < CollectorSystemRecord::kLength; ++i) ASSERT_EQ(r.bytes()[i], '\0') << i;
  // The default count of 1 and shading factor of 1 do not make a form filled.
  EXPECT_TRUE(is_form_empty(r));
  EXPECT_FALSE(has_production_data(r));
  // Two blank records with the same task values are byte-identical.
  EXPECT_TRUE(r == new_collector_system_record("obecná lokalita", 49.74f, 0.1f));
}

TEST(CollectorSystemRecord, EmptyTest) {
  CollectorSystemRecord r = complete_flat_collector();
  EXPECT_FALSE(is_form_empty(r));
  r.set_i16("CollectorCount", 0);  // no collectors: empty, not incomplete
  EXPECT_TRUE(is_form_empty(r));
  EXPECT_TRUE(has_all_parameters(r));
  EXPECT_FALSE(has_production_data(r));

  // A non-zero product with only negative inputs is empty too.
  CollectorSystemRecord negative = new_collector_system_record("", 0, 0);
  // The count is still 1, so the product is -1.0 × -0.5 = 0.5. A check of the product alone would
  // take this form for a filled one.
  negative.set_f32("CollectorAperture", -1.0f);
  negative.set_f32("Eta0", -0.5f);
  EXPECT_TRUE(is_form_empty(negative));
}

TEST(CollectorSystemRecord, CompletenessCountsOnlyInnerModifiers) {
  // Blank modifier table (1 at 0 degrees, 0 elsewhere): incomplete.
  CollectorSystemRecord r = complete_flat_collector();
  // Element 0 keeps its 1 from the blank record, so the curve is now non-zero at 0 and 90 degrees
  // and nowhere between.
  r.set_f32("LongitudinalModifiers", 0.0f, 5);
  r.set_f32("LongitudinalModifiers", 0.5f, 9);  // 90 degrees does not count either
  EXPECT_FALSE(has_all_parameters(r));

  // A flat collector needs no transverse curve; a tube collector does.
  CollectorSystemRecord flat = complete_flat_collector();
  EXPECT_TRUE(has_all_parameters(flat));
  EXPECT_TRUE(is_complete(flat));
  // Changing the type alone makes the same record incomplete. Element 8 (80 degrees), the last
  // inner one, then completes the transverse curve.
  flat.set_i16("CollectorType", collector_system::kTubeFlatAbsorber);
  EXPECT_FALSE(has_all_parameters(flat));
  flat.set_f32("TransverseModifiers", 0.9f, 8);
  EXPECT_TRUE(has_all_parameters(flat));

  // The climate name counts for is_complete but not for has_all_parameters or has_production_data.
  CollectorSystemRecord no_climate = complete_flat_collector();
  no_climate.set_text("ClimateDataName", "");
  EXPECT_TRUE(has_all_parameters(no_climate));
  EXPECT_FALSE(is_complete(no_climate));
  EXPECT_TRUE(has_production_data(no_climate));
}

TEST(CollectorSystemRecord, IncidenceAngleModifier) {
  CollectorSystemRecord r = new_collector_system_record("", 0, 0);
  // The curve rises from 0.50 at 0 degrees to 0.95 at 90. Neither end holds the value returned
  // there (1 and 0), so the special cases at both ends can be told from plain table reads.
  for (std::size_t k = 0; k < 10; ++k) r.set_f32("LongitudinalModifiers", 0.5f + 0.05f * static_cast<float>(k), k);
  r.set_f32("TransverseModifiers", 0.8f, 8);
  r.set_f32("TransverseModifiers", 0.4f, 9);
  EXPECT_DOUBLE_EQ(incidence_angle_modifier(r, ModifierCurve::Longitudinal, -5.0), 1.0);
  EXPECT_DOUBLE_EQ(incidence_angle_modifier(r, ModifierCurve::Longitudinal, 95.0), 0.0);
  EXPECT_DOUBLE_EQ(incidence_angle_modifier(r, ModifierCurve::Longitudinal, 90.0), 0.0);
  // 45 degrees: mean of elements 4 and 5.
  EXPECT_NEAR(incidence_angle_modifier(r, ModifierCurve::Longitudinal, 45.0), (0.70 + 0.75) / 2, 1e-6);
  EXPECT_NEAR(incidence_angle_modifier(r, ModifierCurve::Longitudinal, 30.0), 0.65, 1e-6);
  // Halfway between 0.8 and 0.4. Element 9 still serves as the upper interpolation point below 90
  // degrees, although 90 itself gives 0.
  EXPECT_NEAR(incidence_angle_modifier(r, ModifierCurve::Transverse, 85.0), 0.6, 1e-6);
  EXPECT_NEAR(incidence_angle_modifier(r, ModifierCurve::Transverse, 5.0), 0.5, 1e-6);  // 1 at 0, 0 at 10
  // Exactly 0 degrees gives 1, not the 0° element (0.5); 0.5° interpolates between the 0° and 10°
  // elements; exactly 10·k degrees gives element k.
  EXPECT_DOUBLE_EQ(incidence_angle_modifier(r, ModifierCurve::Longitudinal, 0.0), 1.0);
  // This is 0.55 - 0.0475 = 0.5025, so the modifier drops from 1 to about 0.5 as soon as the angle
  // leaves 0.
  EXPECT_NEAR(incidence_angle_modifier(r, ModifierCurve::Longitudinal, 0.5), 0.55 + (0.50 - 0.55) * 9.5 / 10, 1e-6);
  // Stops at 8 because 90 degrees gives 0 and not element 9.
  for (std::size_t k = 1; k <= 8; ++k)
    EXPECT_NEAR(incidence_angle_modifier(r, ModifierCurve::Longitudinal, 10.0 * static_cast<double>(k)),
                0.5 + 0.05 * static_cast<double>(k), 1e-6) << k;
}

TEST(CollectorSystemRecord, BeamModifierOfFlatAndTubeCollectors) {
  CollectorSystemRecord r = new_collector_system_record("", 0, 0);
  for (std::size_t k = 0; k < 10; ++k) {
    r.set_f32("LongitudinalModifiers", 1.0f - 0.1f * static_cast<float>(k), k);
    // The transverse curve lies 0.2 above the longitudinal one, so swapped curves would show: 35
    // and 20 degrees would give 0.85 × 0.8 = 0.68 instead of 0.65.
    r.set_f32("TransverseModifiers", 1.2f - 0.1f * static_cast<float>(k), k);
  }
  EXPECT_NEAR(beam_incidence_modifier(r, false, 35.0, 20.0), 0.65, 1e-6);  // the transverse curve unused
  EXPECT_NEAR(beam_incidence_modifier(r, true, 35.0, 20.0), 0.65 * 1.0, 1e-6);
  // Longitudinal at 35 degrees is the mean of 0.7 and 0.6, transverse at 45 the mean of 0.8 and
  // 0.7; a tube collector multiplies the two.
  EXPECT_NEAR(beam_incidence_modifier(r, true, 35.0, 45.0), 0.65 * 0.75, 1e-6);
  EXPECT_DOUBLE_EQ(beam_incidence_modifier(r, true, 35.0, 90.0), 0.0);
}

TEST(CollectorSystemRecord, StoredShadingFactorAndCount) {
  EXPECT_FLOAT_EQ(stored_collector_shading_factor(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(stored_collector_shading_factor(-0.2f), 0.0f);
  // Halves go to the even neighbour (2.5 to 2, 3.5 to 4) and negative counts become 0. A count too
  // large for int16_t gives no value instead of a wrapped one, so callers must handle nullopt.
  const std::pair<float, int16_t> counts[] = {{2.5f, 2}, {3.5f, 4}, {-3.0f, 0}, {7.2f, 7}};
  for (auto [entered, stored] : counts) EXPECT_EQ(stored_collector_count(entered), stored) << entered;
  EXPECT_EQ(stored_collector_count(1e6f), std::nullopt);
}

TEST(CollectorSystemRecord, NameIsPaddedCutAndReadTrimmed) {
  CollectorSystemRecord r = new_collector_system_record("", 0, 0);
  r.set_text("CollectorName", "  Kolektor Šťastný ů  ");
  EXPECT_EQ(r.text("CollectorName"), "Kolektor Šťastný ů");
  // Last byte of the 500-byte field: the padding reaches its end.
  EXPECT_EQ(r.bytes()[508 + 499], ' ');
  r.set_text("CollectorName", std::string(600, 'k'));
  EXPECT_EQ(r.text("CollectorName"), std::string(500, 'k'));
  EXPECT_FLOAT_EQ(r.f32("CollectorAperture"), 0.0f);
}

}  // namespace
}  // namespace common::records
