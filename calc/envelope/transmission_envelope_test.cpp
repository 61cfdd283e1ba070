// transmission_envelope_test.cpp: direct transmission of a zone, checked against hand products.
#include "calc/envelope/transmission_envelope.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

using namespace common::records;

EnvelopeZoneConditions zone() {
  EnvelopeZoneConditions z;
  z.reference.fR = 0.8f;  // U_ref = 0.8 U_N, U_ref2 = 0.7 U_N (no cap: no vertical envelope given)
  return z;
}

OpaqueRecord wall(float a, float u, float b, float u_n) {
  OpaqueRecord r;
  r.blank_all_texts();
  r.set_i16("IncludeInCalculation", 1);
  r.set_f32("NetSurface", a);
  r.set_f32("UValue", u);
  r.set_f32("TemperatureReductionFactor", b);
  r.set_f32("RequiredUN20", u_n);
  return r;
}

TransparentRecord window(float w, float h, int16_t n, float u, float u_n) {
  TransparentRecord r;
  r.blank_all_texts();
  r.set_i16("IncludeInCalculation", 1);
  r.set_f32("Width", w);
  r.set_f32("Height", h);
  r.set_i16("WindowCount", n);
  r.set_f32("UValue", u);
  r.set_f32("RequiredU20", u_n);
  r.set_f32("TemperatureReductionFactor", 1.0f);
  return r;
}

TEST(EnvelopeTransmission, OpaqueWindowsAndBridges) {
  // Wall 50 m2, U 0.25, b 1, U_N 0.3: H = 12.5, ref 50 0.24 = 12, ABC 50 0.21 = 10.5, A U_N b = 15.
  // Windows 1.5 x 1.2 x 2 = 3.6 m2, U 1.2, Delta R 0.2: U_eff = 1/(1/1.2 + 0.1) = 1.0714286 -> 3.8571429;
  // U_N 0 -> 1.5 stored, requirement 5.4, ref 3.6 1.2 = 4.32, ABC 3.6 1.05 = 3.78;
  // jamb psi 0.05: 2 1.2 0.05 2 = 0.24. Linear bridge 10 m x -0.02 x 1 = -0.2; point chi 0.1 x 0.5 = 0.05.
  std::vector<OpaqueRecord> walls = {wall(50, 0.25f, 1, 0.3f), wall(20, 0.0f, 1, 0.0f)};
  std::vector<TransparentRecord> windows = {window(1.5f, 1.2f, 2, 1.2f, 0.0f)};
  windows[0].set_f32("ShutterResistance", 0.2f);
  windows[0].set_f32("PsiJamb", 0.05f);
  ThermalBridgeRecord bridges;
  bridges.blank_all_texts();
  bridges.set_i16("LinearInUse", 1, 0);
  bridges.set_f32("LinearLength", 10.0f, 0);
  bridges.set_f32("LinearPsi", -0.02f, 0);
  bridges.set_f32("LinearFactorB", 1.0f, 0);
  bridges.set_i16("PointInUse", 1, 3);
  bridges.set_f32("PointChi", 0.1f, 3);
  bridges.set_f32("PointFactorB", 0.5f, 3);
  const std::vector<ThermalBridgeRecord> bridge_file = {bridges};

  const EnvelopeCoefficients c = ComputeEnvelopeTransmission(walls, windows, {}, bridge_file, zone());
  EXPECT_NEAR(c.Hd, 12.5 + 3.8571429 + 0.24 - 0.2 + 0.05, 1e-5);
  EXPECT_NEAR(c.HdTJ, 0.24 - 0.2 + 0.05, 1e-6);
  EXPECT_NEAR(c.Hd_ref, 12.0 + 4.32, 1e-5);
  EXPECT_NEAR(c.Hd_ABC, 10.5 + 3.78, 1e-5);
  EXPECT_NEAR(c.SumaA_UN_b, 15.0 + 5.4, 1e-5);
  EXPECT_TRUE(c.VazbyZadany);
  EXPECT_FLOAT_EQ(windows[0].f32("RequiredU20"), 1.5f);
  EXPECT_NEAR(windows[0].f32("JunctionHeatTransfer"), 0.24, 1e-6);
  // A wall without U adds nothing, its products are 0 and its U_N of 0 stays 0.
  EXPECT_EQ(walls[1].f32("HeatTransferCoefficient"), 0.0f);
  EXPECT_EQ(walls[1].f32("RequiredUN20"), 0.0f);
}

