// node_balance.cpp: assembly of a zone-hour's node balances on the structured solver, superposition of
// the power, and the stability stop.
#include "calc/hourly/node_balance.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <cstring>
#include <limits>
#include <mutex>

#include "calc/model/hourly_file_access.h"
#include "calc/model/input_value_gate.h"
#include "common/hourly_zone_columns.h"
#include "common/records/zone_file_name.h"
#include "calc/run/fatal_error.h"
#include "calc/run/output_deletion.h"

namespace calc {
namespace {

// Opaque elements come first, then windows with two nodes each, so window k is chain PocetNK + k.
// Two opaque elements with nVyp 4 and 2 and one window give lengths 5, 3, 2. The source setting,
// the factoring and UnstableNodeText rely on the same order.
std::vector<int> ChainLengths(const Zone& zone) {
  std::vector<int> lengths;
  for (int j = 0; j < zone.PocetNK; ++j) lengths.push_back(zone.NK[static_cast<std::size_t>(j)].nVyp + 1);
  for (int k = 0; k < zone.PocetPK; ++k) lengths.push_back(2);
  return lengths;
}

// An element of another Typ gets neither absorbed sun nor sky radiation: FactorOpaqueChains leaves
// both its factors at 0.
bool ExposedToSun(const OpaqueConstruction& e) { return e.Typ == 2 || e.Typ == 3; }

}  // namespace

std::vector<ZoneCouplingLink> ZoneCouplingLinks(const RunContext& rc, int zone) {
  std::vector<ZoneCouplingLink> links;
  for (int other = 1; other <= rc.options.ZoneCount; ++other) {
    if (other == zone || !rc.Zones.At(other).Zahrnout) continue;
    const float h = rc.zoneInterfaces.Cell(zone, other).HtTJ;
    if (h > 0.0f) links.push_back({other, h});
  }
  return links;
}

// Sums in double and rounds to float once at the end. Links of 10 and 5 W/K to zones that were at
// 20 and 18 degC give H = 15 and HT = 200 + 90 = 290. No links give 0 and 0, which drops the
// coupling from the air balance.
ZoneCoupling ZoneCouplingOf(const RunContext& rc, std::span<const ZoneCouplingLink> links) {
  double h_sum = 0, ht_sum = 0;
  for (const ZoneCouplingLink& link : links) {
    h_sum += link.h;
    ht_sum += static_cast<double>(link.h) * rc.Zones.At(link.other).Ti_PredchoziKrok;
  }
  return {static_cast<float>(h_sum), static_cast<float>(ht_sum)};
}

ZoneCoupling ZoneCouplingOf(RunContext& rc, int zone) { return ZoneCouplingOf(rc, ZoneCouplingLinks(rc, zone)); }

double SkyRadiation(float view_factor, float hre, float tilt, float sky_difference) {
  // A tilt of exactly 120 still radiates. FactorOpaqueChains applies the same limit to opaque
  // elements in its own expression, so the two must change together.
  if (tilt > 120.0f) return 0.0;
  return static_cast<double>(view_factor) * hre * sky_difference;
}

ZoneNodeBalance::ZoneNodeBalance(const Zone& zone, PowerSplit split)
    : split_(split),
      opaque_count_(zone.PocetNK),
      window_count_(zone.PocetPK),
      node_count_(ZoneNodeCount(zone)),
      system_(ChainLengths(zone)) {
  // Has to be set before FactorOpaqueChains, which divides each element's area by it.
  area_total_ = ZoneElementTotals(1, zone).areaTotal;
  for (int j = 0; j < opaque_count_; ++j) surface_area_ += zone.NK[static_cast<std::size_t>(j)].A;
  for (int k = 0; k < window_count_; ++k) surface_area_ += zone.PK[static_cast<std::size_t>(k)].A;
  window_models_.resize(static_cast<std::size_t>(window_count_));
  FactorOpaqueChains(zone);
}

// Writes one implicit time step per node, in W/(m2 K): the diagonal is the storage term plus all
// conductances leaving the node. With storage 10 and layer conductances 5 and 2, an inner node
// gets -5, 17, -2. An element needs nVyp of at least 1, because the internal surface row reads
// h(last - 1).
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
    // The surface row is per m2 (hci to the air, hri to the mean y), while the air row is in W,
    // hence the area in the third value. The fourth is the surface's weight in y.
    system_.SetSurfaceCoupling(j, {e.hci, e.hri, static_cast<double>(e.A) * e.hci, e.A / area_total_});
    for (int m = 0; m <= last; ++m) system_.Storage(j, m) = k(m);
    system_.FactorChain(j);
    const bool exposed = ExposedToSun(e);
    OpaqueBoundary b;
    b.outerH = static_cast<double>(e.hce) + e.hre;
    b.exposed = exposed;
    b.absorptance = exposed ? e.Alfa : 0.0f;
    b.skyFactor = exposed && !(e.Sklon > 120.0f) ? static_cast<double>(e.ViditelnostOblohy) * e.hre : 0.0;
    // Turns a flux on the external surface [W/m2] into a heat flow of the element [W]. With A =
    // 10, Rse = 0.04 and U = 0.25 the factor is 0.1, so 500 W/m2 absorbed count as 50 W.
    b.fluxFactor = static_cast<double>(e.A) * e.Rse * e.U;
    // Appended in element order, because SetSources reads entry j for element j.
    boundaries_.push_back(b);
  }
}

