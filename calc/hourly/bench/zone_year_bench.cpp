// Speed of the hourly node balance of one zone: a zone-year (21 warm-up days and 365 days) with 20
// layered opaque elements of the n-node model and 10 windows, every hour with all its passes (free
// state, trial power, final power, each with the stability check, the final one kept as the state),
// solved by the structured node balance with superposition; and one zone-hour of the same zone solved
// densely as the hourly method does it (single-precision elimination with row pivoting), whose time
// times the dense solves of such a year (three per hour) gives the ratio. Run calc_hourly_bench (not
// part of ctest).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "calc/numerics/equation_system.h"
#include "calc/numerics/linear_solver.h"
#include "calc/hourly/node_balance.h"
#include "calc/hourly/node_balance_dense.h"
#include "calc/hourly/zone_node_model.h"

namespace {

using namespace calc;

constexpr int kPassDays = 386;

// Plaster, brick, insulation and render (internal layer first); windows of U 1.2 with 1 m2 .. 3 m2.
std::unique_ptr<Zone> BenchZone() {
  auto zone = std::make_unique<Zone>();
  zone->PocetNK = 20;
  zone->PocetPK = 10;
  zone->VnitrniKapacita = 5;
  zone->HdTJ = 12;
  const Layer layers[] = {{"", 0.015f, 0.8f, 840, 1600}, {"", 0.30f, 0.4f, 960, 1400}, {"", 0.12f, 0.04f, 1270, 30},
                          {"", 0.01f, 0.9f, 840, 1700}};
  for (int j = 0; j < 20; ++j) {
    OpaqueConstruction& e = zone->NK[static_cast<std::size_t>(j)];
    e.TypZadani = 1;
    e.N = 4;
    for (std::size_t l = 0; l < 4; ++l) e.Vrstva[l] = layers[l];
    e.Typ = j < 16 ? 2 : 4;
    e.A = 8.0f + static_cast<float>(j);
    e.hci = 2.5f;
    e.hri = 5.13f;
    e.hce = 20;
    e.hre = 4.14f;
    e.Alfa = 0.6f;
    e.Fsun = 0.8f;
    e.ViditelnostOblohy = 0.5f;
    e.Sklon = 90;
    e.Rse = 0.04f;
    e.U = 0.25f;
  }
  for (int k = 0; k < 10; ++k) {
    TransparentConstruction& w = zone->PK[static_cast<std::size_t>(k)];
    w.Typ = 2;
    w.R = 0.66f;
    w.A = 1.0f + 0.2f * static_cast<float>(k);
    w.hci = 2.5f;
    w.hri = 5.13f;
    w.hce = 20;
    w.hre = 4.14f;
    w.ViditelnostOblohy = 0.5f;
    w.Sklon = 90;
    w.Rse = 0.04f;
    w.U = 1.2f;
  }
  BuildOpaqueNodeModels(*zone);
  BuildWindowNodeModels(*zone);
  return zone;
}

// Loads and boundary temperatures of hour n of the pass: a daily and yearly swing; the zone's element
// sums as the pass keeps them.
ZoneHourLoads HourLoads(Zone& zone, const ZoneElementSums& sums, int n, std::vector<PlaneIrradiance>& sun) {
  const double day = n / 24.0;
  const double te = 5 + 12 * std::sin(2 * 3.14159 * (day - 110) / 365) + 5 * std::sin(2 * 3.14159 * (day - 0.375));
  const double sol = std::max(0.0, 500 * std::sin(2 * 3.14159 * (day - 0.25)));
  for (int j = 0; j < zone.PocetNK; ++j) zone.NK[static_cast<std::size_t>(j)].Te = static_cast<float>(te);
  for (int k = 0; k < zone.PocetPK; ++k) zone.PK[static_cast<std::size_t>(k)].Te = static_cast<float>(te);
  for (PlaneIrradiance& p : sun) p = {static_cast<float>(0.6 * sol), static_cast<float>(0.4 * sol), 40};
  ZoneHourLoads loads;
  loads.sums = sums;
  loads.externalTemperature = static_cast<float>(te);
  loads.solarGains = static_cast<float>(sol * 4);
  loads.internalGains = 600;
  loads.ventilationH = 60;
  loads.ventilationFlow = static_cast<float>(60 * te);
  loads.skyDifference = 11;
  return loads;
}

void BM_StructuredZoneYear(benchmark::State& state) {
  std::unique_ptr<Zone> zone = BenchZone();
  std::vector<PlaneIrradiance> sun(static_cast<std::size_t>(zone->PocetNK));
  const int n = ZoneNodeCount(*zone);
  std::vector<float> nodes(static_cast<std::size_t>(n));
  double sink = 0;
  for (auto _ : state) {
    ZoneNodeBalance balance(*zone, PowerSplit{});  // opaque chains factored once per pass
    const ZoneElementSums sums = ZoneElementTotals(1, *zone);
    std::fill(nodes.begin(), nodes.end(), 0.0f);
    for (int hour = 0; hour < kPassDays * 24; ++hour) {
      BuildWindowNodeModels(*zone);
      const ZoneHourLoads loads = HourLoads(*zone, sums, hour, sun);
      balance.SolveHour(*zone, loads, nodes, sun);
      // Free state, trial of 10 W/m2 of floor, final power for 20 degC operative.
      const double free = balance.Temperatures(0).operative;
      const double trial_power = 10.0 * 100;
      const double trial = balance.Temperatures(trial_power).operative;
      const double power = free < 20 ? (20 - free) * trial_power / (trial - free) : 0.0;
      sink += static_cast<double>(balance.Exceeds(0, 70) + balance.Exceeds(trial_power, 70) +
                                  balance.Exceeds(power, 70));
      balance.NodeTemperatures(power, std::span<float>(nodes));
      sink += balance.Temperatures(power).operative;
    }
  }
  benchmark::DoNotOptimize(sink);
  state.counters["nodes"] = n;
}

void BM_DenseZoneHour(benchmark::State& state) {
  std::unique_ptr<Zone> zone = BenchZone();
  std::vector<PlaneIrradiance> sun(static_cast<std::size_t>(zone->PocetNK));
  const int n = ZoneNodeCount(*zone);
  EquationSystem system(n);
  std::vector<float> previous(static_cast<std::size_t>(n), 15.0f), x(static_cast<std::size_t>(n));
  const ZoneHourLoads loads = HourLoads(*zone, ZoneElementTotals(1, *zone), 12, sun);
  for (auto _ : state) {
    system.Clear(n);
    AssembleZoneHourDense(
        *zone, loads, previous, sun, PowerSplit{}, 0.0,
        [&](int row, int column, double value) {
          system.A(row, column) = static_cast<float>(system.A(row, column) + value);
        },
        [&](int row, double value) { system.B(row) = static_cast<float>(value); });
    SolveLinearSystem(system, n, x);
    benchmark::DoNotOptimize(x.data());
  }
  state.counters["nodes"] = n;
  state.counters["solves_per_year"] = kPassDays * 24 * 3;
}

BENCHMARK(BM_StructuredZoneYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenseZoneHour)->Unit(benchmark::kMicrosecond);

}  // namespace