TEST(EnvelopeTransmission, ApproximateBridgesAndCoolChambers) {
  EnvelopeZoneConditions z = zone();
  z.VazbyPriblizne = true;
  z.DeltaU = 0.05f;
  std::vector<OpaqueRecord> walls = {wall(10, 0.5f, 1, 0.3f)};
  walls[0].set_text("RequirementCode", "CoolCham11");
  std::vector<TransparentRecord> windows = {window(1.0f, 2.0f, 1, 1.0f, 1.2f)};
  windows[0].set_f32("PsiHead", 0.1f);
  const EnvelopeCoefficients c = ComputeEnvelopeTransmission(walls, windows, {}, {}, z);
  EXPECT_NEAR(c.Hd, 5.0 + 2.0, 1e-6);  // no junction term
  EXPECT_EQ(c.HdTJ, 0.0f);
  EXPECT_NEAR(windows[0].f32("JunctionHeatTransfer"), 2.0 * 0.05, 1e-7);
  EXPECT_FLOAT_EQ(walls[0].f32("UReference"), 0.3f);  // U_N unchanged for a cool chamber
  EXPECT_FLOAT_EQ(walls[0].f32("UReferenceSecond"), 0.3f);
}

TEST(EnvelopeTransmission, EmptyZone) {
  const EnvelopeCoefficients c = ComputeEnvelopeTransmission({}, {}, {}, {}, zone());
  EXPECT_EQ(c.Hd, 0.0f);
  EXPECT_FALSE(c.VazbyZadany);
}

// Bridges count as given in detail only from files that are looked at: not the bridge file while bridges
// are taken approximately, not the junctions of an opening file whose openings are all left out.
TEST(EnvelopeTransmission, BridgesGivenOnlyFromFilesLookedAt) {
  ThermalBridgeRecord bridges;
  bridges.blank_all_texts();
  bridges.set_i16("LinearInUse", 1, 0);
  bridges.set_f32("LinearPsi", 0.1f, 0);
  bridges.set_i16("PointInUse", 1, 1);
  bridges.set_f32("PointChi", 0.2f, 1);
  const std::vector<ThermalBridgeRecord> bridge_file = {bridges};
  EnvelopeZoneConditions approximate = zone();
  approximate.VazbyPriblizne = true;
  EXPECT_TRUE(ComputeEnvelopeTransmission({}, {}, {}, bridge_file, zone()).VazbyZadany);
  EXPECT_FALSE(ComputeEnvelopeTransmission({}, {}, {}, bridge_file, approximate).VazbyZadany);

  std::vector<TransparentRecord> windows = {window(1.0f, 1.0f, 1, 1.2f, 1.5f)};
  windows[0].set_f32("PsiSill", 0.05f);
  EXPECT_TRUE(ComputeEnvelopeTransmission({}, windows, {}, {}, approximate).VazbyZadany);
  windows[0].set_i16("IncludeInCalculation", 0);
  EXPECT_FALSE(ComputeEnvelopeTransmission({}, windows, {}, {}, zone()).VazbyZadany);
}

// An included curtain wall of 10 m2: transparent 6 m2 of U 1.2 with shutters of Delta R 0.2, opaque
// 4 m2 of U 0.5, section U 1.0.
CurtainWallRecord ShutteredCurtainWall() {
  CurtainWallRecord r;
  r.blank_all_texts();
  r.set_i16("Included", 1);
  r.set_f32("TotalArea", 10.0f);
  r.set_f32("SectionU", 1.0f);
  r.set_f32("ReductionFactor", 1.0f);
  r.set_f32("TransparentU", 1.2f);
  r.set_f32("ShutterResistance", 0.2f);
  r.set_f32("SectionTransparentArea", 6.0f);
  r.set_f32("SectionOpaqueArea", 4.0f);
  r.set_f32("OpaqueU", 0.5f);
  r.set_f32("TotalTransparentArea", 6.0f);
  r.set_f32("TotalOpaqueArea", 4.0f);
  return r;
}

