// zone_node_random.h (tests and benchmark only): zones with random node models of their elements and
// random loads of an hour, for checking the structured node balance against the dense one and for
// timing both.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "calc/numerics/linear_solver.h"
#include "calc/hourly/node_balance_dense.h"

namespace calc::testing {

// The counts index fixed places in the zone's NK and PK without a bounds check, so opaque and
// windows must not exceed what those arrays hold. Zero for either simply leaves that kind of
// element out.
struct RandomZoneShape {
  int opaque = 0;
  int windows = 0;
  // Both limits are inclusive and min_nodes must not exceed max_nodes; with 2 to 31 nodes nVyp
  // runs from 1 to 30.
  int min_nodes = 2;   // nodes of an opaque element (nVyp + 1)
  int max_nodes = 31;
  bool ground = false;  // opaque elements in ground contact with a ground node of 1e6 J/(m2 K)
  bool one_hri = false;  // every surface with the same radiative coefficient
};

// Draws are taken from the shared generator in statement order, so adding, removing or moving one
// changes every later value of the zone and whatever is drawn after it.
inline std::unique_ptr<Zone> RandomZoneRecord(std::mt19937& random, const RandomZoneShape& shape) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  auto between = [&](double lo, double hi) { return static_cast<float>(lo + (hi - lo) * unit(random)); };
  std::uniform_int_distribution<int> nodes(shape.min_nodes, shape.max_nodes);
  auto zone = std::make_unique<Zone>();
  zone->PocetNK = shape.opaque;
  zone->PocetPK = shape.windows;
  zone->VnitrniKapacita = between(0.1, 10);
  zone->HdTJ = between(0, 30);
  for (int j = 0; j < shape.opaque; ++j) {
    OpaqueConstruction& e = zone->NK[static_cast<std::size_t>(j)];
    // Five nodes give nVyp 4: h_pl[0] to h_pl[3] are filled, and K_pl[0] to K_pl[4], one capacity
    // more.
    e.nVyp = nodes(random) - 1;
    for (int m = 0; m < e.nVyp; ++m) e.h_pl[static_cast<std::size_t>(m)] = between(0.2, 60);
    // About one node in five gets no heat capacity at all, which brings the massless case into the
    // comparison. The second draw happens only for the others.
    for (int m = 0; m <= e.nVyp; ++m) e.K_pl[static_cast<std::size_t>(m)] = unit(random) < 0.2 ? 0.0f : between(0, 3e5);
    // Replaces the value drawn above; index 1 is a node of the element only while min_nodes is at
    // least 2.
    if (shape.ground) e.K_pl[1] = 1.0e6f;
    // The cast cuts off the fraction, so 3.7 becomes type 3 and the types 0 to 3 come out about
    // equally often.
    e.Typ = shape.ground ? 1 : static_cast<int>(between(0, 4));
    e.A = between(0.5, 60);
    e.hci = between(0.7, 5);
    e.hri = shape.one_hri ? 5.13f : between(4, 6);
    e.hce = between(5, 25);
    e.hre = between(3, 5);
    e.Te = between(-15, 35);
    e.Alfa = between(0.3, 0.9);
    e.Fsun = between(0, 1);
    e.ViditelnostOblohy = between(0, 1);
    e.Sklon = between(0, 180);
    e.Rse = 0.04f;
    e.U = between(0.1, 2);
  }
  for (int k = 0; k < shape.windows; ++k) {
    TransparentConstruction& w = zone->PK[static_cast<std::size_t>(k)];
    w.Typ = 2;
    w.h_pl = between(0.5, 10);
    w.A = between(0.5, 10);
    w.hci = between(0.7, 5);
    w.hri = shape.one_hri ? 5.13f : between(4, 6);
    w.hce = between(5, 25);
    w.hre = between(3, 5);
    w.Te = between(-15, 35);
    w.ViditelnostOblohy = between(0, 1);
    w.Sklon = between(0, 180);
    w.Rse = 0.04f;
    w.U = between(0.7, 3);
  }
  return zone;
}

inline ZoneHourLoads RandomLoads(std::mt19937& random, const Zone& zone) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  auto between = [&](double lo, double hi) { return static_cast<float>(lo + (hi - lo) * unit(random)); };
  ZoneHourLoads loads;
  // The totals are taken from the zone's elements, so the zone must be completely filled before
  // its loads are drawn.
  loads.sums = ZoneElementTotals(1, zone);
  loads.solarGains = between(0, 3000);
  loads.internalGains = between(0, 2000);
  loads.ventilationH = between(0, 200);
  // The flow term is the conductance times a temperature, 100 at 20 degrees giving 2000, so a zero
  // conductance also brings no heat. The coupling pair below is built the same way.
  loads.ventilationFlow = loads.ventilationH * between(-15, 30);
  loads.externalTemperature = between(-15, 35);
  loads.couplingH = between(0, 50);
  loads.couplingHT = loads.couplingH * between(15, 25);
  loads.skyDifference = between(0, 15);
  return loads;
}

inline std::vector<float> RandomTemperatures(std::mt19937& random, int n) {
  std::uniform_real_distribution<float> t(-10, 30);
  std::vector<float> v(static_cast<std::size_t>(n));
  for (float& x : v) x = t(random);
  return v;
}

inline std::vector<PlaneIrradiance> RandomIrradiance(std::mt19937& random, const Zone& zone) {
  std::uniform_real_distribution<float> i(0, 500);
  // One entry for each opaque element, in the order of NK; windows get none.
  std::vector<PlaneIrradiance> v(static_cast<std::size_t>(zone.PocetNK));
  for (PlaneIrradiance& p : v) p = {i(random), i(random), 30};
  return v;
}

// The hour solved densely in double precision (the reference).
inline std::vector<double> SolveDense(const Zone& zone, const ZoneHourLoads& loads, std::span<const float> previous,
                                      std::span<const PlaneIrradiance> irradiance, PowerSplit split, double power) {
  const int n = ZoneNodeCount(zone);
  const auto size = static_cast<std::size_t>(n);
  std::vector<double> a(size * size, 0.0), b(size, 0.0), x(size, 0.0);
  // The matrix is stored row by row: with 3 nodes, row 1 and column 2 lie at 1 * 3 + 2 = 5. Matrix
  // terms add up, so one place may receive several, while a right-hand side is set and a second
  // call for its row would replace the first.
  AssembleZoneHourDense(
      zone, loads, previous, irradiance, split, power,
      [&](int row, int column, double value) { a[static_cast<std::size_t>(row) * size + static_cast<std::size_t>(column)] += value; },
      [&](int row, double value) { b[static_cast<std::size_t>(row)] = value; });
  SolveLinearSystemDouble(a, b, n, x);
  return x;
}

}  // namespace calc::testing
