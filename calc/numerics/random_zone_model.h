// random_zone_model.h (tests and benchmark only): random node models of a zone-hour and the two ways of
// writing their heat balances: the dense equation rows of the hourly solution (air node, internal
// surfaces with their radiative exchange, inner nodes, external surfaces) and the structured node
// system with the air node and a mean radiant node as hubs. Both describe the same equations.
#pragma once

#include <random>
#include <vector>

#include "calc/numerics/equation_system.h"
#include "calc/numerics/node_system_solver.h"

namespace calc::testing {

inline constexpr double kTimeStep = 3600.0;  // [s]

// One construction: nodes external (0) .. internal (h.size()); windows have one conductance and no
// capacity.
struct ElementModel {
  std::vector<double> h;         // conductances between neighbouring nodes [W/(m2 K)]
  std::vector<double> K;         // node capacities [J/(m2 K)], h.size() + 1 values
  std::vector<double> previous;  // node temperatures of the previous hour [degC]
  double A = 1, hci = 2.5, hri = 5.13, hce = 20, hre = 4.14;
  double external_temperature = 0;  // [degC]
  double absorbed_solar = 0;        // [W/m2] at the external surface
};

struct ZoneModel {
  std::vector<ElementModel> elements;
  double air_capacity = 0;  // [J/K]
  double previous_air = 20;
  double ventilation_h = 0;  // [W/K]
  double supply_temperature = 0;
  double convective_gains = 0;  // [W]
  double radiative_gains = 0;   // [W], spread over the area of all elements
};

inline double AreaTotal(const ZoneModel& zone) {
  double total = 0;
  for (const ElementModel& e : zone.elements) total += e.A;
  return total > 0 ? total : 1;
}

inline int UnknownCount(const ZoneModel& zone) {
  int n = 1;
  for (const ElementModel& e : zone.elements) n += static_cast<int>(e.h.size()) + 1;
  return n;
}

// Unknown of node m of element j in the dense numbering: 0 air, then the elements' nodes in order.
inline std::vector<int> FirstUnknowns(const ZoneModel& zone) {
  std::vector<int> first;
  int next = 1;
  for (const ElementModel& e : zone.elements) {
    first.push_back(next);
    next += static_cast<int>(e.h.size()) + 1;
  }
  return first;
}

// A zone of `opaque` elements of 2..31 nodes and `windows` elements of 2 nodes.
inline ZoneModel RandomZone(std::mt19937& random, int opaque, int windows) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  auto between = [&](double lo, double hi) { return lo + (hi - lo) * unit(random); };
  ZoneModel zone;
  zone.air_capacity = between(1e5, 1e7);
  zone.previous_air = between(15, 25);
  zone.ventilation_h = between(0, 200);
  zone.supply_temperature = between(-15, 30);
  zone.convective_gains = between(0, 2000);
  zone.radiative_gains = between(0, 2000);
  std::uniform_int_distribution<int> layers(1, 30);
  for (int j = 0; j < opaque + windows; ++j) {
    const bool window = j >= opaque;
    ElementModel e;
    const int n = window ? 1 : layers(random);
    for (int m = 0; m < n; ++m) e.h.push_back(between(0.2, 60));
    for (int m = 0; m <= n; ++m) {
      e.K.push_back(window || unit(random) < 0.2 ? 0.0 : between(0, 3e5));
      e.previous.push_back(between(-10, 30));
    }
    e.A = between(0.5, 60);
    e.hci = between(0.7, 5);
    e.hri = between(4, 6);
    e.hce = between(5, 25);
    e.hre = between(3, 5);
    e.external_temperature = between(-15, 35);
    e.absorbed_solar = window ? 0.0 : between(0, 600);
    zone.elements.push_back(std::move(e));
  }
  return zone;
}

