// collector_systems_test.cpp: a collector system feeding hot water, worked by hand; the run fraction by
// use code; the incidence-angle modifier; bad input.
#include "calc/energy/collector_systems.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calc {
namespace {

using common::records::CollectorSystemRecord;

// A flat collector of 2 m² (η0 0.8, a1 4, Tm 50 °C), one of it, a flat modifier curve of 1.
CollectorSystemRecord TwoSquareMetreCollector() {
  CollectorSystemRecord r;
  r.set_f32("CollectorAperture", 2);
  r.set_f32("Eta0", 0.8f);
  r.set_f32("LossCoefficientA1", 4);
  r.set_f32("MeanFluidTemperature", 50);
  for (std::size_t k = 0; k < 10; ++k) r.set_f32("LongitudinalModifiers", 1, k);
  r.set_i16("CollectorCount", 1);
  return r;
}

// 21 June 12:00–13:00 at 50° N, Bh = 800 W/m² and no diffuse light, 20 °C outside.
SolarSystemHour JuneNoonBeam() {
  SolarSystemHour h;
  h.month = 6;
  h.day = 21;
  h.hour = 13;
  h.latitude = 50;
  h.outdoor = 20;
  h.beam = 800;
  return h;
}

TEST(CollectorSystems, HotWaterCaseByHand) {
  // 21 June 12:00–13:00 at 50° N, a horizontal flat collector of 2 m² (η0 0.8, a1 4, a2 0.01, Tm 50 °C)
  // under Dh = 0 and Bh = 800 W/m² at 20 °C outside. Horizontal and no diffuse light: the plane gets
  // exactly the beam 800 W/m² (tilt factor cos θ/cos θz = 1, no ground part at tilt 0); the modifier
  // curve 1.0 at 0°, 0.9 at 10°, ... so at θ = θz the beam modifier is linear in the curve.
  CollectorSystemRecord r = TwoSquareMetreCollector();
  r.set_f32("LossCoefficientA2", 0.01f);
  for (int k = 0; k < 10; ++k) r.set_f32("LongitudinalModifiers", 1.0f - 0.1f * static_cast<float>(k), static_cast<std::size_t>(k));
  const SolarSystemHour h = JuneNoonBeam();
  const double theta = common::solar::SolarRadToDeg(common::solar::SunZenithAngle(h.Instant()));
  ASSERT_NEAR(theta, 27.1, 0.2);  // 50 − 23.45 = 26.55 at noon; the hour's middle is about 30 min later
  const double kb = 1.0 - theta / 100;  // the curve is 1 − angle/100
  // q = 2 (0.8 × kb × 800 − 4 × 30 − 0.01 × 900) = 2 (640 kb − 129)
  const double expected = 2 * (640 * kb - 129);
  EXPECT_NEAR(CollectorSystemHourOutput(r, h), expected, 0.5);
  EXPECT_NEAR(expected, 675, 3);  // kb ≈ 0.729

  // Hot water: 0.1 m³ drawn at 10 → 55 °C = 45 × 0.1 × 1161.1 = 5225 Wh, one system, 10 % regained
  // (4702.5), pipes 20 m × 48 Wh/(m·d) / 24 = 40, one tank 200 l × 1.2 Wh/(l·d) / 24 = 10, extra 0.36 MJ
  // = 100 Wh: D = 4852.5 Wh.
  HotWaterHour w;
  w.volume = 0.1f;
  w.regained[0] = 10;
  w.pipe_length[0] = 20;
  w.pipe_loss[0] = 48;
  w.tanks = 1;
  w.tank_volume[0] = 200;
  w.tank_loss[0] = 1.2f;
  w.extra_mj = 0.36f;
  const double demand = CollectorHotWaterDemand(w);
  EXPECT_NEAR(demand, 4852.5, 0.5);

  // The collector system, fed a production of 682 Wh: solar pipes 12 m × 24 Wh/(m·d) / 24 = 12 Wh; pump 40 W with control 1 (0.83);
  // hot water only, June limit 70 %. Qu = 682 − 12 = 670; D/Qu ≫ 0.7 → run fraction 0.7,
  // Qa = 0.83 × 0.7 × 40 = 23.24 Wh.
  CollectorZoneSystem s;
  s.pipe_length = 12;
  s.pipe_loss = 24;
  s.auxiliary_power = 40;
  s.control_code = 1;
  s.use_code = 1;
  s.monthly_limit.fill(70);
  const CollectorHour out = CollectorHourResults(682, demand, 6, s, 0, 0);
  EXPECT_DOUBLE_EQ(out.pipe_loss, 12);
  EXPECT_DOUBLE_EQ(out.useful, 670);
  EXPECT_NEAR(out.auxiliary, 23.24, 1e-5);  // 0,83 × 28 W·h; the control factor is a single-precision constant
}

// A record the page closes as incomplete gives no heat, whatever its other values: a mean fluid
// temperature or a1 left at 0 would read as a collector colder than the air and give more than the
// complete one.
TEST(CollectorSystems, ARecordWithoutProductionDataGivesNoHeat) {
  const CollectorSystemRecord r = TwoSquareMetreCollector();
  const SolarSystemHour h = JuneNoonBeam();
  ASSERT_GT(CollectorSystemHourOutput(r, h), 0.0);
  CollectorSystemRecord no_fluid = r;
  no_fluid.set_f32("MeanFluidTemperature", 0);
  CollectorSystemRecord no_a1 = r;
  no_a1.set_f32("LossCoefficientA1", 0);
  EXPECT_EQ(CollectorSystemHourOutput(no_fluid, h), 0.0);
  EXPECT_EQ(CollectorSystemHourOutput(no_a1, h), 0.0);
}

TEST(CollectorSystems, RunFractionByUseCode) {
  CollectorZoneSystem s;
  s.auxiliary_power = 100;
  s.monthly_limit.fill(100);
  struct Case {
    int use_code;
    double production, demand;
    float heating, cooling;
    double auxiliary;
  };
  const Case cases[] = {
      {1, 1000, 250, 0, 0, 25},   // hot water only: D/Qu = 0.25
      {1, 0, 250, 5, 5, 0},       // nothing produced: no run
      {0, 0, 250, 5, 0, 100},     // heating need: full run even without production
      {0, 1000, 250, 0, 5, 25},   // code 0 ignores cooling
      {2, 1000, 250, 0, 5, 100},  // cooling need
      {3, 1000, 250, 5, 0, 100},  // either need
      {1, 1000, 5000, 0, 0, 100}, // limited to 1
  };
  for (const Case& c : cases) {
    s.use_code = c.use_code;
    EXPECT_NEAR(CollectorHourResults(c.production, c.demand, 3, s, c.heating, c.cooling).auxiliary, c.auxiliary, 1e-9)
        << "code " << c.use_code << " production " << c.production;
  }
}

TEST(CollectorSystems, BadInputGivesZero) {
  CollectorSystemRecord empty;  // no aperture, no collectors
  SolarSystemHour h;
  h.month = 6;
  h.day = 21;
  h.hour = 13;
  h.beam = 800;
  h.diffuse = 100;
  EXPECT_EQ(CollectorSystemHourOutput(empty, h), 0.0);
  h.beam = h.diffuse = 0;  // night
  EXPECT_EQ(CollectorSystemHourOutput(empty, h), 0.0);
  const CollectorHour r = CollectorHourResults(0, 0, 13, CollectorZoneSystem{}, 0, 0);  // month out of range
  EXPECT_TRUE(std::isfinite(r.auxiliary));
}

}  // namespace
}  // namespace calc
