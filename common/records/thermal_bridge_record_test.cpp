#include "common/records/thermal_bridge_record.h"

#include <gtest/gtest.h>


namespace common::records {
namespace {

TEST(ThermalBridgeRecord, NewRecordIsABlankForm) {
  const ThermalBridgeRecord r = new_thermal_bridge_record();
  EXPECT_EQ(r.text("VersionTag"), "2020");
  EXPECT_EQ(r.text("SetName"), "sada tep. vazeb");
  EXPECT_EQ(r.i16("LinearInUse", 0), 0);
  EXPECT_EQ(r.text("PointName", 9), "");
  EXPECT_EQ(r.bytes()[1820 + 9 * 150], ' ');  // names blank-padded
  EXPECT_FLOAT_EQ(r.f32("LinearFactorB", 9), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("PointFactorB", 0), 1.0f);
  EXPECT_FLOAT_EQ(r.f32("LinearLength", 0), 0.0f);
  for (std::size_t i = 3400; i < ThermalBridgeRecord::kLength; ++i) ASSERT_EQ(r.bytes()[i], '\0') << i;
  EXPECT_TRUE(is_form_empty(r));
  EXPECT_EQ(thermal_bridges_h(r), 0.0);
}

TEST(ThermalBridgeRecord, HeatTransferOfUsedRows) {
  ThermalBridgeRecord r = new_thermal_bridge_record();
  r.set_i16("LinearInUse", 1, 2);
  r.set_f32("LinearLength", 10.0f, 2);
  r.set_f32("LinearPsi", 0.1f, 2);
  r.set_f32("LinearFactorB", 0.5f, 2);
  EXPECT_NEAR(linear_bridge_h(r, 2), 0.5, 1e-6);
  r.set_i16("PointInUse", 1, 7);
  r.set_f32("PointChi", 0.2f, 7);
  EXPECT_NEAR(point_bridge_h(r, 7), 0.2, 1e-6);
  EXPECT_NEAR(thermal_bridges_h(r), 0.7, 1e-6);

  // A row with values but not exactly in use (flag 1) is ignored.
  r.set_i16("LinearInUse", -1, 2);
  EXPECT_EQ(linear_bridge_h(r, 2), 0.0);
  EXPECT_NEAR(thermal_bridges_h(r), 0.2, 1e-6);
}

TEST(ThermalBridgeRecord, ZeroPsiAndZeroLengthRows) {
  // L = 3, psi = 0: contributes and counts nothing, yet the form is not empty.
  ThermalBridgeRecord length_only = new_thermal_bridge_record();
  length_only.set_i16("LinearInUse", 1, 0);
  length_only.set_f32("LinearLength", 3.0f, 0);
  EXPECT_EQ(linear_bridge_h(length_only, 0), 0.0);
  EXPECT_EQ(counted_bridges(length_only).linear, 0);
  EXPECT_FALSE(is_form_empty(length_only));

  // psi = 0.05, L = 0: contributes 0 W/K but counts in the overview and makes the form non-empty.
  ThermalBridgeRecord psi_only = new_thermal_bridge_record();
  psi_only.set_i16("LinearInUse", 1, 4);
  psi_only.set_f32("LinearPsi", 0.05f, 4);
  EXPECT_EQ(linear_bridge_h(psi_only, 4), 0.0);
  EXPECT_EQ(counted_bridges(psi_only).linear, 1);
  EXPECT_FALSE(is_form_empty(psi_only));

  // A negative length is not counted; a negative chi is.
  psi_only.set_f32("LinearLength", -1.0f, 4);
  psi_only.set_i16("PointInUse", 1, 0);
  psi_only.set_f32("PointChi", -0.3f, 0);
  EXPECT_EQ(counted_bridges(psi_only).linear, 0);
  EXPECT_EQ(counted_bridges(psi_only).point, 1);
}

TEST(ThermalBridgeRecord, LongNameIsCutAndCzechSurvives) {
  ThermalBridgeRecord r = new_thermal_bridge_record();
  r.set_text("LinearName", std::string(151, 'x'), 0);
  EXPECT_EQ(r.text("LinearName", 0), std::string(150, 'x'));
  EXPECT_EQ(r.text("LinearName", 1), "");  // the next element is untouched
  r.set_text("SetName", "  Styk stěny a střechy – ťuk ů ");
  EXPECT_EQ(r.text("SetName"), "Styk stěny a střechy – ťuk ů");
}

}  // namespace
}  // namespace common::records