// A window's chain is factored again only when its model changed since the last hour (its resistance
// changes with the shading device).
void ZoneNodeBalance::FactorWindowChains(const Zone& zone) {
  for (int k = 0; k < window_count_; ++k) {
    const TransparentConstruction& w = zone.PK[static_cast<std::size_t>(k)];
    // Must list every window value that goes into the chain's coefficients below. One left out
    // could change with the hour and the old factors would still be used.
    const std::array<float, 8> model{w.h_pl, w.K_pl[0], w.K_pl[1], w.hce, w.hre, w.hci, w.hri, w.A};
    WindowModel& factored = window_models_[static_cast<std::size_t>(k)];
    // Bit for bit: an unchanged model is the same bytes.
    if (factored.has_value() && std::memcmp(factored->data(), model.data(), sizeof(model)) == 0) continue;
    const int chain = opaque_count_ + k;
    const double h = w.h_pl;
    system_.Diagonal(chain, 0) = w.K_pl[0] / kHourSeconds + w.hce + w.hre + h;
    system_.Upper(chain, 0) = -h;
    system_.Lower(chain, 1) = -h;
    system_.Diagonal(chain, 1) = w.K_pl[1] / kHourSeconds + w.hci + w.hri + h;
    system_.SetSurfaceCoupling(chain, {w.hci, w.hri, static_cast<double>(w.A) * w.hci, w.A / area_total_});
    system_.Storage(chain, 0) = w.K_pl[0] / kHourSeconds;
    system_.Storage(chain, 1) = w.K_pl[1] / kHourSeconds;
    // The record is emptied before factoring and filled only after it succeeds. If FactorChain
    // throws, the next call therefore does not take the chain for an up-to-date one.
    factored.reset();  // a singular chain stays unfactored
    system_.FactorChain(chain);
    factored = model;
  }
}

// The sources of the hour at the chains' ends (the stored heat the solver takes from `previous`) and the
// elements' absorbed solar and sky radiation flows.
void ZoneNodeBalance::SetSources(Zone& zone, const ZoneHourLoads& loads,
                                 std::span<const PlaneIrradiance> opaque_irradiance) {
  // 60 % of the internal and 90 % of the solar gains are spread evenly over the surfaces;
  // SolveHour gives the remaining 40 % and 10 % to the air. For 500 W internal, 1000 W solar and
  // 200 m2, each surface gets 1200 / 200 = 6 W/m2 and the air 300 W, together 1500 W. The shares
  // in both places must add up to 1.
  const double surface_gain = (0.6 * loads.internalGains + 0.9 * loads.solarGains) / area_total_;
  for (int j = 0; j < opaque_count_; ++j) {
    OpaqueConstruction& e = zone.NK[static_cast<std::size_t>(j)];
    const OpaqueBoundary& b = boundaries_[static_cast<std::size_t>(j)];
    // An element beyond the end of the span gets a default PlaneIrradiance instead of an
    // out-of-range read.
    const PlaneIrradiance sun = b.exposed && static_cast<std::size_t>(j) < opaque_irradiance.size()
                                    ? opaque_irradiance[static_cast<std::size_t>(j)]
                                    : PlaneIrradiance{};
    const double solar = b.absorptance * e.Fsun * (sun.direct + sun.diffuse);
    const double sky = b.skyFactor * loads.skyDifference;
    e.Fi_sol = static_cast<float>(solar * b.fluxFactor);
    e.Fi_sky = static_cast<float>(sky * b.fluxFactor);
    // Sun and sky act like a shifted outside temperature. With outerH = 25, Te = 10, solar = 300
    // and sky = 50 the source is 500, the same as outside air at 20 degC.
    system_.OuterSource(j) = b.outerH * e.Te + solar - sky;
    system_.SurfaceSource(j) = surface_gain;
  }
  // Windows take no absorbed sun at their external node; sun through them arrives only in
  // loads.solarGains. Their sky term is computed anew here because hre is part of the window model
  // that may change between hours.
  for (int w = 0; w < window_count_; ++w) {
    TransparentConstruction& t = zone.PK[static_cast<std::size_t>(w)];
    const double sky = SkyRadiation(t.ViditelnostOblohy, t.hre, t.Sklon, loads.skyDifference);
    t.Fi_sky = static_cast<float>(sky * t.A * t.Rse * t.U);
    system_.OuterSource(opaque_count_ + w) = (static_cast<double>(t.hce) + t.hre) * t.Te - sky;
    system_.SurfaceSource(opaque_count_ + w) = surface_gain;
  }
}

