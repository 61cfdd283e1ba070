// ground_cases_test.cpp: every ground case against a hand calculation with the equations of
// EN ISO 13370 (pi = 3.1415, delta = sqrt(lambda 3.15e7 / 6.283e6)), done independently of this code
// with the intermediate values written beside each row.
//
// Common conditions of the table: a heated, uncooled zone at 20 degC all year, design external
// temperature -15 degC, monthly external temperatures -1.3 0.0 3.7 8.1 13.0 16.0 17.6 17.2 13.6 8.5 3.2
// 0.3 degC (day-weighted annual mean 8.3726027), reference factors fR = e1 = 1 without a cap (so
// U_ref = U_N, U_ref2 = 0.7 U_N), required U_N of the record 0.3 W/(m2 K). lambda = 2.0 W/(m K) gives
// delta = 3.1665529 m.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calc/envelope/ground_cases.h"
#include "calc/envelope/ground_slab.h"
#include "calc/envelope/ground_suspended_floor.h"
#include "calc/envelope/ground_transmission.h"
#include "calc/envelope/shared_formulas.h"

namespace calc {
namespace {

using common::records::FloorRecord;

GroundZoneConditions table_zone() {
  GroundZoneConditions z;
  z.zone = 3;
  z.vyt_Ti.fill(20.0f);
  z.chlaz_Ti.fill(26.0f);
  z.chlaz_Ti_poz = 26.0f;
  z.external = {-1.3f, 0.0f, 3.7f, 8.1f, 13.0f, 16.0f, 17.6f, 17.2f, 13.6f, 8.5f, 3.2f, 0.3f};
  z.design_external = -15.0f;
  z.Tim = 20.0f;
  return z;
}

FloorRecord detailed(common::records::FloorType type) {
  FloorRecord r;
  r.blank_all_texts();
  r.set_text("TypeCode", "FloorGro11");
  r.set_i16("Included", 1);
  r.set_i16("FloorType", static_cast<int16_t>(type));
  r.set_f32("UN20", 0.3f);
  r.set_f32("GroundConductivity", 2.0f);
  r.set_f32("FloorArea", 100.0f);
  r.set_f32("ExposedPerimeter", 40.0f);
  return r;
}

struct Expected {
  double u_dash;       // 706
  double h_floor;      // 1082
  double hg;           // zone Hg (H + P psi_g)
  double january;      // zone HgM_H, January
  double t_january;    // 794, January
  double hg_ref, hg_abc, share;
};

struct Row {
  const char* name;
  std::function<FloorRecord()> make;
  Expected expected;
};

const Row kRows[] = {
    // B' = 100 / 20 = 5; d_t = 0.3 + 2 (2.5 + 0.21) = 5.72 >= B' -> U_0 = 2 / 8.005 = 0.2498438, H = 24.98438;
    // H_psi = 40 * 0.1 = 4; H_pi = 26.76328, H_pe = 13.04088; Jan flow / (20 - 8.37260) = 43.16036;
    // equivalent temperature from the flow without the junction's 21.3 * 4: 20 - 416.641 / H = 3.32388;
    // reference: R = 1/0.3 - 0.17, d_t = 7.04667 -> A U_0 = 21.43240 (> A U_ref 15/35 = 12.857);
    // ABC: U 0.21 -> 16.40849; requirement with U_N 0.3 = the reference slab, 21.43240.
    {"slab on ground",
     [] {
       FloorRecord r = detailed(common::records::FloorType::SlabOnGround);
       r.set_f32("SlabWallThickness", 0.3f);
       r.set_f32("SlabFloorResistance", 2.5f);
       r.set_f32("JunctionPsi", 0.1f);
       return r;
     },
     {0.2498438, 24.98438, 28.98438, 43.16036, 3.3238781, 21.43240, 16.40849, 21.43240}},
    // R_f 0.5: d_t = 1.72 < B' -> U_0 = 0.5315106; horizontal edge insulation d_n 0.05, lambda_n 0.04,
    // D 1.0: R' = 1.25 - 0.025, d' = 2.45; Psi = -(2/pi)[ln(1/1.72 + 1) - ln(1/4.17 + 1)] = -0.1549266;
    // U' = U_0 + 2 Psi / 5 = 0.4695399; H = 53.15106 - 6.19706 = 46.95399; H_pe with e^(-D/delta) = 27.06609.
    {"slab with horizontal edge insulation",
     [] {
       FloorRecord r = detailed(common::records::FloorType::SlabOnGround);
       r.set_f32("SlabWallThickness", 0.3f);
       r.set_f32("SlabFloorResistance", 0.5f);
       r.set_i16("EdgeInsulation", 1);
       r.set_f32("EdgeThickness", 0.05f);
       r.set_f32("EdgeConductivity", 0.04f);
       r.set_f32("EdgeWidth", 1.0f);
       return r;
     },
     {0.4695399, 46.95399, 46.95399, 69.46974, 2.7969413, 21.43240, 16.40849, 21.43240}},
    // U_w = 1/(0.5 + 0.17) = 1.4925373; z 0.3 <= 0.5: d_t = 0.72, U_g = 4/(15.7075 + 0.72) ln(15.7075/0.72 + 1)
    // = 0.7615184; U_f = 1/2.34 = 0.4273504; natural: U_x = 2 0.5 U_w / 5 + 1450 (0.2/40) 4 0.05 / 5 = 0.5885075;
    // U = 1/(1/U_f + 1/(U_g + U_x)) = 0.3245988; H_pi = 31.64959, H_pe = 28.21156; references with U_f := 0.3
    // and 0.21: 24.54554 and 18.17312; requirement with U_f := U_N = 0.3: 24.54554.
    {"suspended floor, natural ventilation",
     [] {
       FloorRecord r = detailed(common::records::FloorType::SuspendedFloor);
       r.set_f32("CrawlWallThickness", 0.3f);
       r.set_f32("CrawlFloorResistance", 2.0f);
       r.set_f32("CrawlWallResistance", 0.5f);
       r.set_f32("CrawlFloorHeight", 0.5f);
       r.set_f32("CrawlBaseDepth", 0.3f);
       r.set_i16("CrawlVentilation", 1);
       r.set_f32("VentOpeningArea", 0.2f);
       r.set_f32("WindSpeed", 4.0f);
       r.set_f32("WindShieldFactor", 0.05f);
       return r;
     },
     {0.3245988, 32.45988, 32.45988, 55.92852, -0.0340606, 24.54554, 18.17312, 24.54554}},
    // d_t = 0.3 + 2 (2.0 + 0.21) = 4.72, d_w = 2 (2.0 + 0.17) = 4.34 < d_t; z 2: U_bf = U_0(5.72) = 0.2498438,
    // U_bw = 2 2/(pi 2) (1 + 0.5 4.34/6.34) ln(2/4.34 + 1) = 0.3238751; H_f = 24.98438, H_w (A_w 80) = 25.91001;
    // Jan: 70.25081; floor 5.2445134 degC, walls 2.702538 degC; references (U 0.3 / 0.21 for both) 37.68060
    // and 28.78628; requirement: floor 19.35796 + walls 18.32264.
    {"heated basement, floor and walls",
     [] {
       FloorRecord r = detailed(common::records::FloorType::HeatedBasement);
       r.set_f32("WallUN20", 0.3f);
       r.set_f32("HeatedBasementWallThickness", 0.3f);
       r.set_f32("HeatedBasementFloorResistance", 2.0f);
       r.set_f32("HeatedBasementWallResistance", 2.0f);
       r.set_f32("HeatedBasementDepth", 2.0f);
       r.set_f32("HeatedBasementWallArea", 80.0f);
       return r;
     },
     {0.2498438, 24.98438, 50.89439, 70.25081, 5.2445134, 37.68060, 28.78628, 19.35796 + 18.32264}},
    // A_h 40 of 100; R_o 2.0, R_bf = R_bw = R_ba = 0.5, n 0.3, V 200, A_a 20, A_w 80, z 2:
    // S = 20/0.67 + 0.34 0.3 200 = 50.25075; U_u = 0.3314128; H = (40 H_h + 60 H_u)/100 = 58.83511,
    // U' = 0.5883511; H_pi = 61.42945, H_pe = 31.88697; Jan 85.36125; references: heated part with
    // U_R 0.45 / 0.315, floor over the basement with 0.3 / 0.21: 34.86827 and 26.64174;
    // requirement: U'_N,h (R 2.0522223 / 2.0922222) mixed with U_N,u (U_N 0.3): 26.02011.
    {"partly heated basement",
     [] {
       FloorRecord r = detailed(common::records::FloorType::UnheatedBasement);
       r.set_f32("UnheatedWallThickness", 0.3f);
       r.set_f32("UnheatedHeatedPartArea", 40.0f);
       r.set_f32("UnheatedFloorResistance", 2.0f);
       r.set_f32("UnheatedBasementFloorResistance", 0.5f);
       r.set_f32("UnheatedWallResistanceBelow", 0.5f);
       r.set_f32("UnheatedWallResistanceAbove", 0.5f);
       r.set_f32("UnheatedAirChange", 0.3f);
       r.set_f32("UnheatedAirVolume", 200.0f);
       r.set_f32("UnheatedBasementDepth", 2.0f);
       r.set_f32("UnheatedWallAreaAbove", 20.0f);
       r.set_f32("UnheatedWallAreaBelow", 80.0f);
       return r;
     },
     {0.5883511, 58.83511, 58.83511, 85.36125, 3.1303254, 34.86827, 26.64174, 26.02011}},
    // A 100, U 0.5, b 0.6: H = 30, U' = 0.3; Jan 30 (20 + 1.3)/(20 - 8.37260) = 54.95641; square slab
    // R_c = 1.83, d_t = (1.83 + 0.21) 2 + 0.5 = 4.58 -> 3.3569555 degC; U_N 0.3: W = 100 0.3 0.6 = 18,
    // W2 = 12.6, requirement 18.
    {"construction given by U and b",
     [] {
       FloorRecord r = detailed(common::records::FloorType::SlabOnGround);
       r.set_i16("CalcMethod", 1);
       r.set_f32("ReducedArea", 100.0f);
       r.set_f32("ReducedU", 0.5f);
       r.set_f32("ReductionFactor", 0.6f);
       return r;
     },
     {0.3, 30.0, 30.0, 54.95641, 3.3569555, 18.0, 12.6, 18.0}},
};

void expect_near_rel(double actual, double expected, const char* what, const char* row) {
  EXPECT_NEAR(actual, expected, 2e-5 * std::max(1.0, std::fabs(expected))) << what << " of " << row;
}

TEST(GroundCases, HandCalculationTable) {
  for (const Row& row : kRows) {
    FloorRecord r = row.make();
    GroundCoefficients sums;
    EXPECT_TRUE(AddGroundRecord(r, table_zone(), sums).empty()) << row.name;
    const Expected& e = row.expected;
    expect_near_rel(r.f32("ResultFloor1"), e.u_dash, "U'", row.name);
    expect_near_rel(r.f32("HFloor"), e.h_floor, "H", row.name);
    expect_near_rel(sums.Hg, e.hg, "Hg", row.name);
    expect_near_rel(sums.HgM_H[0], e.january, "HgM_H[Jan]", row.name);
    expect_near_rel(r.f32("MonthlyFloor", 0), e.t_january, "equivalent temperature", row.name);
    expect_near_rel(sums.Hg_ref, e.hg_ref, "Hg_ref", row.name);
    expect_near_rel(sums.Hg_ABC, e.hg_abc, "Hg_ABC", row.name);
    expect_near_rel(sums.SumaA_UN_b, e.share, "requirement", row.name);
    for (std::size_t k = 0; k < 12; ++k) {
      EXPECT_TRUE(std::isfinite(sums.HgM_H[k]) && std::isfinite(sums.HgM_C[k])) << row.name;
      if (r.i16("CalcMethod") == 0) {
        EXPECT_EQ(sums.HgM_C[k], sums.HgM_H[k]) << row.name;  // not cooled
      }
    }
  }
}

// The hourly model takes the floor-wall junction among the zone's bridges to the outdoor air (HgTJ);
// the equivalent ground temperatures the floor element faces must then carry none of it, or the
// junction's heat leaves the zone twice.
TEST(GroundCases, JunctionLeavesTheEquivalentTemperaturesAlone) {
  for (const Row& row : kRows) {
    if (row.make().i16("CalcMethod") != 0) continue;
    FloorRecord without = row.make(), with = row.make();
    without.set_f32("JunctionPsi", 0.0f);
    with.set_f32("JunctionPsi", 0.25f);
    GroundCoefficients sums_without, sums_with;
    ASSERT_TRUE(AddGroundRecord(without, table_zone(), sums_without).empty()) << row.name;
    ASSERT_TRUE(AddGroundRecord(with, table_zone(), sums_with).empty()) << row.name;
    EXPECT_FLOAT_EQ(sums_with.HgTJ - sums_without.HgTJ, 40 * 0.25f) << row.name;
    EXPECT_FLOAT_EQ(sums_with.Hg - sums_without.Hg, 40 * 0.25f) << row.name;
    for (std::size_t k = 0; k < 12; ++k) {
      EXPECT_EQ(with.f32("MonthlyFloor", k), without.f32("MonthlyFloor", k)) << row.name << ", month " << k + 1;
      EXPECT_EQ(with.f32("MonthlyWall", k), without.f32("MonthlyWall", k)) << row.name << ", month " << k + 1;
    }
  }
}

TEST(GroundCases, ResultBlockLandsInItsFields) {
  // The hand values of the reduction-factor row, read back from the fields of the result block.
  FloorRecord r = kRows[5].make();
  GroundCoefficients sums;
  (void)AddGroundRecord(r, table_zone(), sums);
  EXPECT_FLOAT_EQ(r.f32("ResultFloor1"), 0.3f);
  EXPECT_NEAR(r.f32("ResultFloor2"), 3.1633333, 1e-5);  // 1/0.3 - 0.17
  EXPECT_NEAR(r.f32("ResultFloor3"), 1.0833333, 1e-5);  // 3.1633333 - 1.83 - 0.25
  EXPECT_FLOAT_EQ(r.f32("ResultRef1Floor1"), 0.3f);     // U_ref
  EXPECT_NEAR(r.f32("ResultRef2Floor1"), 0.21, 1e-6);   // U_ref2
  EXPECT_FLOAT_EQ(r.f32("HFloor"), 30.0f);
  EXPECT_FLOAT_EQ(r.f32("HRefFloor"), 18.0f);
  EXPECT_NEAR(r.f32("HRef2Floor"), 12.6, 1e-5);
  EXPECT_FLOAT_EQ(r.f32("HRequirement"), 18.0f);
  EXPECT_NEAR(r.f32("HFloorMonthly", 0), 54.95641, 1e-3);
}

// Floor heating (50 of the 100 m2, R_i 0.1, 50 W/m2) on the plain slab, with July at the set point so
// that its specific output is 0: the months with output gain an increment (the uncooled zone's cooling
// coefficient follows), July none; the annual increment enters the record's H (heated zones only),
// never the zone's Hg.
TEST(GroundCases, FloorHeatingRaisesTheMonthsWithOutputAndTheRecordOnly) {
  GroundZoneConditions zone = table_zone();
  zone.external[6] = 20.0f;
  const auto run = [&](bool heating, bool heated, GroundCoefficients& sums) {
    FloorRecord r = kRows[0].make();
    if (heating) {
      r.set_f32("FloorHeatingArea", 50.0f);
      r.set_f32("FloorHeatingResistance", 0.1f);
      r.set_f32("FloorHeatingPower", 50.0f);
    }
    GroundZoneConditions z = zone;
    z.Vytapeni = heated;
    EXPECT_TRUE(AddGroundRecord(r, z, sums).empty());
    return r;
  };
  GroundCoefficients plain, with, unheated;
  const FloorRecord p = run(false, true, plain);
  const FloorRecord w = run(true, true, with);
  const FloorRecord u = run(true, false, unheated);
  EXPECT_FLOAT_EQ(with.Hg, plain.Hg);
  EXPECT_FLOAT_EQ(with.HgM_H[6], plain.HgM_H[6]);
  EXPECT_GT(with.HgM_H[0], plain.HgM_H[0] + 1.0f);
  EXPECT_FLOAT_EQ(with.HgM_C[0], with.HgM_H[0]);
  EXPECT_NEAR(w.f32("HFloorMonthly", 0) - p.f32("HFloorMonthly", 0), with.HgM_H[0] - plain.HgM_H[0], 1e-3);
  // Annual: (H + H_psi) (theta_fh - te) / (ti - te) - (H + H_psi), theta_fh = ti + (q_d A_fh - Phi) R_i / A.
  const double h = plain.Hg, te = AnnualMeanExternalTemperature(zone.external);
  const double plane = 20.0 + (50.0 * 50.0 - h * (20.0 - te)) * 0.1 / 100.0;
  EXPECT_NEAR(w.f32("HFloor") - p.f32("HFloor"), h * (plane - te) / (20.0 - te) - h, 1e-3);
  EXPECT_GT(w.f32("HRefFloor"), p.f32("HRefFloor"));
  EXPECT_FLOAT_EQ(u.f32("HFloor"), p.f32("HFloor"));
  EXPECT_FLOAT_EQ(unheated.HgM_H[0], with.HgM_H[0]);
}

TEST(GroundCases, GroundwaterRaisesOnlyTheSteadyPart) {
  FloorRecord plain = kRows[3].make(), wet = kRows[3].make();
  wet.set_f32("GroundwaterFactor", 1.1f);
  GroundCoefficients a, b;
  (void)AddGroundRecord(plain, table_zone(), a);
  (void)AddGroundRecord(wet, table_zone(), b);
  EXPECT_NEAR(b.Hg, 1.1 * a.Hg, 1e-4);
  EXPECT_NEAR(wet.f32("ResultWall1"), 1.1 * plain.f32("ResultWall1"), 1e-6);
  FloorRecord dry = kRows[3].make();
  dry.set_f32("GroundwaterFactor", 0.9f);
  GroundCoefficients c;
  (void)AddGroundRecord(dry, table_zone(), c);
  EXPECT_FLOAT_EQ(c.Hg, a.Hg);
}

TEST(GroundCases, BasementScopesFillOnlyTheirElement) {
  FloorRecord floor_only = kRows[3].make();
  floor_only.set_i16("BasementScope", 1);
  GroundCoefficients s;
  (void)AddGroundRecord(floor_only, table_zone(), s);
  EXPECT_NEAR(s.Hg, 24.98438, 1e-4);
  EXPECT_EQ(floor_only.f32("ResultWall1"), 0.0f);
  EXPECT_EQ(floor_only.f32("HRequirementWall"), 0.0f);
  EXPECT_NEAR(floor_only.f32("ResultRef1Wall1"), 0.3, 1e-6);  // stored all the same
  FloorRecord walls_only = kRows[3].make();
  walls_only.set_i16("BasementScope", 2);
  walls_only.set_f32("JunctionPsi", 0.1f);
  GroundCoefficients w;
  (void)AddGroundRecord(walls_only, table_zone(), w);
  EXPECT_NEAR(w.Hg, 25.91001 + 4.0, 1e-4);
  EXPECT_EQ(walls_only.f32("ResultFloor1"), 0.0f);
  EXPECT_EQ(walls_only.f32("MonthlyFloor", 0), 0.0f);
}

// A cold-store basement takes its required U-values as reference values, as stored before their
// defaults: a missing U_N gives a reference U of 0 and the default resistances 1/0.45 - 0.17 and
// 1/0.45 - 0.13, which are those of U_N = 0.45; the default 0.45 is then stored for later runs.
TEST(GroundCases, ColdStoreBasementWithoutRequiredUTakesTheDefaultResistances) {
  auto basement = [](float un) {
    FloorRecord r = kRows[3].make();
    r.set_text("TypeCode", "CoolCham11");
    r.set_f32("UN20", un);
    r.set_f32("WallUN20", un);
    return r;
  };
  FloorRecord missing = basement(0.0f), given = basement(0.45f);
  GroundCoefficients m, g;
  (void)AddGroundRecord(missing, table_zone(), m);
  (void)AddGroundRecord(given, table_zone(), g);
  EXPECT_EQ(missing.f32("ResultRef1Floor1"), 0.0f);
  EXPECT_EQ(missing.f32("ResultRef1Wall1"), 0.0f);
  EXPECT_FLOAT_EQ(given.f32("ResultRef1Floor1"), 0.45f);
  EXPECT_NEAR(missing.f32("HRefFloor"), given.f32("HRefFloor"), 1e-4);
  EXPECT_NEAR(missing.f32("HRefWall"), given.f32("HRefWall"), 1e-4);
  EXPECT_NEAR(m.Hg_ref, g.Hg_ref, 1e-4);
  EXPECT_GT(m.Hg_ref, 0.0f);
  EXPECT_FLOAT_EQ(missing.f32("UN20"), 0.45f);
  EXPECT_FLOAT_EQ(missing.f32("WallUN20"), 0.45f);
  EXPECT_NEAR(m.SumaA_UN_b, g.SumaA_UN_b, 1e-4);
}

TEST(GroundCases, UnheatedBasementLimits) {
  // A_h = A: the heated basement with the same floor and walls.
  FloorRecord all_heated = kRows[4].make();
  all_heated.set_f32("UnheatedHeatedPartArea", 100.0f);
  GroundCoefficients s;
  (void)AddGroundRecord(all_heated, table_zone(), s);
  // hand: H_h = 100 U_bf + 80 U_bw with R_bf = R_bw = 0.5: d_t = 1.72, d_w = 1.34, U_bf = U_0(2.72) = 0.4152950,
  // U_bw (d = d_w = 1.34) = 0.6980795 -> 41.52950 + 55.84636 = 97.37586
  EXPECT_NEAR(s.Hg, 97.37586, 1e-3);
  // Every wall row is 0, also over a record that held a heated basement before.
  FloorRecord over = kRows[3].make();
  GroundCoefficients before;
  (void)AddGroundRecord(over, table_zone(), before);
  over.set_i16("FloorType", 3);
  over.set_f32("UnheatedWallThickness", 0.3f);
  over.set_f32("UnheatedBasementDepth", 2.0f);
  GroundCoefficients after;
  (void)AddGroundRecord(over, table_zone(), after);
  EXPECT_EQ(over.f32("ResultWall1"), 0.0f);
  EXPECT_EQ(over.f32("HWall"), 0.0f);
  EXPECT_EQ(over.f32("MonthlyWall", 5), 0.0f);
  EXPECT_EQ(over.f32("HRequirementWall"), 0.0f);
}

TEST(GroundCases, DefaultsOfRequiredValuesAreStored) {
  FloorRecord slab = kRows[0].make();
  slab.set_f32("UN20", 0.0f);
  GroundCoefficients s;
  (void)AddGroundRecord(slab, table_zone(), s);
  EXPECT_FLOAT_EQ(slab.f32("UN20"), 0.45f);
  EXPECT_EQ(slab.f32("ResultRef1Floor1"), 0.0f);  // derived before the default
  EXPECT_TRUE(std::isfinite(s.Hg_ref) && s.Hg_ref > 0.0f);  // fallback R 2.0522222
  FloorRecord basement = kRows[4].make();
  basement.set_f32("UN20", 0.0f);
  GroundCoefficients b;
  (void)AddGroundRecord(basement, table_zone(), b);
  EXPECT_FLOAT_EQ(basement.f32("UN20"), 0.6f);
  EXPECT_TRUE(std::isfinite(b.Hg_ref) && std::isfinite(b.Hg_ABC));
  FloorRecord crawl = kRows[2].make();
  crawl.set_f32("UN20", 0.0f);
  GroundCoefficients c;
  (void)AddGroundRecord(crawl, table_zone(), c);
  // Without a reference U the floor is read through the fallback resistance 1.8822222 (U_f 0.45): the row's
  // U_g + U_x = 1.3500259 gives U' = 1/(1/0.45 + 1/1.3500259) = 0.3375016, finite and never dropped.
  EXPECT_NEAR(c.Hg_ref, 33.75016, 1e-3);
  EXPECT_NEAR(c.Hg_ABC, 33.75016, 1e-3);
  EXPECT_NEAR(crawl.f32("ResultRef1Floor4"), 1.0 / 0.3375016 - 0.17 - 1.8822222 - 0.25, 1e-4);
}

TEST(GroundCases, ReductionFactorWithoutContributionClearsTheBlock) {
  FloorRecord r = kRows[5].make();
  GroundCoefficients s;
  (void)AddGroundRecord(r, table_zone(), s);
  r.set_f32("ReducedU", 0.0f);
  GroundCoefficients none;
  (void)AddGroundRecord(r, table_zone(), none);
  EXPECT_EQ(none.Hg, 0.0f);
  EXPECT_EQ(r.f32("ResultFloor1"), 0.0f);
  EXPECT_EQ(r.f32("HFloorMonthly", 0), 0.0f);
  EXPECT_EQ(r.f32("HRequirement"), 0.0f);
}

TEST(GroundCases, CoolingAtTheSetPointEvenWithoutCooling) {
  // Reduction factor: the cooling months come from chlaz_Ti_poz (26) whether or not the zone is cooled:
  // 30 (26 + 1.3)/(26 - 8.37260) = 46.46177.
  FloorRecord r = kRows[5].make();
  GroundCoefficients s;
  (void)AddGroundRecord(r, table_zone(), s);
  EXPECT_NEAR(s.HgM_C[0], 46.46177, 1e-3);
}

struct BadInput {
  const char* name;
  int row;
  const char* field;
  float value;
  std::vector<std::string> messages;
};

TEST(GroundCases, BadInputGivesTheMessagesAndNoContribution) {
  const std::string zone3 = "3.";
  const BadInput cases[] = {
      {"perimeter 0", 0, "ExposedPerimeter", 0.0f, {std::string(kPerimeterMessage) + zone3}},
      {"negative area", 2, "FloorArea", -5.0f, {std::string(kFloorAreaMessage) + zone3}},
      {"no lambda", 3, "GroundConductivity", 0.0f, {std::string(kGroundConductivityMessage) + zone3}},
      {"depth 0", 3, "HeatedBasementDepth", 0.0f, {std::string(kBasementDepthMessage) + zone3}},
      {"NaN wall", 4, "UnheatedWallThickness", std::nanf(""), {std::string(kWallThicknessMessage) + zone3}},
  };
  for (const BadInput& c : cases) {
    FloorRecord r = kRows[c.row].make();
    const FloorRecord before = r;
    if (std::string(c.field) == "ExposedPerimeter") r.set_f32("ExposedPerimeter", c.value);
    if (std::string(c.field) == "FloorArea") r.set_f32("FloorArea", c.value);
    if (std::string(c.field) == "GroundConductivity") r.set_f32("GroundConductivity", c.value);
    if (std::string(c.field) == "HeatedBasementDepth") r.set_f32("HeatedBasementDepth", c.value);
    if (std::string(c.field) == "UnheatedWallThickness") r.set_f32("UnheatedWallThickness", c.value);
    GroundCoefficients s;
    EXPECT_EQ(AddGroundRecord(r, table_zone(), s), c.messages) << c.name;
    EXPECT_EQ(s.Hg, 0.0f) << c.name;
    EXPECT_EQ(r.f32("ResultFloor1"), before.f32("ResultFloor1")) << c.name;
  }
  // Both edge insulations with lambda_n 0 and Psi not entered: the message twice.
  FloorRecord r = kRows[1].make();
  r.set_i16("EdgeInsulation", 3);
  r.set_f32("EdgeConductivity", 0.0f);
  r.set_f32("VerticalEdgeConductivity", 0.04f);
  GroundCoefficients s;
  const std::vector<std::string> twice(2, std::string(kEdgeConductivityMessage) + zone3);
  EXPECT_EQ(AddGroundRecord(r, table_zone(), s), twice);
}

TEST(GroundCases, StronglyNegativePsiIsLimited) {
  FloorRecord r = kRows[1].make();
  r.set_i16("EdgePsiKnown", 1);
  r.set_f32("EdgePsi", -50.0f);
  GroundCoefficients s;
  (void)AddGroundRecord(r, table_zone(), s);
  EXPECT_NEAR(r.f32("ResultFloor1"), 0.002 / 5.0, 1e-7);  // U' = 0.002 / B'
}

// An edge insulation that leaves the slab as without it (Psi 0: no width or depth, no thickness, the
// ground's own conductivity, an entered Psi of 0) is told apart from one that acts, part by part.
TEST(GroundCases, EdgeInsulationThatGivesNothingIsToldPartByPart) {
  struct Case {
    const char* name;
    int kind;
    float thickness, conductivity, extent;           // 372, 376, 380
    float v_thickness, v_conductivity, v_extent;     // 1318, 1322, 1326
    bool horizontal, vertical;
  };
  const Case cases[] = {
      {"horizontal acting", 1, 0.1f, 0.034f, 1.0f, 0, 0, 0, false, false},
      {"horizontal of width 0", 1, 0.1f, 0.034f, 0.0f, 0, 0, 0, true, false},
      {"horizontal of thickness 0", 1, 0.0f, 0.034f, 1.0f, 0, 0, 0, true, false},
      {"horizontal of the ground's conductivity", 1, 0.1f, 2.0f, 1.0f, 0, 0, 0, true, false},
      {"vertical of depth 0", 2, 0.1f, 0.034f, 0.0f, 0, 0, 0, false, true},
      {"vertical deeper than usual still acts", 2, 0.1f, 0.034f, 5.0f, 0, 0, 0, false, false},
      {"both, the vertical without depth", 3, 0.1f, 0.034f, 1.0f, 0.1f, 0.034f, 0.0f, false, true},
      {"both, the horizontal without thickness", 3, 0.0f, 0.034f, 1.0f, 0.1f, 0.034f, 0.8f, true, false},
      {"none chosen", 0, 0.0f, 0.0f, 0.0f, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FloorRecord r = detailed(common::records::FloorType::SlabOnGround);
    r.set_f32("SlabWallThickness", 0.3f);
    r.set_f32("SlabFloorResistance", 2.5f);
    r.set_i16("EdgeInsulation", static_cast<int16_t>(c.kind));
    r.set_f32("EdgeThickness", c.thickness);
    r.set_f32("EdgeConductivity", c.conductivity);
    r.set_f32("EdgeWidth", c.extent);
    r.set_f32("VerticalEdgeThickness", c.v_thickness);
    r.set_f32("VerticalEdgeConductivity", c.v_conductivity);
    r.set_f32("VerticalEdgeDepth", c.v_extent);
    const IdleEdgeInsulation idle = IdleEdgeInsulationOf(r);
    EXPECT_EQ(idle.horizontal, c.horizontal);
    EXPECT_EQ(idle.vertical, c.vertical);
    EXPECT_FALSE(idle.entered_psi);
    if (c.kind == 0) continue;
    // What is told idle is what the slab computes: H of the plain slab unless some chosen part acts.
    GroundCoefficients with, plain;
    FloorRecord none = r;
    none.set_i16("EdgeInsulation", 0);
    ASSERT_TRUE(AddGroundRecord(r, table_zone(), with).empty());
    ASSERT_TRUE(AddGroundRecord(none, table_zone(), plain).empty());
    const bool all_idle = c.kind == 1 ? c.horizontal : c.kind == 2 ? c.vertical : c.horizontal && c.vertical;
    if (all_idle) EXPECT_FLOAT_EQ(with.Hg, plain.Hg);
    else EXPECT_LT(with.Hg, plain.Hg);
  }

  FloorRecord entered = detailed(common::records::FloorType::SlabOnGround);
  entered.set_i16("EdgeInsulation", 2);
  entered.set_i16("EdgePsiKnown", 1);
  EXPECT_TRUE(IdleEdgeInsulationOf(entered).entered_psi);
  entered.set_f32("EdgePsi", -0.05f);
  EXPECT_FALSE(IdleEdgeInsulationOf(entered).any());
  // Another case carries the slab's fields unread.
  FloorRecord basement = detailed(common::records::FloorType::HeatedBasement);
  basement.set_i16("EdgeInsulation", 1);
  EXPECT_FALSE(IdleEdgeInsulationOf(basement).any());
}

// The crawl space of the suspended-floor row (A 100, P 40, lambda 2, w 0.3, R_w 0.5, h 0.5, U_f 1/2.34)
// by depth and kind of ventilation, against the hand calculation of EN ISO 13370 with pi = 3.1415:
// U_g = 0.7615184 up to a depth of 0.5 m, 0.9087499 with the buried walls at 0.6 m; the walls give
// 2 h U_w / B' = 0.2985075.
TEST(GroundCases, SuspendedFloorByDepthAndVentilation) {
  CrawlSpaceGeometry g{100.0, 40.0, 5.0, 2.0, 0.3, 0.5, 0.0, 0.5, 0.5, 0.0};
  EXPECT_NEAR(crawl_space_ground_transmittance(g), 0.7615184, 1e-6);  // 0.5 m is still shallow
  g.depth = 0.6;
  EXPECT_NEAR(crawl_space_ground_transmittance(g), 0.9087499, 1e-6);
  struct Case {
    const char* name;
    int kind;
    double flow;  // V [m3/s]
    double u, u_x;
  };
  const Case cases[] = {
      {"without ventilation", 0, 0.0, 0.3045648, 0.2985075},
      {"forced from inside", 2, 0.01, 0.2813023, 0.0615981},
      {"forced from inside, walls outweighed by the air", 2, 0.5, 0.0593139, 0.0},
      {"forced from outside", 3, 0.01, 0.3139432, 0.4215075},
  };
  for (const Case& c : cases) {
    const CrawlSpaceAir air{c.kind, 0.0, 0.0, 0.0, c.flow};
    const SuspendedFloorTransmittance t = suspended_floor_transmittance(g, air, 0.7615184, 1.0 / 2.34);
    EXPECT_NEAR(t.u, c.u, 1e-6) << c.name;
    EXPECT_NEAR(t.u_x, c.u_x, 1e-6) << c.name;
  }
}

}  // namespace
}  // namespace calc
