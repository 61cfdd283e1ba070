// Tests of the air-flow model: coefficient tables, leakage paths, the balance search and the air of
// unheated spaces. Expected values are worked out by hand in the comments.
#include "calc/zones/air_flow_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/zones/air_flow_unheated_space.h"
#include "calc/zones/air_flow_zone_pressure.h"
#include "calc/zones/unheated_space_test_support.h"
#include "calc/run/fatal_error.h"
#include "common/records/sub_zone_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_link_record.h"

namespace calc {
namespace {

using common::records::UnheatedSpaceRecordLayout;

TEST(WindPressureCoefficients, TableRowsAndColumnsAtTheirEdges) {
  struct Row {
    bool cross;
    float height, shielding, tilt;
    WindPressureCoefficientSet expected;
  };
  const Row rows[] = {
      {false, 60, 0, 45, {0.05f, -0.05f, 0}},     // no cross ventilation: fixed values
      {true, 14.9f, 0, 9.9f, {0.5f, -0.7f, -0.7f}},
      {true, 15, 1, 10, {0.45f, -0.5f, -0.5f}},   // 15 m is in the middle rows, 10 deg in the middle column
      {true, 49, 0.5f, 30, {0.25f, -0.3f, -0.4f}},  // class 0.5 takes the rows marked other
      {true, 10, 3, 31, {0.05f, -0.3f, -0.2f}},
      {true, 50, 2, 5, {0.8f, -0.7f, -0.7f}},     // 50 m and above: one row
  };
  for (const Row& r : rows) {
    const auto c = WindPressureCoefficients(r.cross, r.height, r.shielding, r.tilt);
    EXPECT_FLOAT_EQ(c.windward, r.expected.windward) << r.height << " " << r.shielding;
    EXPECT_FLOAT_EQ(c.leeward, r.expected.leeward) << r.height << " " << r.shielding;
    EXPECT_FLOAT_EQ(c.roof, r.expected.roof) << r.height << " " << r.tilt;
  }
}

TEST(AirFlowBasics, DensityScalingAndSigns) {
  EXPECT_FLOAT_EQ(AirDensity(20), 1.204f);
  EXPECT_NEAR(AirDensity(0), 1.204 * 293.15 / 273.15, 1e-6);
  EXPECT_FLOAT_EQ(ScaleBySign(10, 2, 3), 20);
  EXPECT_FLOAT_EQ(ScaleBySign(-10, 2, 3), -30);
  EXPECT_EQ(SignWithTolerance(0.0000005f), 0);
  EXPECT_EQ(SignWithTolerance(-0.0000005f), -1);
  EXPECT_FLOAT_EQ(ScaleFactorByType(10, 1), 9);
  EXPECT_FLOAT_EQ(ScaleFactorByType(10, 2), 8);
  EXPECT_FLOAT_EQ(ScaleFactorByType(10, 3), 10);
  // n50 below 0 acts as 0; no areas split 0.8 / 0.2: C = 2 * 100 / 50^0.667 = 14.67
  EXPECT_EQ(SplitLeakageCoefficient(-1, 100, 0, 0).c_facade, 0.0f);
  const auto c = SplitLeakageCoefficient(2, 100, 0, 0);
  EXPECT_NEAR(c.c_facade, 0.8 * 200 / std::pow(50.0, 0.667), 1e-3);
  EXPECT_NEAR(c.c_roof, 0.2 * 200 / std::pow(50.0, 0.667), 1e-3);
}

// Equal temperatures, no wind, p = 1 Pa: every path has dp = -1 Pa and leaks out
// 4 * 0.25 C + C_roof = 10 + 5 m3/h.
TEST(OpeningAirFlows, FivePathsAtAUniformPressureDifference) {
  const LeakageRoom room{true, 3, 0, 10, 5, 0};
  const auto f = OpeningAirFlows(room, 20, 20, 0, 1);
  EXPECT_FLOAT_EQ(f.inflow, 0);
  EXPECT_NEAR(f.outflow, -15, 1e-4);
}

// A path without leakage (no roof area) adds nothing, and the inflow stays +0; a temperature that is
// not a number still makes the flows NaN through that path alone.
TEST(OpeningAirFlows, PathsWithoutLeakage) {
  const auto f = OpeningAirFlows({true, 3, 0, 10, 0, 0}, 20, 20, 0, 1);
  EXPECT_NEAR(f.outflow, -10, 1e-4);
  EXPECT_EQ(f.inflow, 0.0f);
  EXPECT_FALSE(std::signbit(f.inflow));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(std::isnan(OpeningAirFlows({true, 3, 0, 0, 0, 0}, nan, 20, 0, 1).outflow));
}

// LeakagePaths gives, at any pressure, bit for bit the five paths of
// rho_e (0.5 Cp v^2 - 9.81 h) - (p - rho_i 9.81 h) evaluated in full.
TEST(OpeningAirFlows, LeakagePathsAtManyPressures) {
  const LeakageRoom rooms[] = {{true, 7.5f, 1, 12, 3, 20}, {false, 2.8f, 0, 8, 0, 0}, {true, 60, 2, 20, 6, 40}};
  for (const LeakageRoom& room : rooms) {
    const LeakagePaths paths(room, -7.3f, 21.4f, 5.5f);
    for (const float p : {-25.0f, -3.3f, 0.0f, 0.4f, 10.0f, 40.0f}) {
      const LeakageFlows a = paths.At(p);
      float in = 0, out = 0;
      const float quarter = 0.25f * room.c_facade;
      auto add = [&](float c, float cp, float h) {
        const float dp = AirDensity(-7.3f) * (0.5f * cp * 5.5f * 5.5f - 9.81f * h) - (p - AirDensity(21.4f) * 9.81f * h);
        const float q = SignWithTolerance(dp) * c * std::pow(std::fabs(dp), kLeakageExponent);
        (q >= 0.0f ? in : out) += q;
      };
      for (const float share : {0.25f, 0.75f}) {
        const float h = share * room.height;
        const auto cp = WindPressureCoefficients(room.cross_ventilation, h, room.shielding_class, room.roof_tilt);
        add(quarter, cp.windward, h);
        add(quarter, cp.leeward, h);
      }
      add(room.c_roof,
          WindPressureCoefficients(room.cross_ventilation, room.height, room.shielding_class, room.roof_tilt).roof,
          room.height);
      EXPECT_EQ(a.inflow, in) << room.height << " " << p;
      EXPECT_EQ(a.outflow, out) << room.height << " " << p;
    }
  }
}

TEST(BalancePressure, SecantStepsFirstTrialAndTrialLimit) {
  // m(p) = 50 - 10 p: trials 10 (-50) and -10 (150), the secant gives 5 where m = 0.
  EXPECT_FLOAT_EQ(BalancePressure([](float p) { return 50 - 10 * p; }), 5);
  // A room without any flow balances at the first trial: 0, not 10.
  EXPECT_EQ(BalancePressure([](float) { return 0.0f; }), 0.0f);
  // A residual without a root never balances; the search still ends with a finite pressure.
  int calls = 0;
  const float p = BalancePressure([&](float trial) {
    ++calls;
    return 2.0f + std::sin(trial);
  });
  EXPECT_LE(calls, kMaxPressureTrials);
  EXPECT_TRUE(std::isfinite(p));
}

class UnheatedSpaceAir : public ::testing::Test {
 protected:
  UnheatedSpaceAir() : builder(dir.path(), "Dum") {
    for (std::size_t m = 0; m < 12; ++m) builder.task().set_f32("Te", 0.0f, m);
  }
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder;
};

// The only record of its space, F = 1 and b = 0.4, zone at 20 degC, theta_e 0: 20 - 0.4 * 20 = 12.
TEST_F(UnheatedSpaceAir, SteadyTemperatureFromFactors) {
  auto r = testing::DetailedSpace("Sklep");
  r.set_f32("ZoneShare", 1);
  r.set_f32("ComputedFactorB", 0.4f);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, r);
  testing::TestRun run(builder, 1);
  run.rc->Zones.At(1).Vytapeni = true;
  run.rc->Zones.At(1).vyt_Ti[0] = 20;
  EXPECT_FLOAT_EQ(UnheatedSpaceTemperatureAnnual(*run.rc, 1, r, 1), 12);
  EXPECT_FLOAT_EQ(UnheatedSpaceTemperatureAnnual(*run.rc, 1, r, 4), 0);  // unknown variant: theta_e
}

// A space shared by two zones (F 0.5 each; b 0.5 of the record asked about): S = 0.5 * 20 + 0.5 * 10 = 15
// and theta_u = 15 - 0.5 (15 - 0) = 7.5 for the year; in a cooling month every zone counts with its
// chlaz_Ti_poz (26 and 24): S = 25, theta_u = 12.5 with the month's 0 degC. A zone left out of the
// calculation adds nothing, nor does a record of another name.
TEST_F(UnheatedSpaceAir, SteadyTemperatureOfASpaceSharedByZones) {
  auto cellar = testing::DetailedSpace("Sklep");
  cellar.set_f32("ZoneShare", 0.5f);
  cellar.set_f32("ComputedFactorB", 0.5f);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, cellar);
  auto shared = testing::DetailedSpace(" sklep ");
  shared.set_f32("ZoneShare", 0.5f);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(2, shared);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(2, testing::DetailedSpace("Půda"));
  auto excluded = testing::DetailedSpace("Sklep");
  excluded.set_f32("ZoneShare", 1);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(3, excluded);
  testing::TestRun run(builder, 3);
  const float annual[] = {20, 10, 99};
  const float cooling[] = {26, 24, 99};
  for (int z = 1; z <= 3; ++z) {
    Zone& zone = run.rc->Zones.At(z);
    zone.Vytapeni = true;
    zone.vyt_Ti[0] = annual[z - 1];
    zone.chlaz_Ti_poz = cooling[z - 1];
  }
  run.rc->Zones.At(3).Zahrnout = false;
  EXPECT_FLOAT_EQ(UnheatedSpaceTemperatureAnnual(*run.rc, 1, cellar, 1), 7.5f);
  EXPECT_FLOAT_EQ(UnheatedSpaceTemperatureMonthly(*run.rc, 1, cellar, 7, false, 1), 12.5f);
}