// The windows must be factored before Solve, which uses every chain. `previous` holds the air at
// [0] and the chain nodes after it, so the air's stored heat is taken here and the rest is passed
// on.
void ZoneNodeBalance::SolveHour(Zone& zone, const ZoneHourLoads& loads, std::span<const float> previous,
                                std::span<const PlaneIrradiance> opaque_irradiance) {
  FactorWindowChains(zone);
  SetSources(zone, loads, opaque_irradiance);
  const ZoneElementSums& s = loads.sums;
  const double air_capacity = s.internalCapacity / kHourSeconds;
  const double air_diagonal = air_capacity + s.sumAreaHci + loads.ventilationH + s.bridgeH + loads.couplingH;
  // Each conductance in air_diagonal appears here times the temperature on its other side, except
  // sumAreaHci, whose surfaces are unknowns of the system. A new heat path to a known temperature
  // needs a term in both sums.
  const double air_rhs = air_capacity * previous[0] + loads.ventilationFlow +
                         static_cast<double>(s.bridgeH) * loads.externalTemperature + loads.couplingHT +
                         0.4 * loads.internalGains + 0.1 * loads.solarGains;
  // The last argument is the effect of 1 W: the convective part goes to the air in W, the
  // radiative part to the surfaces per m2. For a split of 0.6 and 200 m2 that is 0.003 W/m2.
  system_.Solve(previous.subspan(1), air_diagonal, air_rhs, {split_.convective, split_.radiative / area_total_});
  no_power_ = SurfaceTemperatures(false);
  per_watt_ = SurfaceTemperatures(true);
}

// The mean radiant temperature is the area-weighted mean of the surfaces, which the hub y holds but for
// its divisor (areaTotal, 1 when there is no area).
ZoneTemperatures ZoneNodeBalance::SurfaceTemperatures(bool response) const {
  ZoneTemperatures t;
  t.air = response ? system_.AirResponse() : system_.AirSolution();
  const double mean = response ? system_.MeanResponse() : system_.MeanSolution();
  // A zone without element area has no surfaces to average, so it takes the air temperature and
  // the operative temperature equals it too.
  t.meanRadiant = surface_area_ > 0 ? mean * area_total_ / surface_area_ : t.air;
  t.operative = (t.air + t.meanRadiant) / 2;
  return t;
}

// The bound is never below the true largest magnitude, so a bound within the limit settles the
// question without visiting the nodes. With bounds of 60 and 0.01 per W, 5000 W give 110 and pass
// a limit of 200; 20000 W give 260 and need the exact check.
bool ZoneNodeBalance::Exceeds(double power, double limit) const {
  const double bound = system_.SolutionBound() + std::fabs(power) * system_.ResponseBound();
  if (bound <= limit) return false;  // also false for NaN bounds, which the exact check catches
  const double largest = LargestMagnitude(power);
  return std::isnan(largest) || largest > limit;
}

// The equations are linear in the power: 16 degC without power and 0.002 K per W give 20 degC at
// 2000 W. The values are listed in the field order of ZoneTemperatures.
ZoneTemperatures ZoneNodeBalance::Temperatures(double power) const {
  return {no_power_.operative + power * per_watt_.operative, no_power_.meanRadiant + power * per_watt_.meanRadiant,
          no_power_.air + power * per_watt_.air};
}

double ZoneNodeBalance::LargestMagnitude(double power) const { return system_.StateMagnitude(power); }

// `out` must hold at least node_count_ values: the air at [0], then the chains as WriteState lays
// them out.
template <class T>
void ZoneNodeBalance::WriteNodeTemperatures(double power, std::span<T> out) const {
  out[0] = static_cast<T>(no_power_.air + power * per_watt_.air);
  system_.WriteState(power, out.subspan(1, static_cast<std::size_t>(node_count_ - 1)));
}

