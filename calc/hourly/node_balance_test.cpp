// Hourly node balance of a zone: the structured solution against the dense reference on a table of
// zones, and oracles that do not use the code's equations: a steady box reaches the hand-calculated
// power, every hour's energy balance closes, a zone of air alone decays as implicit Euler says, and
// the stability stop.
#include "calc/hourly/node_balance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/model/input_value_gate.h"
#include "calc/run/fatal_error.h"
#include "calc/run/output_deletion.h"
#include "calc/run/recording_progress_view.h"
#include "calc/hourly/zone_node_random.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using testing::RandomZoneShape;

std::vector<double> Structured(Zone& zone, const ZoneHourLoads& loads, std::span<const float> previous,
                               std::span<const PlaneIrradiance> irradiance, PowerSplit split, double power) {
  ZoneNodeBalance balance(zone, split);
  balance.SolveHour(zone, loads, previous, irradiance);
  std::vector<double> x(static_cast<std::size_t>(balance.NodeCount()));
  balance.NodeTemperatures(power, std::span<double>(x));
  // The bound-first stability decision equals the node-by-node one.
  double largest = 0;
  for (double t : x) largest = std::max(largest, std::fabs(t));
  for (double limit : {5.0, 20.0, 40.0, 70.0, 200.0}) EXPECT_EQ(balance.Exceeds(power, limit), largest > limit);
  return x;
}

TEST(ZoneNodeBalance, AgreesWithTheDenseSolutionForAnyPower) {
  struct Case {
    const char* name;
    RandomZoneShape shape;
  };
  const Case cases[] = {
      {"air node only", {0, 0}},
      {"one opaque element of two nodes", {1, 0, 2, 2}},
      {"windows only", {0, 7}},
      {"ground elements", {4, 0, 5, 5, true}},
      {"mixed small", {3, 2}},
      {"mixed large", {40, 25}},
      {"long chains", {10, 0, 31, 31}},
  };
  const double powers[] = {0.0, 2500.0, -1800.0};
  std::mt19937 random(20230613);
  for (const Case& c : cases) {
    for (int trial = 0; trial < 3; ++trial) {
      std::unique_ptr<Zone> zone = testing::RandomZoneRecord(random, c.shape);
      const ZoneHourLoads loads = testing::RandomLoads(random, *zone);
      const std::vector<float> previous = testing::RandomTemperatures(random, ZoneNodeCount(*zone));
      const std::vector<PlaneIrradiance> sun = testing::RandomIrradiance(random, *zone);
      for (bool test_mode : {false, true}) {
        for (double power : powers) {
          const PowerSplit split = PowerSplitOf(test_mode);
          const std::vector<double> dense = testing::SolveDense(*zone, loads, previous, sun, split, power);
          const std::vector<double> fast = Structured(*zone, loads, previous, sun, split, power);
          ASSERT_EQ(dense.size(), fast.size());
          double worst = 0;
          for (std::size_t i = 0; i < dense.size(); ++i) worst = std::max(worst, std::fabs(dense[i] - fast[i]));
          EXPECT_LT(worst, 1e-6) << c.name << ", trial " << trial << ", power " << power;  // K
        }
      }
    }
  }
}

// A balance kept over a pass factors a window again when its model changes (a shading device closes):
// every hour equals a balance built fresh for that hour.
TEST(ZoneNodeBalance, WindowChangedDuringThePassIsFactoredAgain) {
  std::mt19937 random(99);
  std::unique_ptr<Zone> zone = testing::RandomZoneRecord(random, {5, 3});
  const ZoneHourLoads loads = testing::RandomLoads(random, *zone);
  const std::vector<PlaneIrradiance> sun = testing::RandomIrradiance(random, *zone);
  const std::vector<float> previous = testing::RandomTemperatures(random, ZoneNodeCount(*zone));
  ZoneNodeBalance kept(*zone, PowerSplit{});
  const float conductances[] = {6.0f, 1.5f, 1.5f, 6.0f};
  for (float h : conductances) {
    zone->PK[1].h_pl = h;
    kept.SolveHour(*zone, loads, previous, sun);
    ZoneNodeBalance fresh(*zone, PowerSplit{});
    fresh.SolveHour(*zone, loads, previous, sun);
    std::vector<double> a(previous.size()), b(previous.size());
    kept.NodeTemperatures(800.0, std::span<double>(a));
    fresh.NodeTemperatures(800.0, std::span<double>(b));
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_DOUBLE_EQ(a[i], b[i]) << "h " << h << ", node " << i;
  }
}

TEST(ZoneNodeBalance, SingularSystemStopsWithTheFatalMessage) {
  // No elements, no capacity and no heat transfer: the air node's equation is 0 = 0.
  Zone zone;
  ZoneHourLoads loads;
  loads.sums = ZoneElementTotals(1, zone);
  const std::vector<float> previous(1, 20.0f);
  ZoneNodeBalance balance(zone, PowerSplit{});
  try {
    balance.SolveHour(zone, loads, previous, {});
    FAIL() << "structured solve did not stop";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), kSingularSystemMessage);
  }
  try {
    (void)testing::SolveDense(zone, loads, previous, {}, PowerSplit{}, 0.0);
    FAIL() << "dense solve did not stop";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), kSingularSystemMessage);
  }
}

