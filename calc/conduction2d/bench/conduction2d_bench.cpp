// conduction2d_bench: solve times of a typical detail at the editor's 2,500 unknowns and of the same
// detail on fine grids (sparse Cholesky up to a million unknowns).
// Run: build/calc/conduction2d/conduction2d_bench
#include <chrono>
#include <cstdio>

#include "calc/conduction2d/conduction2d.h"

namespace {

// A wall-floor junction: a 0.3 m masonry wall with 0.1 m insulation outside, a 0.2 m concrete slab
// running into it, warm inside above and below the slab, cold outside.
conduction2d::Problem Junction(double step) {
  using conduction2d::Region;
  conduction2d::Problem p;
  p.regions = {{0, 0, 0.1, 2.2, 0.04}, {0.1, 0, 0.4, 2.2, 0.8}, {0.1, 1.0, 1.6, 1.2, 1.58}};
  p.conditions = {{0, 0, 0, 2.2, -15, 23, false},
                  {0.4, 0, 0.4, 1.0, 20, 8, false},
                  {0.4, 1.0, 1.6, 1.0, 20, 6, false},
                  {0.4, 1.2, 1.6, 1.2, 20, 8, false},
                  {0.4, 1.2, 0.4, 2.2, 20, 8, false}};
  const auto a = conduction2d::BaseAxes(p.regions, p.conditions);
  p.xs = conduction2d::RefineAxes(a.xs, step, 0);
  p.ys = conduction2d::RefineAxes(a.ys, step, 0);
  return p;
}

void Measure(double step, int repeats) {
  const conduction2d::Problem p = Junction(step);
  double l2d = 0;
  int unknowns = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (int r = 0; r < repeats; ++r) {
    const auto res = conduction2d::Solve(p);
    l2d = res.solution->l2d;
    unknowns = res.solution->unknowns;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / repeats;
  std::printf("%8d unknowns (%4zu x %4zu axes): %10.2f ms per solve, L2D %.5f W/(m.K)\n", unknowns, p.xs.size(),
              p.ys.size(), ms, l2d);
}

}  // namespace

int main() {
  Measure(0.02, 50);    // about the editor's 2,500 unknowns
  Measure(0.005, 3);    // fine grid, direct
  Measure(0.0025, 1);   // fine grid, direct
  Measure(0.0015, 1);   // fine grid, direct, about 500,000 unknowns
  return 0;
}
