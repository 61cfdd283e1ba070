// Speed of the dense and the structured solution of one zone-hour's node system, on random zones of
// growing size. The ratio of the two times per size is the gain of the structured solver; run
// calc_numerics_bench (not part of ctest).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "calc/numerics/linear_solver.h"
#include "calc/numerics/node_system_solver.h"
#include "calc/numerics/random_zone_model.h"

namespace {

using calc::testing::ZoneModel;

ZoneModel BenchZone(int opaque, int windows) {
  std::mt19937 random(7);
  return calc::testing::RandomZone(random, opaque, windows);
}

void BM_DenseSolve(benchmark::State& state) {
  const ZoneModel zone = BenchZone(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const int n = calc::testing::UnknownCount(zone);
  calc::EquationSystem system(n);
  std::vector<float> x(static_cast<std::size_t>(n));
  for (auto _ : state) {
    calc::testing::AssembleDense(zone, system);
    calc::SolveLinearSystem(system, n, x);
    benchmark::DoNotOptimize(x.data());
  }
  state.counters["unknowns"] = n;
}

void BM_StructuredSolve(benchmark::State& state) {
  const ZoneModel zone = BenchZone(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  calc::NodeSystem system = calc::testing::MakeNodeSystem(zone);
  for (auto _ : state) {
    calc::testing::AssembleStructured(zone, system);
    system.Solve();
    benchmark::DoNotOptimize(system.HubSolution(0));
  }
  state.counters["unknowns"] = calc::testing::UnknownCount(zone);
}

// {opaque elements, windows}
#define ZONE_SIZES Args({5, 3})->Args({20, 10})->Args({60, 40})->Args({150, 100})
BENCHMARK(BM_DenseSolve)->ZONE_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StructuredSolve)->ZONE_SIZES->Unit(benchmark::kMicrosecond);

}  // namespace
