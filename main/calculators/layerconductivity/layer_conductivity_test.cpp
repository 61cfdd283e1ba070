// The layer conductivity computations against the worked values of their methods, and the inputs
// that must be refused instead of giving NaN, infinity or a negative conductivity.
#include "main/calculators/layerconductivity/layer_conductivity.h"
#include "main/calculators/airlayer/air_layer_resistance.h"

#include <cmath>

#include <gtest/gtest.h>

namespace layerconductivity {
namespace {

TEST(AirLayers, CommonCasesByTheDesignTable) {
  struct Case {
    HeatFlow flow;
    bool ventilated;
    float d, R, lambda;
  };
  const Case cases[] = {
      {HeatFlow::Up, false, 0.003f, 0.11f, 0.04545f},        {HeatFlow::Horizontal, false, 0.012f, 0.158f, 0.07595f},
      {HeatFlow::Down, false, 0.04f, 0.202f, 0.19802f},      {HeatFlow::Up, false, 0.5f, 0.16f, 3.125f},
      {HeatFlow::Down, true, 0.05f, 0.105f, 0.47619f},
  };
  for (const Case& c : cases) {
    const AirLayerResult r = AirLayerCommon(c.flow, c.ventilated, c.d);
    EXPECT_NEAR(r.R, c.R, 1e-5f) << c.d;
    EXPECT_NEAR(r.lambda, c.lambda, 1e-4f) << c.d;
  }
  EXPECT_TRUE(AirLayerCommon(HeatFlow::Up, false, 0).refused);
  EXPECT_FALSE(AirLayerCommon(HeatFlow::None, false, 0.02f).computed);
}

TEST(AirLayers, DetailedAndSmallCavities) {
  CavityInputs in{HeatFlow::Horizontal, false, 0.05, 0.9f, 0.9f, 10.0f, 5.0};
  AirLayerResult r = AirLayerDetailed(in);
  EXPECT_NEAR(r.ha, 1.25f, 1e-5f);
  EXPECT_NEAR(r.hr, 4.1727f, 1e-4f);
  EXPECT_NEAR(r.R, 0.1844f, 1e-4f);
  EXPECT_NEAR(r.lambda, 0.2711f, 1e-4f);
  in.width = 0.05f;
  EXPECT_NEAR(SmallAirCavity(in).hr, 3.1165f, 1e-4f);
  EXPECT_NEAR(SmallAirCavity(in).lambda, 0.2183f, 1e-4f);

  CavityInputs up{HeatFlow::Up, false, 0.05, 0.9f, 0.9f, 10.0f, 10.0};
  EXPECT_NEAR(AirLayerDetailed(up).ha, 2.4561f, 1e-4f);
  EXPECT_NEAR(AirLayerDetailed(up).lambda, 0.3314f, 1e-4f);
  CavityInputs down{HeatFlow::Down, false, 0.05, 0.9f, 0.9f, 10.0f, 10.0};
  EXPECT_NEAR(AirLayerDetailed(down).ha, 0.5172f, 1e-4f);

  // No direction chosen: no convection, the resistance of the radiation alone.
  CavityInputs none{HeatFlow::None, false, 0.05, 0.9f, 0.9f, 10.0f, 5.0};
  EXPECT_EQ(AirLayerDetailed(none).ha, 0.0f);
  EXPECT_NEAR(AirLayerDetailed(none).R, 1 / 4.1727f, 1e-4f);
  none.width = 0.05f;
  EXPECT_EQ(SmallAirCavity(none).ha, 0.0f);

  CavityInputs low{HeatFlow::Horizontal, false, 0.1, 0.05f, 0.9f, 10.0f, 5.0};
  EXPECT_NEAR(AirLayerDetailed(low).R, 0.6651f, 1e-3f);
  low.slightly_ventilated = true;
  EXPECT_NEAR(AirLayerDetailed(low).lambda, 0.6667f, 1e-3f);  // the halved resistance capped at 0.15

  for (const float t : {-20.0f, -5.0f, 15.0f, 25.0f, 35.0f}) EXPECT_GT(airlayer::BlackBodyRadiation(t), 4.0f);
  EXPECT_NEAR(airlayer::BlackBodyRadiation(-5), 4.35f, 1e-5f);
  EXPECT_NEAR(airlayer::BlackBodyRadiation(15), 5.4f, 1e-5f);
  EXPECT_NEAR(airlayer::BlackBodyRadiation(35), 6.3f, 1e-5f);

  // Emissivities of 2 make 1/ε1 + 1/ε2 - 1 zero: hr cannot be formed.
  EXPECT_TRUE(AirLayerDetailed({HeatFlow::Up, false, 0.05, 2.0f, 2.0f, 10.0f, 5.0}).refused);
  EXPECT_TRUE(SmallAirCavity({HeatFlow::Up, false, 0.05, 0.9f, 0.9f, 10.0f, 5.0, 0.0f}).refused);
}

TEST(Layers, TwoMaterialsProfilesAndTheRoughFactor) {
  const LayerResult two = InhomogeneousLayer({0.1f, 0.6f, 0.06f, {0.04f, 1000, 30}, {0.13f, 2500, 500}});
  EXPECT_NEAR(two.upper, 2.25f, 0.005f);
  EXPECT_NEAR(two.lower, 2.21f, 0.005f);
  EXPECT_NEAR(two.lambda, 0.048f, 0.0005f);
  EXPECT_NEAR(*two.c, 1150.0f, 0.1f);
  EXPECT_TRUE(InhomogeneousLayer({0.1f, 0.6f, 0.7f, {0.04f}, {0.13f}}).refused);  // wider than its spacing

  MetalProfileLayer cw{Profile::CW, false, 0.05f, 0.6f, 0.1f, 0.0006f, {50, 450, 7850}, {0.04f, 1000, 30}};
  const LayerResult metal = MetalProfileLayerLambda(cw);
  EXPECT_NEAR(metal.upper, 2.63f, 0.005f);
  EXPECT_NEAR(metal.lower, 1.28f, 0.005f);
  EXPECT_NEAR(metal.p, 0.47f, 0.005f);
  EXPECT_NEAR(metal.lambda, 0.057f, 0.0005f);
  cw.air_inside = true;
  EXPECT_NEAR(MetalProfileLayerLambda(cw).lambda, 0.089f, 0.0005f);
  cw.t = 0.03f;  // two webs wider than the profile: the air fraction would be negative
  cw.profile = Profile::CD;
  EXPECT_TRUE(MetalProfileLayerLambda(cw).refused);

  EXPECT_NEAR(ApproximateLambda(0.04f, 0.1f), 0.044f, 1e-6f);
}

TEST(PointBridges, AnchorsMinorBridgesAndFasteners) {
  AnchorLayer steel{Anchor::Steel, 0.3f, 0.6f, 0.003f, 0.1f, 0.12f, 0.04f, 0.0f, 4.0f};
  AnchorResult a = DoubleSkinAnchors(steel);
  EXPECT_NEAR(a.chi, 0.031f, 0.0005f);
  EXPECT_NEAR(a.lambda, 0.067f, 0.0005f);
  steel.anchor = Anchor::ThermalBreak;
  a = DoubleSkinAnchors(steel);
  EXPECT_NEAR(a.chi, 0.003f, 0.0005f);
  EXPECT_NEAR(a.lambda, 0.042f, 0.0005f);
  steel.count = -1000;  // the transmittance cancelled: nothing to invert
  EXPECT_TRUE(DoubleSkinAnchors(steel).refused);

  // The regressions' corners: a wall of Rw 1 leaves no logarithmic term, an insulation of exactly
  // 0.14 m gets no addition g, no anchors give the insulation's own conductivity (0.04 for one of
  // 0.005 or less).
  struct Corner {
    const char* name;
    AnchorLayer in;
    float chi, lambda;
  };
  const Corner corners[] = {
      {"break, Rw 2, 0.28 m", {Anchor::ThermalBreak, 0.8f, 0.4f, 0, 0, 0.28f, 0.04f, 0, 4}, 0.000768f, 0.04152f},
      {"aluminium, Rw 1, no pad", {Anchor::Aluminium, 0.6f, 0.6f, 0, 0, 0.12f, 0.04f, 0, 4}, 0.0346f, -1},
      {"steel, Rw 1, 0.14 m", {Anchor::Steel, 0.6f, 0.6f, 0, 0, 0.14f, 0.04f, 0, 4}, 0.0196f, -1},
      {"steel, Rw 1, 0.141 m", {Anchor::Steel, 0.6f, 0.6f, 0, 0, 0.141f, 0.04f, 0, 4}, 0.0246f, -1},
      {"steel, Rw 1, 0.139 m", {Anchor::Steel, 0.6f, 0.6f, 0, 0, 0.139f, 0.04f, 0, 4}, 0.0196f, -1},
      {"no anchors", {Anchor::Steel, 0.3f, 0.6f, 0.003f, 0.1f, 0.12f, 0.04f, 0, 0}, -1, 0.04f},
      {"no anchors, λ 0.004", {Anchor::Steel, 0.3f, 0.6f, 0.003f, 0.1f, 0.12f, 0.004f, 0, 0}, -1, 0.04f},
  };
  for (const Corner& c : corners) {
    const AnchorResult r = DoubleSkinAnchors(c.in);
    ASSERT_FALSE(r.refused) << c.name;
    if (c.chi >= 0) {
      EXPECT_NEAR(r.chi, c.chi, 2e-6f) << c.name;
    }
    if (c.lambda >= 0) {
      EXPECT_NEAR(r.lambda, c.lambda, 1e-5f) << c.name;
    }
  }
  // Rw 0.4 below T and 0.139 m: g 0.005 and e 0.003 (no pad) over the same anchor at 0.14 m.
  AnchorLayer thin{Anchor::Aluminium, 0.24f, 0.6f, 0, 0, 0.139f, 0.04f, 0, 4};
  const float with_g = DoubleSkinAnchors(thin).chi;
  thin.insulation_d = 0.14f;
  EXPECT_NEAR(with_g - DoubleSkinAnchors(thin).chi, 0.005f, 1e-6f);

  MinorBridges minor{1000, 10, {0.2f, 2000, 500}, {0.04f, 1000, 30}};
  EXPECT_NEAR(MinorBridgesLayer(minor).lambda, 0.0416f, 1e-5f);
  minor.count = 2000;  // two square metres of bridges in one
  EXPECT_TRUE(MinorBridgesLayer(minor).refused);

  FastenerLayer f{true, 0.2f, 0.04f, 0.18f, 0.10f, 0.04f, 0.002f, 0, 5, 0};
  EXPECT_NEAR(FastenersLayer(f).lambda, 0.04248f, 1e-5f);
  f.fastener = 0;
  EXPECT_NEAR(FastenersLayer(f).lambda, 0.04f, 1e-5f);
  f.fastener = 0.5f;
  EXPECT_EQ(FastenersLayer(f).refusal, FastenerRefusal::TooLarge);
  FastenerLayer f3{false, 0.2f, 0.04f, 0.18f, 0.10f, 0.04f, 50, 20, 5, 0};
  EXPECT_NEAR(FastenersLayer(f3).lambda, 0.04404f, 1e-5f);
  f3.recess = 0.05f;
  EXPECT_NEAR(FastenersLayer(f3).lambda, 0.04302f, 1e-5f);
  f3.recess = 0.2f;
  EXPECT_EQ(FastenersLayer(f3).refusal, FastenerRefusal::Input);
  f3.recess = 0;
  f3.count = -5;  // negative counts are taken as given and lower the conductivity
  EXPECT_LT(FastenersLayer(f3).lambda, 0.04f);
  f3.count = -100000;  // U' negative: the layer would need a negative resistance
  EXPECT_EQ(FastenersLayer(f3).refusal, FastenerRefusal::TooLarge);
  FastenerLayer cancel{true, 0.2f, 0.04f, 0.25f, 0.10f, 0.04f, 0.125f, 0, -2, 0};  // U' zero: nothing to invert
  EXPECT_EQ(FastenersLayer(cancel).refusal, FastenerRefusal::Input);
}

}  // namespace
}  // namespace layerconductivity