// A closed box of six equal walls of U = 0.3 W/(m2 K) (Rsi 0.13, Rse 0.04), 10 m2 each, hci 2.5,
// hri 5.13, hce 20, hre 4.14, 0 degC outside, the air held at 20 degC with all the power on the air.
// Equal surfaces exchange no net radiation, so in steady state the heat runs air -> surface (1/hci),
// through the wall (1/U - Rsi - Rse), surface -> outside (1/(hce + hre)):
//   Q = 60 * 20 / (0.4 + (3.3333 - 0.17) + 0.041425) = 1200 / 3.604758 = 332.89 W.
TEST(ZoneNodeBalance, SteadyBoxNeedsTheHandCalculatedPower) {
  Zone zone;
  zone.PocetNK = 6;
  zone.VnitrniKapacita = 0.01f;
  for (int j = 0; j < 6; ++j) {
    OpaqueConstruction& e = zone.NK[static_cast<std::size_t>(j)];
    e.TypZadani = 2;
    e.Typ = 4;
    e.U = 0.3f;
    e.Rsi = 0.13f;
    e.Rse = 0.04f;
    e.Km = 20000;
    e.Trida = 4;
    e.A = 10;
    e.hci = 2.5f;
    e.hri = 5.13f;
    e.hce = 20;
    e.hre = 4.14f;
    e.Te = 0;
  }
  BuildOpaqueNodeModels(zone);
  ZoneHourLoads loads;
  loads.sums = ZoneElementTotals(1, zone);
  ZoneNodeBalance balance(zone, PowerSplitOf(true));
  std::vector<float> state(static_cast<std::size_t>(balance.NodeCount()), 0.0f);
  double power = 0;
  for (int hour = 0; hour < 3000; ++hour) {
    balance.SolveHour(zone, loads, state, {});
    const ZoneTemperatures free = balance.Temperatures(0.0);
    const ZoneTemperatures one = balance.Temperatures(1.0);
    power = (20.0 - free.air) / (one.air - free.air);
    balance.NodeTemperatures(power, std::span<float>(state));
  }
  const double hand = 60.0 * 20.0 / (1 / 2.5 + (1 / 0.3 - 0.13 - 0.04) + 1 / (20 + 4.14));
  EXPECT_NEAR(power, hand, 0.01);
  EXPECT_NEAR(state[0], 20.0, 1e-4);
}

// With one radiative coefficient for all surfaces the radiative exchange inside the zone sums to zero,
// so every hour: power + internal gains + window solar = transmission (through every external surface,
// the bridges and to the other zones) + ventilation + heat stored in the air and the nodes.
TEST(ZoneNodeBalance, EnergyBalanceOfEveryHourCloses) {
  std::mt19937 random(4242);
  std::unique_ptr<Zone> zone = testing::RandomZoneRecord(random, {12, 6, 2, 31, false, true});
  const ZoneHourLoads loads = testing::RandomLoads(random, *zone);
  const std::vector<PlaneIrradiance> sun = testing::RandomIrradiance(random, *zone);
  ZoneNodeBalance balance(*zone, PowerSplit{});
  std::vector<float> previous = testing::RandomTemperatures(random, balance.NodeCount());
  for (int hour = 0; hour < 24; ++hour) {
    const double power = hour % 3 == 0 ? 0.0 : (hour % 3 == 1 ? 3000.0 : -2000.0);
    balance.SolveHour(*zone, loads, previous, sun);
    std::vector<double> x(previous.size());
    balance.NodeTemperatures(power, std::span<double>(x));
    const double air = x[0];
    double stored = loads.sums.internalCapacity / 3600.0 * (air - previous[0]);
    double transmission = loads.sums.bridgeH * (air - loads.externalTemperature) + loads.couplingH * air - loads.couplingHT;
    std::size_t node = 1;
    for (int j = 0; j < zone->PocetNK; ++j) {
      const OpaqueConstruction& e = zone->NK[static_cast<std::size_t>(j)];
      for (int m = 0; m <= e.nVyp; ++m, ++node) stored += e.A * e.K_pl[static_cast<std::size_t>(m)] / 3600.0 * (x[node] - previous[node]);
      const std::size_t outer = node - static_cast<std::size_t>(e.nVyp) - 1;
      const bool exposed = e.Typ == 2 || e.Typ == 3;
      const double absorbed = exposed ? static_cast<double>(e.Alfa) * e.Fsun * (sun[static_cast<std::size_t>(j)].direct + sun[static_cast<std::size_t>(j)].diffuse) : 0.0;
      const double sky = exposed && e.Sklon <= 120.0f ? static_cast<double>(e.ViditelnostOblohy) * e.hre * loads.skyDifference : 0.0;
      transmission += e.A * ((static_cast<double>(e.hce) + e.hre) * (x[outer] - e.Te) - absorbed + sky);
    }
    for (int k = 0; k < zone->PocetPK; ++k, node += 2) {
      const TransparentConstruction& w = zone->PK[static_cast<std::size_t>(k)];
      const double sky = w.Sklon <= 120.0f ? static_cast<double>(w.ViditelnostOblohy) * w.hre * loads.skyDifference : 0.0;
      transmission += w.A * ((static_cast<double>(w.hce) + w.hre) * (x[node] - w.Te) + sky);
    }
    const double ventilation = loads.ventilationH * air - loads.ventilationFlow;
    const double in = power + loads.internalGains + loads.solarGains;
    // The zone's sums (A hci, capacity) are Singles: the balance closes to their rounding.
    EXPECT_NEAR(in, transmission + ventilation + stored, 1e-6 * (std::fabs(transmission) + std::fabs(stored) + 1e4))
        << "hour " << hour;
    for (std::size_t i = 0; i < x.size(); ++i) previous[i] = static_cast<float>(x[i]);
  }
}

