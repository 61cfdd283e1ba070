// Speed of the hourly infiltration of a zone: a year of zone-hours (8,760, outdoor temperature and wind
// changing every hour), each searching the pressure at which the leakage balances the zone's other air
// flows and taking the leakage inflow there. Two ways to the same numbers: the leakage paths worked out
// once per hour and evaluated at each trial pressure, as the hourly ventilation does, against the paths
// worked out again at every trial through a function object with one more evaluation at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

#include "calc/zones/air_flow_model.h"

namespace {

using namespace calc;

constexpr int kYearHours = 8760;

// A flat of 250 m3 with n50 3, cross ventilated, 2.7 m high, no roof area.
LeakageRoom BenchRoom() {
  const LeakageCoefficients c = SplitLeakageCoefficient(3, 250, 95, 0);
  return {true, 2.7f, 1, c.c_facade, c.c_roof, 0};
}

struct BenchHour {
  float te, wind, fixed;
};

BenchHour HourOf(int h) {
  const float t = static_cast<float>(h);
  return {5 + 12 * std::sin(t * 0.000717f) + 4 * std::sin(t * 0.2618f), 3 + 2 * std::sin(t * 0.37f),
          40 + 30 * std::sin(t * 0.011f)};
}

// Sums the infiltration of a year of hours, `infiltration(room, hour, rho_e, rho_i)` per hour.
template <class Infiltration>
void InfiltrationYear(benchmark::State& state, Infiltration&& infiltration) {
  const LeakageRoom room = BenchRoom();
  const float rho_i = AirDensity(21);
  for (auto _ : state) {
    float sum = 0;
    for (int h = 0; h < kYearHours; ++h) {
      const BenchHour hour = HourOf(h);
      sum += infiltration(room, hour, AirDensity(hour.te), rho_i);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kYearHours);
}

void BM_InfiltrationPathsOncePerHour(benchmark::State& state) {
  InfiltrationYear(state, [](const LeakageRoom& room, const BenchHour& hour, float rho_e, float rho_i) {
    const LeakagePaths paths(room, hour.te, 21, hour.wind);
    float last_p = 0;
    LeakageFlows last;
    const float p = BalancePressure([&](float trial) {
      last_p = trial;
      last = paths.At(trial);
      return hour.fixed + ScaleBySign(last.inflow, rho_e, rho_i) + ScaleBySign(last.outflow, rho_e, rho_i);
    });
    return p == last_p ? last.inflow : paths.At(p).inflow;
  });
}

void BM_InfiltrationPathsEveryTrial(benchmark::State& state) {
  InfiltrationYear(state, [](const LeakageRoom& room, const BenchHour& hour, float rho_e, float rho_i) {
    const std::function<float(float)> residual = [&](float trial) {
      const LeakageFlows f = OpeningAirFlows(room, hour.te, 21, hour.wind, trial);
      return hour.fixed + ScaleBySign(f.inflow, rho_e, rho_i) + ScaleBySign(f.outflow, rho_e, rho_i);
    };
    const float p = BalancePressure(residual);
    return OpeningAirFlows(room, hour.te, 21, hour.wind, p).inflow;
  });
}

}  // namespace

BENCHMARK(BM_InfiltrationPathsOncePerHour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InfiltrationPathsEveryTrial)->Unit(benchmark::kMillisecond);
