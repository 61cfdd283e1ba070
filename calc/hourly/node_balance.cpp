// node_balance.cpp: assembly of a zone-hour's node balances on the structured solver, superposition of
// the power, and the stability stop.
#include "calc/hourly/node_balance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/frame/fatal_error.h"
#include "calc/frame/output_deletion.h"

namespace calc {
namespace {

constexpr int kAir = 0;     // hub of the air node
constexpr int kMean = 1;    // hub y = sum A theta_surface / areaTotal
constexpr int kNoPower = 0;  // right side without power
constexpr int kPerWatt = 1;  // right side of 1 W

std::vector<int> ChainLengths(const Zone& zone) {
  std::vector<int> lengths;
  for (int j = 0; j < zone.PocetNK; ++j) lengths.push_back(zone.NK[static_cast<std::size_t>(j)].nVyp + 1);
  for (int k = 0; k < zone.PocetPK; ++k) lengths.push_back(2);
  return lengths;
}

}  // namespace

ZoneCoupling ZoneCouplingOf(RunContext& rc, int zone) {
  double h_sum = 0, ht_sum = 0;
  for (int other = 1; other <= rc.options.ZoneCount; ++other) {
    if (other == zone || !rc.Zones.At(other).Zahrnout) continue;
    const float h = rc.zoneInterfaces.Cell(zone, other).HtTJ;
    if (!(h > 0.0f)) continue;
    h_sum += h;
    ht_sum += static_cast<double>(h) * rc.Zones.At(other).Ti_PredchoziKrok;
  }
  return {static_cast<float>(h_sum), static_cast<float>(ht_sum)};
}

double SkyRadiation(float view_factor, float hre, float tilt, float sky_difference) {
  if (tilt > 120.0f) return 0.0;
  return static_cast<double>(view_factor) * hre * sky_difference;
}

ZoneNodeBalance::ZoneNodeBalance(const Zone& zone, PowerSplit split)
    : split_(split),
      opaque_count_(zone.PocetNK),
      window_count_(zone.PocetPK),
      node_count_(ZoneNodeCount(zone)),
      system_(2, ChainLengths(zone), 2) {
  area_total_ = ZoneElementTotals(1, zone).areaTotal;
  for (int j = 0; j < opaque_count_; ++j) areas_.push_back(zone.NK[static_cast<std::size_t>(j)].A);
  for (int k = 0; k < window_count_; ++k) areas_.push_back(zone.PK[static_cast<std::size_t>(k)].A);
  for (double a : areas_) surface_area_ += a;
  system_.HubCoefficient(kMean, kMean) = 1.0;
  FactorOpaqueChains(zone);
}

void ZoneNodeBalance::FactorOpaqueChains(const Zone& zone) {
  for (int j = 0; j < opaque_count_; ++j) {
    const OpaqueConstruction& e = zone.NK[static_cast<std::size_t>(j)];
    const int last = e.nVyp;
    auto h = [&](int m) { return static_cast<double>(e.h_pl[static_cast<std::size_t>(m)]); };
    auto k = [&](int m) { return e.K_pl[static_cast<std::size_t>(m)] / kHourSeconds; };
    system_.Diagonal(j, 0) = k(0) + e.hce + e.hre + h(0);
    system_.Upper(j, 0) = -h(0);
    for (int m = 1; m < last; ++m) {
      system_.Lower(j, m) = -h(m - 1);
      system_.Diagonal(j, m) = k(m) + h(m) + h(m - 1);
      system_.Upper(j, m) = -h(m);
    }
    system_.Lower(j, last) = -h(last - 1);
    system_.Diagonal(j, last) = k(last) + e.hci + e.hri + h(last - 1);
    system_.ToHub(j, last, kAir) = -e.hci;
    system_.ToHub(j, last, kMean) = -e.hri;
    system_.FromChain(kAir, j, last) = -static_cast<double>(e.A) * e.hci;
    system_.FromChain(kMean, j, last) = -e.A / area_total_;
    system_.FactorChain(j);
  }
}

void ZoneNodeBalance::SetWindowChain(const TransparentConstruction& w, int chain) {
  const double h = w.h_pl;
  system_.Diagonal(chain, 0) = w.K_pl[0] / kHourSeconds + w.hce + w.hre + h;
  system_.Upper(chain, 0) = -h;
  system_.Lower(chain, 1) = -h;
  system_.Diagonal(chain, 1) = w.K_pl[1] / kHourSeconds + w.hci + w.hri + h;
  system_.ToHub(chain, 1, kAir) = -w.hci;
  system_.ToHub(chain, 1, kMean) = -w.hri;
  system_.FromChain(kAir, chain, 1) = -static_cast<double>(w.A) * w.hci;
  system_.FromChain(kMean, chain, 1) = -w.A / area_total_;
  system_.FactorChain(chain);
}

void ZoneNodeBalance::AssembleRightSides(Zone& zone, const ZoneHourLoads& loads, std::span<const float> previous,
                                         std::span<const PlaneIrradiance> opaque_irradiance) {
  const ZoneElementSums& s = loads.sums;
  const double surface_gain = (0.6 * loads.internalGains + 0.9 * loads.solarGains) / area_total_;
  const double surface_per_watt = split_.radiative / area_total_;
  std::size_t node = 1;
  for (int j = 0; j < opaque_count_; ++j) {
    OpaqueConstruction& e = zone.NK[static_cast<std::size_t>(j)];
    const int last = e.nVyp;
    auto k = [&](int m) { return e.K_pl[static_cast<std::size_t>(m)] / kHourSeconds; };
    const bool exposed = e.Typ == 2 || e.Typ == 3;
    const PlaneIrradiance sun =
        exposed && static_cast<std::size_t>(j) < opaque_irradiance.size() ? opaque_irradiance[static_cast<std::size_t>(j)]
                                                                          : PlaneIrradiance{};
    const double solar = static_cast<double>(e.Alfa) * e.Fsun * (sun.direct + sun.diffuse);
    const double sky = exposed ? SkyRadiation(e.ViditelnostOblohy, e.hre, e.Sklon, loads.skyDifference) : 0.0;
    e.Fi_sol = static_cast<float>(solar * e.A * e.Rse * e.U);
    e.Fi_sky = static_cast<float>(sky * e.A * e.Rse * e.U);
    system_.Rhs(j, 0) = k(0) * previous[node] + (static_cast<double>(e.hce) + e.hre) * e.Te + solar - sky;
    for (int m = 1; m < last; ++m) system_.Rhs(j, m) = k(m) * previous[node + static_cast<std::size_t>(m)];
    system_.Rhs(j, last) = k(last) * previous[node + static_cast<std::size_t>(last)] + surface_gain;
    system_.Rhs(j, last, kPerWatt) = surface_per_watt;
    node += static_cast<std::size_t>(last) + 1;
  }
  for (int w = 0; w < window_count_; ++w, node += 2) {
    TransparentConstruction& t = zone.PK[static_cast<std::size_t>(w)];
    const int chain = opaque_count_ + w;
    const double sky = SkyRadiation(t.ViditelnostOblohy, t.hre, t.Sklon, loads.skyDifference);
    t.Fi_sky = static_cast<float>(sky * t.A * t.Rse * t.U);
    system_.Rhs(chain, 0) = t.K_pl[0] / kHourSeconds * previous[node] + (static_cast<double>(t.hce) + t.hre) * t.Te - sky;
    system_.Rhs(chain, 1) = t.K_pl[1] / kHourSeconds * previous[node + 1] + surface_gain;
    system_.Rhs(chain, 1, kPerWatt) = surface_per_watt;
  }
  const double air_capacity = s.internalCapacity / kHourSeconds;
  system_.HubCoefficient(kAir, kAir) =
      air_capacity + s.sumAreaHci + loads.ventilationH + s.bridgeH + loads.couplingH;
  system_.HubRhs(kAir) = air_capacity * previous[0] + loads.ventilationFlow +
                         static_cast<double>(s.bridgeH) * loads.externalTemperature + loads.couplingHT +
                         0.4 * loads.internalGains + 0.1 * loads.solarGains;
  system_.HubRhs(kAir, kPerWatt) = split_.convective;
}

void ZoneNodeBalance::SolveHour(Zone& zone, const ZoneHourLoads& loads, std::span<const float> previous,
                                std::span<const PlaneIrradiance> opaque_irradiance) {
  for (int w = 0; w < window_count_; ++w) SetWindowChain(zone.PK[static_cast<std::size_t>(w)], opaque_count_ + w);
  AssembleRightSides(zone, loads, previous, opaque_irradiance);
  system_.SolveFactored();
  for (int side : {kNoPower, kPerWatt}) {
    ZoneTemperatures& t = side == kNoPower ? no_power_ : per_watt_;
    t.air = system_.HubSolution(kAir, side);
    double weighted = 0;
    for (int c = 0; c < system_.ChainCount(); ++c) {
      weighted += areas_[static_cast<std::size_t>(c)] * system_.Solution(c, system_.ChainLength(c) - 1, side);
    }
    t.meanRadiant = surface_area_ > 0 ? weighted / surface_area_ : t.air;
    t.operative = (t.air + t.meanRadiant) / 2;
  }
  // Bounds of both solutions in one pass; NaN propagates through the comparisons' else branch.
  double high0 = std::fabs(no_power_.air), high1 = std::fabs(per_watt_.air);
  bool not_a_number = std::isnan(no_power_.air) || std::isnan(per_watt_.air);
  for (int c = 0; c < system_.ChainCount(); ++c) {
    const std::span<const double> x = system_.ChainSolutions(c);
    for (std::size_t i = 0; i + 1 < x.size(); i += 2) {
      const double a = std::fabs(x[i]), b = std::fabs(x[i + 1]);
      high0 = a > high0 ? a : high0;
      high1 = b > high1 ? b : high1;
      not_a_number |= (a != a) | (b != b);
    }
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  bound_no_power_ = not_a_number ? nan : high0;
  bound_per_watt_ = not_a_number ? nan : high1;
}

bool ZoneNodeBalance::Exceeds(double power, double limit) const {
  const double bound = bound_no_power_ + std::fabs(power) * bound_per_watt_;
  if (bound <= limit) return false;  // also false for NaN bounds, which the exact check catches
  const double largest = LargestMagnitude(power);
  return std::isnan(largest) || largest > limit;
}

ZoneTemperatures ZoneNodeBalance::Temperatures(double power) const {
  return {no_power_.operative + power * per_watt_.operative, no_power_.meanRadiant + power * per_watt_.meanRadiant,
          no_power_.air + power * per_watt_.air};
}

double ZoneNodeBalance::LargestMagnitude(double power) const {
  // Largest and smallest value without a branch per node; a NaN node gives NaN.
  const double air = no_power_.air + power * per_watt_.air;
  double high = air, low = air;
  bool not_a_number = std::isnan(air);
  for (int c = 0; c < system_.ChainCount(); ++c) {
    const std::span<const double> x = system_.ChainSolutions(c);
    for (std::size_t i = 0; i + 1 < x.size(); i += 2) {
      const double v = x[i] + power * x[i + 1];
      high = v > high ? v : high;
      low = v < low ? v : low;
      not_a_number |= v != v;
    }
  }
  if (not_a_number) return std::numeric_limits<double>::quiet_NaN();
  return std::max(std::fabs(high), std::fabs(low));
}

template <class T>
void ZoneNodeBalance::WriteNodeTemperatures(double power, std::span<T> out) const {
  out[0] = static_cast<T>(no_power_.air + power * per_watt_.air);
  std::size_t node = 1;
  for (int c = 0; c < system_.ChainCount(); ++c) {
    const std::span<const double> x = system_.ChainSolutions(c);
    for (std::size_t i = 0; i + 1 < x.size(); i += 2) out[node++] = static_cast<T>(x[i] + power * x[i + 1]);
  }
}

void ZoneNodeBalance::NodeTemperatures(double power, std::span<float> out) const {
  WriteNodeTemperatures(power, out);
}

void ZoneNodeBalance::NodeTemperatures(double power, std::span<double> out) const {
  WriteNodeTemperatures(power, out);
}

std::string InstabilityMessage(int zone) {
  const std::string crlf = "\r\n";
  return "Výpočet pro zónu č." + std::string(" ") + std::to_string(zone) + " " + "není bohužel numericky stabilní." +
         crlf + crlf +
         "Zkuste prosím provést výpočet znovu s jiným modelem konstrukcí (tzn. místo n-uzlového použijte 5-uzlový "
         "model, případně obráceně)." +
         crlf +
         "Pokud tato změna nepomůže, doporučujeme mírně formálně upravit upravit zadání např. rozdělením některé "
         "obvodové stěny či střechy na dvě části tak, aby celková plocha této konstrukce zůstala stejná." +
         crlf + crlf + "Nebude-li postačovat ani tato úprava, kontaktujte prosím dodavatele programu.";
}

double StabilityLimit(const RunContext& rc) { return rc.options.FiveNodeModelEverywhere ? 200.0 : 70.0; }

namespace {

[[noreturn]] void StopUnstable(const RunContext& rc, int zone) {
  DeleteOutputFiles(rc.options.TaskPrefix, rc.options.ZoneCount, true);
  throw FatalError(InstabilityMessage(zone));
}

}  // namespace

void CheckNodeStability(const RunContext& rc, int day, int zone, double largest_magnitude) {
  if (day < -9) return;
  if (largest_magnitude > StabilityLimit(rc) || std::isnan(largest_magnitude)) StopUnstable(rc, zone);
}

void CheckNodeStability(const RunContext& rc, int day, int zone, const ZoneNodeBalance& balance, double power) {
  if (day < -9) return;
  if (balance.Exceeds(power, StabilityLimit(rc))) StopUnstable(rc, zone);
}

ZoneTemperatures SolveZoneHour(RunContext& rc, int day, int zone, const ZoneNodeBalance& balance,
                               double powerHC) {
  CheckNodeStability(rc, day, zone, balance, powerHC);
  Zone& z = rc.Zones.At(zone);
  balance.NodeTemperatures(powerHC, std::span<float>(z.vectorX.data(), static_cast<std::size_t>(balance.NodeCount())));
  return balance.Temperatures(powerHC);
}

}  // namespace calc