void ZoneNodeBalance::NodeTemperatures(double power, std::span<float> out) const {
  WriteNodeTemperatures(power, out);
}

void ZoneNodeBalance::NodeTemperatures(double power, std::span<double> out) const {
  WriteNodeTemperatures(power, out);
}

// The first non-finite node wins over any large finite one, since magnitudes no longer compare
// meaningfully with it.
std::string UnstableNodeText(const Zone& zone, std::span<const double> nodes) {
  std::size_t worst = 0;
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    if (!std::isfinite(nodes[n])) {
      worst = n;
      break;
    }
    if (std::fabs(nodes[n]) > std::fabs(nodes[worst])) worst = n;
  }
  if (nodes.empty()) return {};
  const std::string value = "teplota " + ValueText(nodes[worst]) + " °C";
  if (worst == 0) return "Nestabilní je uzel vzduchu zóny (" + value + ").";
  // `first` is the index where the current element's nodes begin, after the air at 0. With opaque
  // elements of 5 and 3 nodes, index 7 is past the first (1..5) and is node 2 of the second
  // (6..8). Windows then start at 9, so index 12 gives (12 - 9) / 2 = 1, the second window.
  std::size_t first = 1;
  for (int j = 0; j < zone.PocetNK; ++j) {
    const OpaqueConstruction& e = zone.NK[static_cast<std::size_t>(j)];
    const std::size_t count = static_cast<std::size_t>(e.nVyp + 1);
    if (worst < first + count)
      return "Nestabilní je uzel č. " + std::to_string(worst - first + 1) + " neprůsvitné konstrukce č. " +
             std::to_string(j + 1) + " „" + e.Nazev + "“ (" + value + ").";
    first += count;
  }
  const std::size_t window = (worst - first) / 2;
  const std::string name = window < static_cast<std::size_t>(zone.PocetPK) ? zone.PK[window].Nazev : std::string();
  return "Nestabilní je uzel výplně otvoru č. " + std::to_string(window + 1) + " „" + name + "“ (" + value + ").";
}

std::string InstabilityMessage(int zone, const std::string& detail) {
  const std::string crlf = "\r\n";
  return "Výpočet pro zónu č." + std::string(" ") + std::to_string(zone) + " " + "není bohužel numericky stabilní." +
         (detail.empty() ? "" : crlf + detail) + crlf + crlf +
         "Zkuste prosím provést výpočet znovu s jiným modelem konstrukcí (tzn. místo n-uzlového použijte 5-uzlový "
         "model, případně obráceně)." +
         crlf +
         "Pokud tato změna nepomůže, doporučujeme mírně formálně upravit zadání např. rozdělením některé "
         "obvodové stěny či střechy na dvě části tak, aby celková plocha této konstrukce zůstala stejná." +
         crlf + crlf + "Nebude-li postačovat ani tato úprava, kontaktujte prosím dodavatele programu.";
}

// The finite test is needed for NaN, which would pass the comparison. Exactly 200 degC is still
// accepted.
bool NodeTemperaturesUnstable(double largest_magnitude) {
  return !std::isfinite(largest_magnitude) || largest_magnitude > kNodeTemperatureLimit;
}