// Space of 100 m3 with n = 0.5 1/h and 36 m3/h from zone 1 at 20 degC, theta_e -5, n50 0:
//   natural H = 1211.224 * 50 / 3600 = 16.82256 W/K at -5; zone air H = 1211.224 * 36 / 3600 = 12.11224
//   W/K at 20; no leakage. The unheated-space value counts only air flowing from a space into a zone:
//   100 m3/h * b 0.5 * 0.336 = 16.8 W/K; with the reference b 0.25: 8.4 W/K; a zone without a file: 0.
TEST_F(UnheatedSpaceAir, HourlyVentilationAndMonthlyValue) {
  auto space = testing::DetailedSpace("Sklep", 100, 0.5f);
  testing::AddInteriorConstruction(space, 0, 10, 1);
  space.set_f32("ZoneAirFlow", 36);
  space.set_f32("SpaceTempPrevious", 10);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, space);
  auto from_space = testing::DetailedSpace("Půda");
  testing::AddInteriorConstruction(from_space, 0, 10, 1);
  from_space.set_f32("ZoneAirFlow", -100);
  from_space.set_f32("ComputedFactorB", 0.5f);
  from_space.set_f32("ComputedFactorBRef", 0.25f);
  builder.add_to_zone<UnheatedSpaceRecordLayout>(1, from_space);
  testing::TestRun run(builder, 1);

  VentilationHeat heat;
  UnheatedSpaceVentilation(*run.rc, space, -5, 3, 0, heat);
  EXPECT_NEAR(heat.H, 16.82256 + 12.11224, 1e-3);
  EXPECT_NEAR(heat.HTheta, 16.82256 * -5 + 12.11224 * 20, 1e-3);
  EXPECT_FLOAT_EQ(UnheatedSpaceValue(*run.rc, 1, 1), 16.8f);
  EXPECT_FLOAT_EQ(UnheatedSpaceValue(*run.rc, 1, 2), 8.4f);
  EXPECT_EQ(UnheatedSpaceValue(*run.rc, 2, 1), 0.0f);
}