// Dense rows in the order of the hourly solution: air, internal surfaces, inner nodes, external surfaces.
inline void AssembleDense(const ZoneModel& zone, EquationSystem& system) {
  const int n = UnknownCount(zone);
  system.Clear(n);
  const std::vector<int> first = FirstUnknowns(zone);
  const double area_total = AreaTotal(zone);
  auto surface = [&](std::size_t j) { return first[j] + static_cast<int>(zone.elements[j].h.size()); };
  auto set = [&](int row, int column, double value) { system.A(row, column) += static_cast<float>(value); };

  double air_diagonal = zone.air_capacity / kTimeStep + zone.ventilation_h;
  for (std::size_t j = 0; j < zone.elements.size(); ++j) {
    const ElementModel& e = zone.elements[j];
    air_diagonal += e.A * e.hci;
    set(0, surface(j), -e.A * e.hci);
  }
  set(0, 0, air_diagonal);
  system.B(0) = static_cast<float>(zone.air_capacity / kTimeStep * zone.previous_air +
                                   zone.ventilation_h * zone.supply_temperature + zone.convective_gains);

  int row = 1;
  for (std::size_t j = 0; j < zone.elements.size(); ++j, ++row) {
    const ElementModel& e = zone.elements[j];
    const std::size_t last = e.h.size();
    set(row, surface(j) - 1, -e.h[last - 1]);
    set(row, surface(j), e.K[last] / kTimeStep + e.hci + e.hri + e.h[last - 1]);
    set(row, 0, -e.hci);
    for (std::size_t i = 0; i < zone.elements.size(); ++i) {
      set(row, surface(i), -e.hri * zone.elements[i].A / area_total);
    }
    system.B(row) = static_cast<float>(e.K[last] / kTimeStep * e.previous[last] + zone.radiative_gains / area_total);
  }
  for (std::size_t j = 0; j < zone.elements.size(); ++j) {
    const ElementModel& e = zone.elements[j];
    for (std::size_t m = 1; m < e.h.size(); ++m, ++row) {
      const int node = first[j] + static_cast<int>(m);
      set(row, node - 1, -e.h[m - 1]);
      set(row, node, e.K[m] / kTimeStep + e.h[m] + e.h[m - 1]);
      set(row, node + 1, -e.h[m]);
      system.B(row) = static_cast<float>(e.K[m] / kTimeStep * e.previous[m]);
    }
  }
  for (std::size_t j = 0; j < zone.elements.size(); ++j, ++row) {
    const ElementModel& e = zone.elements[j];
    set(row, first[j], e.K[0] / kTimeStep + e.hce + e.hre + e.h[0]);
    set(row, first[j] + 1, -e.h[0]);
    system.B(row) = static_cast<float>(e.K[0] / kTimeStep * e.previous[0] +
                                       (e.hce + e.hre) * e.external_temperature + e.absorbed_solar);
  }
}

inline NodeSystem MakeNodeSystem(const ZoneModel& zone) {
  std::vector<int> lengths;
  for (const ElementModel& e : zone.elements) lengths.push_back(static_cast<int>(e.h.size()) + 1);
  return NodeSystem(2, lengths);
}

// Hub 0: the air node; hub 1: y = sum_i A_i / A_total * theta_surface(i).
inline void AssembleStructured(const ZoneModel& zone, NodeSystem& system) {
  system.Clear();
  const double area_total = AreaTotal(zone);
  double air_diagonal = zone.air_capacity / kTimeStep + zone.ventilation_h;
  system.HubCoefficient(1, 1) = 1.0;
  for (int j = 0; j < static_cast<int>(zone.elements.size()); ++j) {
    const ElementModel& e = zone.elements[static_cast<std::size_t>(j)];
    const int last = static_cast<int>(e.h.size());
    auto h = [&](int m) { return e.h[static_cast<std::size_t>(m)]; };
    auto k = [&](int m) { return e.K[static_cast<std::size_t>(m)] / kTimeStep; };
    auto previous = [&](int m) { return e.previous[static_cast<std::size_t>(m)]; };
    system.Diagonal(j, 0) = k(0) + e.hce + e.hre + h(0);
    system.Upper(j, 0) = -h(0);
    system.Rhs(j, 0) = k(0) * previous(0) + (e.hce + e.hre) * e.external_temperature + e.absorbed_solar;
    for (int m = 1; m < last; ++m) {
      system.Lower(j, m) = -h(m - 1);
      system.Diagonal(j, m) = k(m) + h(m) + h(m - 1);
      system.Upper(j, m) = -h(m);
      system.Rhs(j, m) = k(m) * previous(m);
    }
    system.Lower(j, last) = -h(last - 1);
    system.Diagonal(j, last) = k(last) + e.hci + e.hri + h(last - 1);
    system.ToHub(j, last, 0) = -e.hci;
    system.ToHub(j, last, 1) = -e.hri;
    system.Rhs(j, last) = k(last) * previous(last) + zone.radiative_gains / area_total;
    air_diagonal += e.A * e.hci;
    system.FromChain(0, j, last) = -e.A * e.hci;
    system.FromChain(1, j, last) = -e.A / area_total;
  }
  system.HubCoefficient(0, 0) = air_diagonal;
  system.HubRhs(0) = zone.air_capacity / kTimeStep * zone.previous_air +
                     zone.ventilation_h * zone.supply_temperature + zone.convective_gains;
}

}  // namespace calc::testing
