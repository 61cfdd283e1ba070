// The EN ISO 13370 transmittances of the four constructions, their checks and the reduction.
#include "main/calculators/groundreduction/ground_reduction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calculators {
namespace {

// Gives B' = 100 / (40 / 2) = 5 and dt = 0.3 + 2 * (2.05 + 0.21) = 4.82, with 0.21 for the
// surfaces. The resistance 2.05 belongs to U = 0.45, the U0 of the reductions below.
GroundReductionInput Slab() {
  GroundReductionInput in;
  in.area = 100, in.perimeter = 40, in.lambda = 2, in.w = 0.3f, in.rf = 2.05f, in.gw = 1;
  return in;
}

// The plain slab has dt 4.82 below B' 5 and takes the logarithmic formula: 4 / (15.71 + 4.82) *
// ln(15.71 / 4.82 + 1) = 0.2824. The small floor has B' = 2, so it takes 2 / (0.457 * 2 + 4.82) =
// 0.3488. A known psi of -0.1 adds -0.1 * 40 / 100 = -0.04.
TEST(GroundReduction, SlabOnGroundCasesAndTheirReductions) {
  struct Case {
    const char* name;
    void (*change)(GroundReductionInput&);
    float u;
    const char* reduction;
  } cases[] = {
      {"plain", [](GroundReductionInput&) {}, 0.2824f, "-0,168"},
      {"small floor", [](GroundReductionInput& in) { in.area = 40; }, 0.3488f, "-0,101"},
      {"vertical edge",
       [](GroundReductionInput& in) {
         // The extra thickness is 2 * (0.1 / 0.04 - 0.1 / 2) = 4.9, so psi = -2 / 3.1415 * (ln(2 /
         // 4.82 + 1) - ln(2 / 9.72 + 1)) = -0.102, and 2 * psi / B' takes 0.041 off U.
         in.edge = EdgeInsulation::Vertical, in.dn = 0.1f, in.lambdaN = 0.04f, in.edgeD = 1;
       },
       0.2416f, "-0,208"},
      {"horizontal edge",
       [](GroundReductionInput& in) {
         // Horizontal insulation counts its width once, not twice, in the logarithms, so the same
         // strip takes off 0.023.
         in.edge = EdgeInsulation::Horizontal, in.dn = 0.1f, in.lambdaN = 0.04f, in.edgeD = 1;
       },
       0.2593f, "-0,191"},
      {"groundwater", [](GroundReductionInput& in) { in.gw = 1.5f; }, 0.4235f, "-0,026"},
      {"groundwater below 1", [](GroundReductionInput& in) { in.gw = 0.5f; }, 0.2824f, "-0,168"},
      {"psi known",
       [](GroundReductionInput& in) { in.edge = EdgeInsulation::Vertical, in.psiKnown = true, in.psiGe = -0.1f; },
       0.2824f - 0.04f, "-0,208"},
  };
  for (const Case& c : cases) {
    // A fresh slab for each case keeps one change from leaking into the next.
    GroundReductionInput in = Slab();
    c.change(in);
    const GroundUResult r = CalcSlabOnGroundU(in);
    ASSERT_FALSE(r.failed()) << c.name;
    EXPECT_NEAR(r.u, c.u, 0.0005f) << c.name;
    const GroundReduction red = ComputeReduction(in, 0.45f);
    ASSERT_TRUE(red.deltaU) << c.name;
    EXPECT_EQ(ReductionText(*red.deltaU, ','), c.reduction) << c.name;
  }
}

TEST(GroundReduction, NegativeTransmittanceIsLimitedToMinusU0) {
  GroundReductionInput in = Slab();
  // B' is only 0.5 here, so the edge term 2 * -0.154 / 0.5 = -0.615 outweighs the floor's 0.396
  // and U falls to -0.219. U - U0 would be -0.669, hence the limit at -0.450.
  in.area = 2, in.perimeter = 8, in.edge = EdgeInsulation::Vertical, in.dn = 0.2f, in.lambdaN = 0.03f, in.edgeD = 1;
  EXPECT_NEAR(CalcSlabOnGroundU(in).u, -0.219f, 0.003f);
  EXPECT_EQ(ReductionText(*ComputeReduction(in, 0.45f).deltaU, ','), "-0,450");
}

TEST(GroundReduction, ChecksRunInTableOrderAndAllReport) {
  // All numbers are zero, yet the zero resistances rf and rw raise no message.
  GroundReductionInput in;
  in.type = GroundConstruction::BasementWall;
  const GroundReduction r = ComputeReduction(in, 0.45f);
  EXPECT_FALSE(r.deltaU);
  const std::vector<std::string> expected{"Chyba v exponovaném obvodu podlahy.", "Chyba v tloušťce stěny.",
                                          "Chyba v tepelné vodivosti zeminy.", "Chyba v ploše podlahy.",
                                          "Chyba v hloubce suterénu pod terénem."};
  EXPECT_EQ(r.errors, expected);
  GroundReductionInput edge = Slab();
  edge.edge = EdgeInsulation::Horizontal;
  // dn and edgeD are zero as well, but the conductivity alone is reported.
  EXPECT_EQ(CalcSlabOnGroundU(edge).errors,
            std::vector<std::string>{"Chyba v tepelné vodivosti přídavné okrajové izolace."});
  edge.psiKnown = true;  // λn is not needed then
  EXPECT_FALSE(CalcSlabOnGroundU(edge).failed());
}

TEST(GroundReduction, UndefinedLogarithmsAndDivisionsGiveAMessageNeverNaN) {
  GroundReductionInput edge = Slab();  // an edge insulation conducting far better than the ground
  // The extra thickness 2 * (6 / 100 - 6 / 2) = -5.88 exceeds dt = 4.82, leaving the negative sum
  // -1.06.
  edge.edge = EdgeInsulation::Horizontal, edge.dn = 6, edge.lambdaN = 100, edge.edgeD = 1;
  GroundReductionInput floor = Slab();
  // The floor's resistance 0.34 + rf becomes zero, so its U would be 1 / 0.
  floor.type = GroundConstruction::SuspendedFloor, floor.rf = -0.34f;
  GroundReductionInput wall = Slab();
  // The wall's equivalent thickness 2 * (0.17 + rw) becomes zero, and the wall formula divides by
  // it.
  wall.type = GroundConstruction::BasementWall, wall.z = 2, wall.rw = -0.17f;
  for (const GroundReductionInput& in : {edge, floor, wall}) {
    const GroundReduction r = ComputeReduction(in, 0.45f);
    EXPECT_FALSE(r.deltaU);
    EXPECT_EQ(r.errors.size(), 1u);
  }
}

TEST(GroundReduction, SuspendedFloorBasementFloorAndWall) {
  GroundReductionInput in = Slab();
  in.type = GroundConstruction::SuspendedFloor, in.rf = 2, in.rwc = 0.5f, in.h = 0.3f, in.zc = 0.5f;
  // 0.34 is the surface resistance 0.17 on both faces of the floor, 0.67 is rwc plus 0.17, and dg
  // is the ground's equivalent thickness without floor insulation.
  const float uf = 1 / 2.34f, uw = 1 / 0.67f, dg = 0.3f + 2 * 0.21f;
  const float ug = 2 * 2 / (3.1415f * 5 + dg) * std::log(3.1415f * 5 / dg + 1);
  const float ux0 = 2 * 0.3f * uw / 5;
  EXPECT_NEAR(CalcSuspendedFloorU(in).u, 1 / (1 / uf + 1 / (ug + ux0)), 1e-4f);
  in.ventilation = CrawlVentilation::Natural, in.openings = 2, in.wind = 4, in.shielding = 0.05f;
  // Natural ventilation counts openings per metre of perimeter: 1450 * 0.05 * 4 * 0.05 / 5 = 2.9.
  const float ux = 1450 * (2 / 40.0f) * 4 * 0.05f / 5 + ux0;
  EXPECT_NEAR(CalcSuspendedFloorU(in).u, 1 / (1 / uf + 1 / (ug + ux)), 1e-4f);
  // Openings, wind and shielding keep their values, but the expected U leaves them out: forced
  // ventilation goes by the flow alone.
  in.ventilation = CrawlVentilation::ForcedFromOutside, in.flow = 0.01f;
  EXPECT_NEAR(CalcSuspendedFloorU(in).u, 1 / (1 / uf + 1 / (ug + ux0 + 1230 * 0.01f / 100)), 1e-4f);

  GroundReductionInput basement = Slab();
  basement.type = GroundConstruction::BasementFloor, basement.z = 0.36f;  // x = 4.82 + 0.18 = B'
  // At equality the well insulated formula applies. It gives 0.27454 and the logarithmic one
  // 0.27450, so the tolerance of 1e-5 tells them apart.
  EXPECT_NEAR(CalcBasementFloorU(basement).u, 2 / (0.457f * 5 + 5), 1e-5f);
  basement.type = GroundConstruction::BasementWall, basement.z = 2, basement.rw = 2.24f;  // dw = dt
  // dt = 4.82 as in Slab, and dw = 2 * (2.24 + 0.17) is the same, so one number stands for both.
  const float f = 4.82f;
  EXPECT_NEAR(CalcBasementWallU(basement).u,
              (1 + 0.5f * f / (f + 2)) * (2 * 2 / (3.1415f * 2)) * std::log(2 / 4.82f + 1), 1e-4f);
}

// A crawl space deeper than 0.5 m takes the basement formulas for the ground below it; the
// groundwater factor acts on that ground part alone. Expected values worked out by hand:
// B' = 5, dg = 0.72, U_bf = 0.62149, U_bw = 0.85840, U_g = 0.96485, U_x0 = 0.17910, U_f = 1/2.34.
TEST(GroundReduction, DeepCrawlSpaceAndItsVentilation) {
  struct Case {
    const char* name;
    float zc, gw, flow;
    CrawlVentilation ventilation;
    float u;
  } cases[] = {
      {"deep, closed", 1.0f, 1, 0, CrawlVentilation::None, 0.31112f},
      {"deep, forced from inside", 1.0f, 1, 0.01f, CrawlVentilation::ForcedFromInside, 0.28854f},
      {"deep, groundwater on the ground part", 1.0f, 1.5f, 0, CrawlVentilation::None, 0.33843f},
      {"0.5 m is still a slab", 0.5f, 1, 0, CrawlVentilation::None, 0.29385f},
  };
  // Closed: 1 / (2.34 + 1 / (0.96485 + 0.17910)) = 0.31112. Air from inside warms the crawl space,
  // so its 1230 * 0.01 / 100 = 0.123 joins the floor's side of the balance and U drops: 0.42735 *
  // 1.14395 / (0.42735 + 0.123 + 1.14395) = 0.28854.
  for (const Case& c : cases) {
    GroundReductionInput in = Slab();
    in.type = GroundConstruction::SuspendedFloor, in.rf = 2, in.rwc = 0.5f, in.h = 0.3f;
    in.zc = c.zc, in.gw = c.gw, in.flow = c.flow, in.ventilation = c.ventilation;
    const GroundUResult r = CalcSuspendedFloorU(in);
    ASSERT_FALSE(r.failed()) << c.name;
    EXPECT_NEAR(r.u, c.u, 2e-5f) << c.name;
  }
}

TEST(GroundReduction, ResistanceProposedFromU) {
  EXPECT_NEAR(FillResistanceFromU(0.45f, false), 2.0522f, 1e-4f);  // the window shows 2.05
  EXPECT_NEAR(FillResistanceFromU(0.45f, true), 2.0922f, 1e-4f);
  EXPECT_EQ(FillResistanceFromU(0, true), 0.0f);
}

}  // namespace
}  // namespace calculators