namespace {

// Where the input makes a zone's nodes diverge, as far as it can be found: a surface resistance next to
// nothing (a heat transfer coefficient beyond any surface's), or internal gains no building has (more
// than 10 kW per m² of floor, where a server room has 2-5). The most extreme of them is named, with its
// file and field or line; "" when none stands out.
std::string UnstableInputText(const RunContext& rc, int zone) {
  constexpr double kSmallestResistance = 1e-3;  // [m²·K/W]: a coefficient of 1 000 W/(m²·K)
  constexpr double kLargestGainsPerArea = 1e4;  // [W/m²]
  const Zone& z = rc.Zones.At(zone);
  const std::string prefix = rc.options.TaskPrefix;
  const auto compositions = "„" + common::records::task_file_path(prefix, "DT6").filename().string() + "“";
  // Resistances are checked before gains, and the first one found ends the search. A value of 0 is
  // passed over.
  for (int j = 0; j < z.PocetNK; ++j) {
    const OpaqueConstruction& e = z.NK[static_cast<std::size_t>(j)];
    for (const auto& [field, value] : {std::pair{"Rsi", e.Rsi}, std::pair{"Rse", e.Rse}})
      if (value > 0.0f && value < kSmallestResistance)
        return "Příčinou je nejspíše odpor při přestupu tepla konstrukce „" + e.Nazev + "“ zóny č. " +
               std::to_string(zone) + " (soubor " + compositions + ", skladba „" + e.Nazev + "“, položka " + field +
               " = " + ValueText(value) + " m²·K/W).";
  }
  const double area = std::max(z.EnVztPlocha, z.CistaPodlPlocha);
  struct Gain {
    int column;
    bool per_area;
    double worst = 0.0;
    int hour = 0;
  };
  // People and appliances are compared as they stand, in W/m2; additional gains are in W and are
  // divided by the floor area first.
  Gain gains[] = {{common::kGainsPeople, true}, {common::kGainsAppliances, true}, {common::kGainsAdditional, false}};
  if (!rc.hourly.ZoneCsv[static_cast<std::size_t>(zone - 1)]) return {};
  for (int day = 1; day <= 365; ++day)
    for (int hour = 1; hour <= 24; ++hour) {
      const ZoneGains g = GetZoneHourGains(rc.hourly, zone, day, hour);
      const double values[] = {g.People, g.Appliances, g.Additional};
      for (std::size_t k = 0; k < std::size(gains); ++k)
        if (std::fabs(values[k]) > std::fabs(gains[k].worst)) {
          gains[k].worst = values[k];
          gains[k].hour = (day - 1) * 24 + hour;
        }
    }
  const Gain* cause = nullptr;
  // Starts at the limit, so a gain must exceed it to be named, and then rises to the largest
  // found. 15 000 W/m2 from people loses to 2 000 000 W additional on 100 m2, which is 20 000
  // W/m2.
  double cause_per_area = kLargestGainsPerArea;
  for (const Gain& g : gains) {
    const double per_area = g.per_area ? std::fabs(g.worst) : area > 0.0 ? std::fabs(g.worst) / area : 0.0;
    if (per_area > cause_per_area) {
      cause = &g;
      cause_per_area = per_area;
    }
  }
  if (!cause) return {};
  return "Příčinou jsou nejspíše vnitřní zisky zóny č. " + std::to_string(zone) + ": hodinový soubor „" +
         HourlyZoneFilePath(prefix, zone).filename().string() + "“, řádek " + std::to_string(cause->hour + 1) +
         ", sloupec „" + std::string(common::kHourlyZoneColumnNames[static_cast<std::size_t>(cause->column)]) +
         "“, hodnota " + ValueText(cause->worst) + (cause->per_area ? " W/m²" : " W") + ".";
}

[[noreturn]] void StopUnstable(const RunContext& rc, int zone, const std::string& detail) {
  // Zones of one hour calculated side by side may become unstable in the same hour: their deletions of
  // the outputs go one after the other, never through the same working files at once.
  static std::mutex deleting;
  {
    // Held for the deletion only; the search for a cause and the throw run after its release.
    std::lock_guard lock(deleting);
    DeleteOutputFiles(rc.options.TaskPrefix, rc.options.ZoneCount, true);
  }
  std::string cause;
  try {
    cause = UnstableInputText(rc, zone);
  } catch (const std::exception&) {
    // A zone or table that cannot be read names no cause: the stop stands without one.
  }
  throw FatalError(InstabilityMessage(zone, cause.empty() ? detail : detail + "\r\n" + cause));
}

}  // namespace

void CheckNodeStability(const RunContext& rc, int day, int zone, double largest_magnitude) {
  if (day < -9) return;
  if (NodeTemperaturesUnstable(largest_magnitude))
    StopUnstable(rc, zone, "Největší teplota uzlu vychází " + ValueText(largest_magnitude) + " °C.");
}

void CheckNodeStability(const RunContext& rc, int day, int zone, const ZoneNodeBalance& balance, double power) {
  if (day < -9) return;
  // The node vector is built only once the limit is known to be exceeded, so a stable hour costs
  // no allocation here.
  if (!balance.Exceeds(power, kNodeTemperatureLimit)) return;
  std::vector<double> nodes(static_cast<std::size_t>(balance.NodeCount()));
  balance.NodeTemperatures(power, std::span<double>(nodes));
  StopUnstable(rc, zone, UnstableNodeText(rc.Zones.At(zone), nodes));
}

ZoneTemperatures SolveZoneHour(RunContext& rc, int day, int zone, const ZoneNodeBalance& balance,
                               double powerHC) {
  // Comes before the write, so from day -9 on an unstable state stops the run without reaching
  // vectorX.
  CheckNodeStability(rc, day, zone, balance, powerHC);
  Zone& z = rc.Zones.At(zone);
  balance.NodeTemperatures(powerHC, std::span<float>(z.vectorX.data(), static_cast<std::size_t>(balance.NodeCount())));
  return balance.Temperatures(powerHC);
}

}  // namespace calc