TEST(EnvelopeTransmission, CurtainWallWithShutters) {
  // A 10 = A_t 6 + A_o 4, U_cw 1.0, U_t 1.2 with Delta R 0.2 -> 1.0714286, U_o 0.5:
  // U_eff = (1.0714286 6 + 0.5 4)/10 = 0.8428571; U_N defaults 1.5 and 0.3 -> requirement 9 + 1.2.
  CurtainWallRecord r = ShutteredCurtainWall();
  std::vector<CurtainWallRecord> walls = {r};
  const EnvelopeCoefficients c = ComputeEnvelopeTransmission({}, {}, walls, {}, zone());
  EXPECT_NEAR(c.Hd, 8.428571, 1e-5);
  EXPECT_NEAR(c.SumaA_UN_b, 10.2, 1e-5);
  EXPECT_NEAR(c.Hd_ref, 6 * 1.2 + 4 * 0.24, 1e-5);
}

TEST(EnvelopeTransmission, ShutteredCurtainWallCountsEverySection) {
  // The wall above as one, two and three like sections: each section loses 8.428571 W/K, so the
  // zone's Hd is that times the count and equals the sum of the two parts the record keeps.
  for (const float count : {1.0f, 2.0f, 3.0f}) {
    CurtainWallRecord r = ShutteredCurtainWall();
    r.set_f32("SectionCount", count);
    r.set_f32("TotalArea", 10.0f * count);
    r.set_f32("TotalTransparentArea", 6.0f * count);
    r.set_f32("TotalOpaqueArea", 4.0f * count);
    std::vector<CurtainWallRecord> walls = {r};
    const EnvelopeCoefficients c = ComputeEnvelopeTransmission({}, {}, walls, {}, zone());
    EXPECT_NEAR(c.Hd, 8.428571 * count, 1e-4) << count << " sections";
    EXPECT_NEAR(c.Hd, walls[0].f32("HdTransparent") + walls[0].f32("HdOpaque"), 1e-4) << count << " sections";
  }
}

TEST(EnvelopeTransmission, CurtainWallResultsGoIntoIncludedRecordsOnly) {
  // The same wall as above with its U,N,20 values left 0: the included record gets the defaults 1.5 and
  // 0.3 and the products A_t 6 x U_ws 1.0714286 = 6.4285714, A_o 4 x 0.5 = 2, 6 x 1.5 = 9, 4 x 0.3 = 1.2;
  // references 0.8 and 0.7 of U,N,20. An excluded copy and one without a section U keep their fields.
  CurtainWallRecord r = ShutteredCurtainWall();
  CurtainWallRecord excluded = r;
  excluded.set_i16("Included", 0);
  CurtainWallRecord no_u = r;
  no_u.set_f32("SectionU", 0.0f);
  no_u.set_f32("HdTransparent", 7.0f);
  no_u.set_f32("UrefOpaque", 0.25f);
  std::vector<CurtainWallRecord> walls = {r, excluded, no_u};
  (void)ComputeEnvelopeTransmission({}, {}, walls, {}, zone());

  const CurtainWallRecord& w = walls[0];
  EXPECT_FLOAT_EQ(w.f32("RequiredUN20Transparent"), 1.5f);
  EXPECT_FLOAT_EQ(w.f32("RequiredUN20Opaque"), 0.3f);
  EXPECT_NEAR(w.f32("HdTransparent"), 6.4285714, 1e-5);
  EXPECT_NEAR(w.f32("HdOpaque"), 2.0, 1e-6);
  EXPECT_NEAR(w.f32("HN20Transparent"), 9.0, 1e-6);
  EXPECT_NEAR(w.f32("HN20Opaque"), 1.2, 1e-6);
  EXPECT_NEAR(w.f32("UrefTransparent"), 1.2, 1e-6);
  EXPECT_NEAR(w.f32("UrefOpaqueABC"), 0.21, 1e-6);
  EXPECT_NEAR(w.f32("HdTransparentABC"), 6 * 1.05, 1e-5);
  EXPECT_NEAR(w.f32("HdOpaqueRef"), 4 * 0.24, 1e-6);

  EXPECT_TRUE(walls[1] == excluded);
  EXPECT_EQ(walls[2].f32("HdTransparent"), 0.0f);
  EXPECT_EQ(walls[2].f32("HN20Transparent"), 0.0f);
  EXPECT_EQ(walls[2].f32("UrefOpaque"), 0.25f);  // the references stay as they were
  EXPECT_EQ(walls[2].f32("RequiredUN20Transparent"), 0.0f);
}

}  // namespace
}  // namespace calc