// A zone whose only flows are a supply of 100 m3/h and its leakage balances at an over-pressure where
// the leakage carries the supplied mass out; with no flow at all it stays at 0.
TEST_F(UnheatedSpaceAir, ZoneBalancePressureMixes) {
  testing::TestRun run(builder, 1);
  Zone& zone = run.rc->Zones.At(1);
  zone.Vytapeni = true;
  zone.vyt_Ti[0] = 20;
  ZoneLeakageInputs leakage;
  leakage.V = 300;
  leakage.height = 3;
  EXPECT_EQ(ZoneBalancePressure(*run.rc, 1, 1, leakage, {}), 0.0f);

  leakage.n50 = 2;
  const VentilationMix supply_only{0, 0, 100, 0, 0, 100, 0};
  const float p = ZoneBalancePressure(*run.rc, 1, 1, leakage, supply_only);
  // By hand: C = 2 * 300 / 50^0.667 = 44.15, four facade paths of 0.2 C at 0.75 and 2.25 m and the roof
  // path of 0.2 C at 3 m, no wind, rho_e 1.2921 at 0 degC and rho_i 1.204 at 20 degC; the supplied
  // 129.2 kg/h leave at 2.258 Pa (a bisection of the same mass balance).
  EXPECT_NEAR(p, 2.258f, 0.01f);
  const auto c = SplitLeakageCoefficient(2, 300, 0, 0);
  const auto f = OpeningAirFlows({false, 3, 0, c.c_facade, c.c_roof, 0}, 0, 20, 0, p);
  EXPECT_NEAR(100 * AirDensity(0) + f.inflow * AirDensity(0) + f.outflow * AirDensity(20), 0, 0.1);
  // s of 100 % or more: the natural case whatever the mechanical flows.
  const VentilationMix natural_all_time{0.5f, 100, 100, 0, 0, 100, 0};
  EXPECT_FLOAT_EQ(ZoneBalancePressure(*run.rc, 1, 1, leakage, natural_all_time),
                  ZoneBalancePressureNatural(*run.rc, 1, 1, leakage, {0.5f, 100, 0}));
}

