/*
 * Pins down the rules of a photovoltaic system record: what a blank form holds, when a record
 * counts as empty, complete or productive, and how entered values are clamped, rounded or cut. The
 * emptiness and completeness tests start from one record that passes and change a value at a time,
 * so a changed answer points to that value.
 */
#include "common/records/pv_system_record.h"

#include <gtest/gtest.h>

#include <cmath>


namespace common::records {
namespace {

// The blank form already brings one panel and inverter efficiencies of 96 and 95 %, so these five
// values are enough to make it complete and productive.
PvSystemRecord complete_record() {
  PvSystemRecord r = new_pv_system_record("Praha-Karlov", 50.07f, 0.2f);
  r.set_f32("PanelSurface", 1.7f);
  r.set_f32("PanelEfficiency", 20.5f);
  r.set_f32("PowerTemperatureCoefficient", -0.35f);
  r.set_f32("AngularLossFactor", 0.16f);
  r.set_f32("NominalOperatingTemperature", 45.0f);
  return r;
}

TEST(PvSystemRecord, NewRecordIsABlankFormWithTheTaskValues) {
  const PvSystemRecord r = new_pv_system_record("obecná lokalita", 49.74f, 0.1f);
  EXPECT_EQ(r.text("ClimateDataName"), "obecná lokalita");
  EXPECT_FLOAT_EQ(r.f32("Latitude"), 49.74f);
  EXPECT_FLOAT_EQ(r.f32("Albedo"), 0.1f);
  EXPECT_EQ(r.i16("Orientation"), pv_system::kSouth);
  EXPECT_FLOAT_EQ(r.f32("PanelAzimuth"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("RowReduction"), 2.0f);
  EXPECT_FLOAT_EQ(r.f32("ShadingFactor"), 1.0f);
  EXPECT_EQ(r.i16("PanelCount"), 1);
  EXPECT_FLOAT_EQ(r.f32("InverterMaxEfficiency"), 96.0f);
  EXPECT_FLOAT_EQ(r.f32("InverterEuroEfficiency"), 95.0f);
  EXPECT_FLOAT_EQ(r.f32("DcLosses"), 2.0f);
  EXPECT_FLOAT_EQ(r.f32("AcLosses"), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("OtherLosses"), 2.0f);
  // Reading trims the blanks, so only the raw byte at the field's offset tells padding from zero
  // bytes.
  EXPECT_EQ(r.bytes()[508], ' ');  // PanelName blank-padded
  // Offset 1584 is where the reserved blocks begin; they run to the record's end and stay zero,
  // the reserved texts included.
  for (std::size_t i = 1584; i < PvSystemRecord::kLength; ++i) ASSERT_EQ(r.bytes()[i], '\0') << i;
  // A blank form is empty, incomplete and gives no production.
  EXPECT_TRUE(is_form_empty(r));
  EXPECT_FALSE(is_complete(r));
  EXPECT_FALSE(has_production_data(r));
}

TEST(PvSystemRecord, EmptyWhenCountSurfaceOrEfficiencyIsZero) {
  PvSystemRecord r = complete_record();
  EXPECT_FALSE(is_form_empty(r));
  // One zero factor is enough: 0 x 1.7 x 20.5 is 0.
  r.set_i16("PanelCount", 0);
  EXPECT_TRUE(is_form_empty(r));
  EXPECT_FALSE(has_production_data(r));
}

TEST(PvSystemRecord, CompletenessRules) {
  EXPECT_TRUE(is_complete(complete_record()));
  PvSystemRecord no_climate = complete_record();
  // Blanks alone do not count as a name, and only is_complete looks at the name.
  no_climate.set_text("ClimateDataName", "   ");
  EXPECT_TRUE(has_all_parameters(no_climate));
  EXPECT_FALSE(is_complete(no_climate));

  // The operating temperature matters only for its method.
  PvSystemRecord sandia = complete_record();
  sandia.set_f32("NominalOperatingTemperature", 0.0f);
  EXPECT_FALSE(has_all_parameters(sandia));
  sandia.set_i16("TemperatureMethod", pv_system::kSandiaModel);
  EXPECT_TRUE(has_all_parameters(sandia));
  // ... but the calculation asks for it whatever the method.
  EXPECT_FALSE(has_production_data(sandia));

  PvSystemRecord no_coefficient = complete_record();
  no_coefficient.set_f32("PowerTemperatureCoefficient", 0.0f);
  EXPECT_FALSE(has_all_parameters(no_coefficient));
  EXPECT_TRUE(has_production_data(complete_record()));
}

TEST(PvSystemRecord, StoredShadingFactorAndPanelCount) {
  EXPECT_FLOAT_EQ(stored_shading_factor(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(stored_shading_factor(-0.2f), 0.0f);
  EXPECT_FLOAT_EQ(stored_shading_factor(0.65f), 0.65f);
  // The halves go to the even neighbour: 2.5 down to 2, but 3.5 up to 4.
  const std::pair<float, int16_t> counts[] = {{2.6f, 3}, {-4.0f, 0}, {2.5f, 2}, {3.5f, 4}, {-0.4f, 0}};
  for (auto [entered, stored] : counts) EXPECT_EQ(stored_panel_count(entered), stored) << entered;
  // 40000 is above 32767, the largest 16-bit value.
  EXPECT_EQ(stored_panel_count(40000.0f), std::nullopt);
  EXPECT_EQ(stored_panel_count(NAN), std::nullopt);
}

TEST(PvSystemRecord, LongTextIsCutTo500) {
  PvSystemRecord r = new_pv_system_record("", 0, 0);
  // One byte too many: an overrun would land in InverterMaxEfficiency, which starts right behind
  // this field at 1564.
  r.set_text("InverterName", std::string(501, 'y'));
  EXPECT_EQ(r.text("InverterName"), std::string(500, 'y'));
  EXPECT_FLOAT_EQ(r.f32("InverterMaxEfficiency"), 96.0f);  // the next field is untouched
}

}  // namespace
}  // namespace common::records
