// node_balance_dense.cpp: dense rows of a zone-hour's node balances.
#include "calc/hourly/node_balance_dense.h"

#include <vector>

namespace calc {
namespace {

// Both vectors are indexed by element position, from 0. Node 0 is left to the air.
struct NodeNumbers {
  std::vector<int> opaque_first;  // external surface node of each opaque element
  std::vector<int> window_first;  // external node of each window
};

// Nodes run element by element from outside inwards: an opaque element takes nVyp + 1 consecutive
// numbers, a window two. For example, opaque elements with nVyp 2 and 3 start at 1 and 4, and a
// window after them gets 8 and 9, ten nodes with the air. `previous` must follow this numbering.
NodeNumbers Number(const Zone& zone) {
  NodeNumbers n;
  int next = 1;
  for (int j = 0; j < zone.PocetNK; ++j) {
    n.opaque_first.push_back(next);
    next += zone.NK[static_cast<std::size_t>(j)].nVyp + 1;
  }
  for (int k = 0; k < zone.PocetPK; ++k, next += 2) n.window_first.push_back(next);
  return n;
}

}  // namespace

// The air row is in W, every other row in W per m2 of its element. Storage is implicit: capacity
// over the hour's seconds goes on the node's own coefficient and, times its previous temperature,
// on the right side.
void AssembleZoneHourDense(const Zone& zone, const ZoneHourLoads& loads, std::span<const float> previous,
                           std::span<const PlaneIrradiance> opaque_irradiance, PowerSplit split, double power,
                           const DenseCoefficient& add, const DenseRightSide& right) {
  const NodeNumbers n = Number(zone);
  const ZoneElementSums& s = loads.sums;
  // A zone without elements gets a total of 1 here, so the division for `surface_gain` stays
  // finite.
  const double area_total = ZoneElementTotals(1, zone).areaTotal;
  auto opaque = [&](int j) -> const OpaqueConstruction& { return zone.NK[static_cast<std::size_t>(j)]; };
  auto window = [&](int k) -> const TransparentConstruction& { return zone.PK[static_cast<std::size_t>(k)]; };
  auto surface = [&](int j) { return n.opaque_first[static_cast<std::size_t>(j)] + opaque(j).nVyp; };
  auto inner = [&](int k) { return n.window_first[static_cast<std::size_t>(k)] + 1; };
  auto prev = [&](int node) { return static_cast<double>(previous[static_cast<std::size_t>(node)]); };

  // Air node.
  add(0, 0, s.internalCapacity / kHourSeconds + s.sumAreaHci + loads.ventilationH + s.bridgeH + loads.couplingH);
  for (int j = 0; j < zone.PocetNK; ++j) add(0, surface(j), -static_cast<double>(opaque(j).A) * opaque(j).hci);
  for (int k = 0; k < zone.PocetPK; ++k) add(0, inner(k), -static_cast<double>(window(k).A) * window(k).hci);
  // `couplingHT` already holds conductance times the other zones' temperatures, so it is added as
  // it stands.
  right(0, s.internalCapacity / kHourSeconds * prev(0) + loads.ventilationFlow +
               static_cast<double>(s.bridgeH) * loads.externalTemperature + loads.couplingHT +
               0.4 * loads.internalGains + 0.1 * loads.solarGains + split.convective * power);

  // The shares of gains and power that the air row leaves out are spread evenly per m2 over the
  // internal surfaces.
  const double surface_gain =
      (0.6 * loads.internalGains + 0.9 * loads.solarGains + split.radiative * power) / area_total;
  // Exchange is with the area-weighted mean of all internal surfaces, the row's own included, so
  // `add` must accumulate. With hri 5 and areas 10 and 30, the terms are -1.25 and -3.75, which
  // cancel the +5 on the row's own node when temperatures are equal.
  auto radiative_exchange = [&](int row, double hri) {
    for (int i = 0; i < zone.PocetNK; ++i) add(row, surface(i), -hri * opaque(i).A / area_total);
    for (int k = 0; k < zone.PocetPK; ++k) add(row, inner(k), -hri * window(k).A / area_total);
  };
  // Rows do not follow node numbers: with nVyp 2 in the first element, row 1 balances node 3 and
  // has nothing in column 1. Elimination therefore needs row exchanges.
  int row = 1;
  for (int j = 0; j < zone.PocetNK; ++j, ++row) {
    const OpaqueConstruction& e = opaque(j);
    // Conductance m joins nodes m and m + 1, so the last one is nVyp - 1 and nVyp must be at least
    // 1.
    const double h = e.h_pl[static_cast<std::size_t>(e.nVyp - 1)];
    const double k = e.K_pl[static_cast<std::size_t>(e.nVyp)] / kHourSeconds;
    add(row, surface(j) - 1, -h);
    add(row, surface(j), k + e.hci + e.hri + h);
    add(row, 0, -e.hci);
    radiative_exchange(row, e.hri);
    right(row, k * prev(surface(j)) + surface_gain);
  }
  for (int w = 0; w < zone.PocetPK; ++w, ++row) {
    const TransparentConstruction& t = window(w);
    const double k = t.K_pl[1] / kHourSeconds;
    add(row, inner(w) - 1, -t.h_pl);
    add(row, inner(w), k + t.hci + t.hri + t.h_pl);
    add(row, 0, -t.hci);
    radiative_exchange(row, t.hri);
    right(row, k * prev(inner(w)) + surface_gain);
  }
  for (int j = 0; j < zone.PocetNK; ++j) {
    const OpaqueConstruction& e = opaque(j);
    // An element with nVyp 1 has no inner nodes and adds no row here.
    for (int m = 1; m < e.nVyp; ++m, ++row) {
      const int node = n.opaque_first[static_cast<std::size_t>(j)] + m;
      const double k = e.K_pl[static_cast<std::size_t>(m)] / kHourSeconds;
      const double lower = e.h_pl[static_cast<std::size_t>(m - 1)];
      const double upper = e.h_pl[static_cast<std::size_t>(m)];
      add(row, node - 1, -lower);
      add(row, node, k + upper + lower);
      add(row, node + 1, -upper);
      right(row, k * prev(node));
    }
  }
  for (int j = 0; j < zone.PocetNK; ++j, ++row) {
    const OpaqueConstruction& e = opaque(j);
    const int node = n.opaque_first[static_cast<std::size_t>(j)];
    const double k = e.K_pl[0] / kHourSeconds;
    const bool exposed = e.Typ == 2 || e.Typ == 3;
    // A span that is empty or too short counts as no sun on the remaining elements.
    const PlaneIrradiance sun = exposed && static_cast<std::size_t>(j) < opaque_irradiance.size()
                                    ? opaque_irradiance[static_cast<std::size_t>(j)]
                                    : PlaneIrradiance{};
    const double sky = exposed ? SkyRadiation(e.ViditelnostOblohy, e.hre, e.Sklon, loads.skyDifference) : 0.0;
    add(row, node, k + e.hce + e.hre + e.h_pl[0]);
    add(row, node + 1, -static_cast<double>(e.h_pl[0]));
    right(row, k * prev(node) + (static_cast<double>(e.hce) + e.hre) * e.Te +
                   static_cast<double>(e.Alfa) * e.Fsun * (sun.direct + sun.diffuse) - sky);
  }
  for (int w = 0; w < zone.PocetPK; ++w, ++row) {
    const TransparentConstruction& t = window(w);
    const int node = n.window_first[static_cast<std::size_t>(w)];
    const double k = t.K_pl[0] / kHourSeconds;
    add(row, node, k + t.hce + t.hre + t.h_pl);
    add(row, node + 1, -static_cast<double>(t.h_pl));
    // No absorbed sun appears here; solar gains reach the zone only through `loads.solarGains`.
    right(row, k * prev(node) + (static_cast<double>(t.hce) + t.hre) * t.Te -
                   SkyRadiation(t.ViditelnostOblohy, t.hre, t.Sklon, loads.skyDifference));
  }
}

}  // namespace calc
