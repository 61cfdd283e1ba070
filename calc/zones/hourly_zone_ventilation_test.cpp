// Tests of a zone's hourly ventilation: balanced mechanical ventilation with heat recovery, air from
// another zone, the recovery control and the moisture of the incoming air, worked out by hand.
#include "calc/zones/hourly_zone_ventilation.h"

#include <gtest/gtest.h>

#include "calc/zones/air_flow_model.h"
#include "calc/zones/unheated_space_test_support.h"
#include "common/records/zone_link_record.h"

namespace calc {
namespace {

// H of 100 m3/h: 1211.224 * 100 / 3600 = 33.64511 W/K; of 200 m3/h 67.29022 W/K.
constexpr double kH100 = 33.64511;

class ZoneHourVentilationTest : public ::testing::Test {
 protected:
  ZoneHourVentilationTest() : builder(dir.path(), "Dum") {}
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder;
};

// Zone at 20 degC, supply and exhaust 100 m3/h through one device with eta 75 %, outdoor supply air
// at 0 degC: theta_r = 0 + 20 * 0.75 * 1 = 15 degC, H = 33.64511 W/K, H theta = 504.68 W; no natural
// air and n50 0, so no infiltration. Zone 2 at 18 degC sends 200 m3/h (DT3 flow -200 with zone 1 as the
// first zone): H 67.29022 W/K at 18 degC.
TEST_F(ZoneHourVentilationTest, BalancedMechanicalVentilationWithHeatRecoveryAndAirFromAnotherZone) {
  auto& link = builder.add<common::records::ZoneLinkRecordLayout>();
  link.set_i16("FirstZoneIndex", 0);
  link.set_i16("SecondZoneIndex", 1);
  link.set_f32("AirFlow", -200);
  testing::TestRun run(builder, 2);
  run.rc->Zones.At(1).Vytapeni = true;
  run.rc->Zones.At(2).Ti_PredchoziKrok = 18;
  run.rc->Zones.At(2).xi_PredchoziKrok = 0.008;

  ZoneHourAirInputs hour;
  hour.Vsup = hour.Vexh = 100;
  hour.theta_sup = 0;
  hour.supply_share = {100, 0, 0};
  hour.exhaust_share = {100, 0, 0};
  AirDeviceRecoveries devices{{{"VZT 1", 75, false}, {}, {}}};
  VentilationHeat sums;
  const auto result = ZoneHourVentilation(*run.rc, 1, 1, hour, devices, 0, 0, sums);
  EXPECT_NEAR(sums.H, kH100 + 2 * kH100, 1e-3);
  EXPECT_NEAR(sums.HTheta, kH100 * 15 + 2 * kH100 * 18, 1e-2);
  EXPECT_FLOAT_EQ(result.qExt, 100);
  EXPECT_EQ(result.Hinf, 0.0f);

  // The reference building of a zone with TypRefZony 0 has no recovery: supply at 0 degC.
  VentilationHeat reference;
  (void)ZoneHourVentilation(*run.rc, 2, 1, hour, devices, 0, 0, reference);
  EXPECT_NEAR(reference.HTheta, 2 * kH100 * 18, 1e-2);

  // Moisture of the incoming air: supply 0.0334444 kg/s at xe 0.004, zone air 0.0668889 kg/s at 0.008.
  ZoneHourMoistureInputs moisture;
  moisture.xe = 0.004;
  const auto inflow = ZoneHourInflowMoisture(*run.rc, 1, hour, moisture);
  EXPECT_NEAR(inflow.massFlow, 300 * 1.204 / 3600, 1e-7);
  EXPECT_NEAR(inflow.moistureFlow, 100 * 1.204 / 3600 * 0.004 + 200 * 1.204 / 3600 * 0.008, 1e-9);
  // Humidified supply with 0.0000334444 kg/s of water: x_sup = 0.004 + 0.001.
  moisture.mode = 1;
  moisture.moisture_power = static_cast<float>(100 * 1.204 / 3600 * 0.001);
  EXPECT_NEAR(ZoneHourVentilationMoistureLoad(*run.rc, 1, hour, moisture, 0.010),
              100 * 1.204 / 3600 * (0.010 - 0.005) + 200 * 1.204 / 3600 * (0.010 - 0.008), 1e-8);
}

// Three zones, zone 3 left out of the calculation: its interface with zone 1 brings no air into
// zone 1 (nor its stale temperature), while the interface of the two calculated zones still does.
TEST_F(ZoneHourVentilationTest, NoAirComesFromAZoneLeftOutOfTheCalculation) {
  auto& to_left_out = builder.add<common::records::ZoneLinkRecordLayout>();
  to_left_out.set_i16("FirstZoneIndex", 0);
  to_left_out.set_i16("SecondZoneIndex", 2);
  to_left_out.set_f32("AirFlow", -100);
  auto& between_calculated = builder.add<common::records::ZoneLinkRecordLayout>();
  between_calculated.set_i16("FirstZoneIndex", 0);
  between_calculated.set_i16("SecondZoneIndex", 1);
  between_calculated.set_f32("AirFlow", -200);
  testing::TestRun run(builder, 3);
  run.rc->Zones.At(2).Ti_PredchoziKrok = 18;
  run.rc->Zones.At(3).Ti_PredchoziKrok = 5;
  run.rc->Zones.At(3).Zahrnout = false;

  VentilationHeat sums;
  (void)ZoneHourVentilation(*run.rc, 1, 1, ZoneHourAirInputs{}, AirDeviceRecoveries{}, 0, 0, sums);
  EXPECT_NEAR(sums.H, 2 * kH100, 1e-3);
  EXPECT_NEAR(sums.HTheta, 2 * kH100 * 18, 1e-2);
}

// A negative n50 is written back as 0; with no air path at all the balance stops at the first trial: p 0.
TEST_F(ZoneHourVentilationTest, NegativeN50IsClearedAndAZoneWithoutFlowsStaysAtZero) {
  testing::TestRun run(builder, 1);
  run.rc->Zones.At(1).n50 = -1;
  run.rc->Zones.At(1).V = 300;
  VentilationHeat sums;
  const auto result = ZoneHourVentilation(*run.rc, 1, 1, {}, {}, 4, -5, sums);
  EXPECT_EQ(run.rc->Zones.At(1).n50, 0.0f);
  EXPECT_EQ(result.p, 0.0f);
  EXPECT_EQ(sums.H, 0.0f);
}

// A leaky zone (n50 3, no roof area, so its roof path carries nothing) at 20 degC in -5 degC air and a
// 4 m/s wind. The infiltration is the leakage inflow at the balance pressure the search ends on, which
// the moisture of the incoming air takes as it is; the second case supplies exactly what leaks out at
// the first trial of 10 Pa, so the search stops there with 0 Pa and the inflow is that at 0 Pa, not at
// the trial.
TEST_F(ZoneHourVentilationTest, InfiltrationIsTheLeakageInflowAtTheReportedPressure) {
  testing::TestRun run(builder, 1);
  Zone& zone = run.rc->Zones.At(1);
  zone.n50 = 3;
  zone.V = 300;
  zone.SumaAPlast = 120;
  zone.EnVztPlocha = 100;
  zone.PricneProvetravani = true;
  zone.Ti_PredchoziKrok = 20;
  const float te = -5, wind = 4;
  const auto c = SplitLeakageCoefficient(3, 300, 120, 0);
  const LeakageRoom room{true, 3, run.rc->task.Record.f32("Kryti"), c.c_facade, c.c_roof, 0};
  ASSERT_EQ(c.c_roof, 0.0f);

  ZoneHourAirInputs natural;
  natural.Vnat = natural.VnatNet = 50;
  VentilationHeat sums;
  const auto searched = ZoneHourVentilation(*run.rc, 2, 1, natural, {}, wind, te, sums);
  EXPECT_NE(searched.p, 0.0f);
  EXPECT_EQ(searched.infiltration, OpeningAirFlows(room, te, 20, wind, searched.p).inflow);
  EXPECT_GT(searched.infiltration, 0.0f);
  EXPECT_EQ(searched.Hinf, HeatCapacityFlow(searched.infiltration));
  // The leakage paths a pass holds for the zone give the same hour.
  const LeakageShape shape = ZoneLeakageShape(*run.rc, 1);
  VentilationHeat held_sums;
  const auto held = ZoneHourVentilation(*run.rc, 2, 1, natural, {}, wind, te, held_sums, &shape);
  EXPECT_EQ(held.p, searched.p);
  EXPECT_EQ(held.infiltration, searched.infiltration);
  EXPECT_EQ(held_sums.H, sums.H);
  EXPECT_EQ(held_sums.HTheta, sums.HTheta);

  ZoneHourMoistureInputs moisture;
  moisture.xe = 0.002;
  moisture.infiltration = searched.infiltration;
  const auto inflow = ZoneHourInflowMoisture(*run.rc, 1, natural, moisture);
  EXPECT_NEAR(inflow.massFlow, (50 + searched.infiltration) * 1.204 / 3600, 1e-9);

  const LeakageFlows at_trial = OpeningAirFlows(room, te, 20, wind, 10);
  ZoneHourAirInputs supplied;
  supplied.theta_sup = te;
  supplied.Vsup = -(at_trial.inflow * AirDensity(te) + at_trial.outflow * AirDensity(20)) / AirDensity(te);
  const auto balanced = ZoneHourVentilation(*run.rc, 2, 1, supplied, {}, wind, te, sums);
  EXPECT_EQ(balanced.p, 0.0f);
  EXPECT_EQ(balanced.infiltration, OpeningAirFlows(room, te, 20, wind, 0).inflow);
  EXPECT_NE(balanced.infiltration, at_trial.inflow);
}

TEST(RecoveredSupplyTemperature, RecoveryAndBypassControl) {
  struct Row {
    AirDeviceRecovery device;
    float supply, exhaust, theta_sup, ti;
    bool heating, cooling;
    float expected;
  };
  const Row rows[] = {
      {{"A", 75, false}, 100, 200, 0, 20, true, false, 30},  // E = 2: twice as far towards Ti
      {{"A", 75, true}, 100, 100, 22, 24, true, true, 22},   // between the set points 20 and 26: bypass
      {{"A", 75, true}, 100, 100, 0, 20, true, false, 15},   // heating only: max(0, 15)
      {{"A", 50, true}, 100, 100, 30, 24, false, true, 27},  // cooling only: min(30, 27)
      {{"A", 75, false}, 0, 100, 5, 20, true, false, 5},     // no supply: E = 0
  };
  for (const Row& r : rows)
    EXPECT_FLOAT_EQ(RecoveredSupplyTemperature(r.device, r.supply, r.exhaust, r.theta_sup, r.ti, r.heating, r.cooling,
                                               20, 26),
                    r.expected);
}

}  // namespace
}  // namespace calc