// Air from another zone: 100 m3/h from zone 1 into zone 2 at 20 degC presses zone 2 up and draws
// zone 1 down from the pressure a zone without such air takes (zone 5: the stack alone); the record of
// zones 3 and 4 is not one of zone 2's, and counts for zone 3 only while zone 4 is calculated. With a single included zone the interface file is not read at
// all (a damaged one would stop the run).
TEST_F(UnheatedSpaceAir, ZoneBalancePressureOfInterfaceFlows) {
  using common::records::ZoneLinkRecordLayout;
  auto link = common::records::new_zone_link_record();
  link.set_f32("AirFlow", 100);
  builder.add<ZoneLinkRecordLayout>(link);
  auto others = common::records::new_zone_link_record();
  others.set_i16("FirstZoneIndex", 2);
  others.set_i16("SecondZoneIndex", 3);  // zones 3 and 4
  others.set_f32("AirFlow", 500);
  builder.add<ZoneLinkRecordLayout>(others);
  testing::TestRun run(builder, 5);
  for (int z = 1; z <= 5; ++z) {
    run.rc->Zones.At(z).Vytapeni = true;
    run.rc->Zones.At(z).vyt_Ti[0] = 20;
  }
  ZoneLeakageInputs leakage;
  leakage.V = 300;
  leakage.height = 3;
  leakage.n50 = 2;
  const float alone = ZoneBalancePressure(*run.rc, 5, 1, leakage, {});
  const float into = ZoneBalancePressure(*run.rc, 2, 1, leakage, {});
  const float out_of = ZoneBalancePressure(*run.rc, 1, 1, leakage, {});
  EXPECT_GT(into, alone + 1);
  EXPECT_LT(out_of, alone - 1);
  const auto c = SplitLeakageCoefficient(2, 300, 0, 0);
  const auto f = OpeningAirFlows({false, 3, 0, c.c_facade, c.c_roof, 0}, 0, 20, 0, into);
  EXPECT_NEAR(100 * AirDensity(20) + f.inflow * AirDensity(0) + f.outflow * AirDensity(20), 0, 0.1);
  // Zone 4 left out of the calculation: the 500 m3/h of zone 3 towards it no longer count.
  EXPECT_LT(ZoneBalancePressure(*run.rc, 3, 1, leakage, {}), alone - 1);
  run.rc->Zones.At(4).Zahrnout = false;
  EXPECT_EQ(ZoneBalancePressure(*run.rc, 3, 1, leakage, {}), alone);
  run.rc->Zones.At(4).Zahrnout = true;

  std::filesystem::resize_file(
      common::records::task_file_path(builder.base().string(), ZoneLinkRecordLayout::kFileSuffix), 100);
  run.rc->zoneModel.IncludedZoneCount = 1;
  EXPECT_EQ(ZoneBalancePressure(*run.rc, 2, 1, leakage, {}), alone);
  run.rc->zoneModel.IncludedZoneCount = 5;
  EXPECT_THROW((void)ZoneBalancePressure(*run.rc, 2, 1, leakage, {}), FatalError);
}