// Air alone with capacity C and ventilation H from air at theta_s: implicit Euler gives
// theta_n = theta_s + (theta_0 - theta_s) r^n with r = (C/3600) / (C/3600 + H).
TEST(ZoneNodeBalance, ZoneWithoutElementsDecaysAsImplicitEuler) {
  Zone zone;
  zone.VnitrniKapacita = 2.0f;  // 2e6 J/K
  ZoneHourLoads loads;
  loads.sums = ZoneElementTotals(1, zone);
  EXPECT_EQ(loads.sums.areaTotal, 1.0f);
  loads.ventilationH = 100;
  loads.ventilationFlow = 100 * 5.0f;  // supply at 5 degC
  ZoneNodeBalance balance(zone, PowerSplit{});
  std::vector<float> state = {25.0f};
  const double c = 2.0e6 / 3600.0;
  const double r = c / (c + 100.0);
  for (int n = 1; n <= 48; ++n) {
    balance.SolveHour(zone, loads, state, {});
    const ZoneTemperatures t = balance.Temperatures(0.0);
    EXPECT_NEAR(t.air, 5.0 + 20.0 * std::pow(r, n), 1e-4) << "hour " << n;
    EXPECT_DOUBLE_EQ(t.meanRadiant, t.air);  // no element area
    state[0] = static_cast<float>(t.air);
  }
}

TEST(ZoneNodeBalance, CouplingToOtherIncludedZones) {
  CommandLine line;
  line.ZoneCount = 4;
  UiThread ui;
  RecordingProgressView view;
  RunContext rc(line, ui, view);
  rc.zoneInterfaces.Reset(4);
  for (int z = 1; z <= 4; ++z) {
    rc.Zones.At(z).Zahrnout = z != 4;
    rc.Zones.At(z).Ti_PredchoziKrok = 10.0f * static_cast<float>(z);
  }
  rc.zoneInterfaces.At(1, 2).HtTJ = 5;    // counts: 5 * 20
  rc.zoneInterfaces.At(1, 3).HtTJ = 0;    // no coupling
  rc.zoneInterfaces.At(1, 4).HtTJ = 7;    // zone 4 not included
  rc.zoneInterfaces.At(1, 2).Ht = 100;    // the other coefficients do not couple the air
  const ZoneCoupling c = ZoneCouplingOf(rc, 1);
  EXPECT_FLOAT_EQ(c.H, 5);
  EXPECT_FLOAT_EQ(c.HT, 100);
}

TEST(ZoneNodeBalance, StabilityStopFromDayMinusNine) {
  struct Case {
    int day;
    bool five_node;
    double largest;
    bool stops;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The same limit for both node models: a hot roof's 75 degC runs on, 201 degC or no number stops.
  const Case cases[] = {
      {-9, false, 201, true}, {-10, false, 201, false}, {-9, true, 75, false}, {-9, true, 201, true},
      {5, false, 75, false},  {5, false, 200, false},   {-5, false, nan, true}, {-5, true, nan, true},
      {3, false, inf, true},  {-20, true, 500, false},  {-20, false, nan, false},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    CommandLine line;
    line.TaskPrefix = (dir.path() / "task.").string();
    line.ZoneCount = 1;
    line.FiveNodeModelEverywhere = c.five_node;
    UiThread ui;
    RecordingProgressView view;
    RunContext rc(line, ui, view);
    const std::filesystem::path output = OutputFilePaths(line.TaskPrefix).front();
    std::ofstream(output) << "x";
    bool stopped = false;
    try {
      CheckNodeStability(rc, c.day, 3, c.largest);
    } catch (const FatalError& e) {
      stopped = true;
      // The stop names the value that made the system unstable.
      EXPECT_EQ(e.what(), InstabilityMessage(3, "Největší teplota uzlu vychází " + ValueText(c.largest) + " °C."));
    }
    EXPECT_EQ(stopped, c.stops) << "day " << c.day << ", value " << c.largest;
    EXPECT_EQ(std::filesystem::exists(output), !c.stops) << "day " << c.day;
  }
  EXPECT_TRUE(InstabilityMessage(3).starts_with("Výpočet pro zónu č. 3 není bohužel numericky stabilní.\r\n\r\n"));
}

}  // namespace
}  // namespace calc