// The additional air of the sub-zones, per period: a standard profile gives its second flow when its
// selector is 2 (underpressure), an own profile with the flag the excess of the second flow over the
// first; a sub-zone out of the calculation or without a size counts nothing. Expected for the year
// (index 0) 40 + (90 - 30) = 100 and for March (index 3) 41 + 0 (the own profile's second flow no
// longer exceeds its first) = 41; a zone without a file gives 0.
TEST_F(UnheatedSpaceAir, SubzoneAirOfStandardAndOwnProfiles) {
  using common::records::SubZoneRecordLayout;
  const auto subzone = [](uint8_t kind, uint8_t selector, int16_t flag, float first, float second) {
    auto r = common::records::new_sub_zone_record();
    r.set_i16("IncludeInCalculation", 1);
    r.set_f32("AirVolume", 50);
    r.set_f32("ReferenceFloorSpace", 50);
    r.set_f32("InternalFloorSpace", 50);
    r.set_u8("ProfileKind", kind);
    r.set_u8("VentilationType", selector);
    r.set_i16("UnderpressureInfiltration", flag);
    r.set_f32("ForcedVentilation.SupplyValues", first, 0);
    r.set_f32("ForcedVentilation.ExhaustValues", second, 0);
    r.set_f32("ForcedVentilation.SupplyValues", first, 3);
    r.set_f32("ForcedVentilation.ExhaustValues", second + 1, 3);
    return r;
  };
  builder.add_to_zone<SubZoneRecordLayout>(1, subzone(0, 2, 0, 10, 40));   // standard, taken: second
  builder.add_to_zone<SubZoneRecordLayout>(1, subzone(0, 1, 1, 10, 500));  // standard, other selector
  auto own = subzone(1, 2, 1, 30, 90);                                      // own profile with the flag
  own.set_f32("ForcedVentilation.SupplyValues", 95, 3);
  builder.add_to_zone<SubZoneRecordLayout>(1, own);
  builder.add_to_zone<SubZoneRecordLayout>(1, subzone(1, 2, 0, 0, 700));   // own profile, no flag
  auto out = subzone(0, 2, 0, 0, 800);
  out.set_i16("IncludeInCalculation", 0);
  builder.add_to_zone<SubZoneRecordLayout>(1, out);
  auto unsized = subzone(0, 2, 0, 0, 900);
  unsized.set_f32("InternalFloorSpace", 0);
  builder.add_to_zone<SubZoneRecordLayout>(1, unsized);
  testing::TestRun run(builder, 2);
  EXPECT_FLOAT_EQ(SubzoneValue(*run.rc, 1, 0), 100.0f);
  EXPECT_FLOAT_EQ(SubzoneValue(*run.rc, 1, 3), 41.0f);
  EXPECT_EQ(SubzoneValue(*run.rc, 2, 0), 0.0f);
}

}  // namespace
}  // namespace calc
