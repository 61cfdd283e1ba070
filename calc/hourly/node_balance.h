// node_balance.h: the hourly EN ISO 52016-1 heat balance of one conditioned zone: the zone air, the
// nodes of every opaque element (external surface to internal surface) and the two nodes of every
// window, for a heating (positive) or cooling (negative) power delivered to the zone.
//
// The system has a fixed structure: a tridiagonal chain per element, the air node coupled to every
// internal surface, and a radiative exchange among the internal surfaces that is rank one (surface j
// sees hri_j times the area-weighted mean y of all surface temperatures). SurfaceHubSystem solves it
// exactly in O(N) with the air and y as hubs. The opaque chains, and what their elements contribute
// besides the hour's temperatures and sun, do not change during a pass and are prepared once; a window
// is factored again in the hours its model changed (its shading device). The power enters only the
// right sides, so each hour is solved for no power and for 1 W at once, and the state for any power is
// their superposition: the free-floating, trial and final states of an hour cost one solve, and the
// response to 1 W of a node is a fixed factor of its surface's response.
//
// Results agree with the dense elimination of the same equations (node_balance_dense.h) within
// rounding, not bit for bit: that one works on single-precision storage with row pivoting, this one in
// double without pivoting (the matrix is diagonally dominant with non-positive off-diagonals).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/numerics/node_system_solver.h"
#include "calc/model/run_context.h"
#include "calc/hourly/window_solar_gains.h"
#include "calc/hourly/zone_node_model.h"

namespace calc {

inline constexpr double kHourSeconds = 3600.0;

// Everything of the hour that is not in the zone's element records. Powers in W, coefficients in W/K.
struct ZoneHourLoads {
  ZoneElementSums sums;
  float solarGains = 0;           // through all windows (WindowSolarGains)
  float internalGains = 0;        // all internal gains of the hour
  float ventilationFlow = 0;      // sum of H theta of the air flows [W]
  float ventilationH = 0;         // sum of H of the air flows
  float externalTemperature = 0;  // [degC]
  float couplingH = 0;            // sum of H to the other included zones
  float couplingHT = 0;           // sum of H times the other zone's previous operative temperature [W]
  float skyDifference = 0;        // external air minus apparent sky temperature [K] (task record)
};

// The air coupling of a zone to the other included zones through their previous-hour operative
// temperatures (Ti_PredchoziKrok): sum of H and of H theta over the zones whose coefficient H (the
// interface cell's HtTJ) with this zone is above 0.
struct ZoneCoupling {
  float H = 0;   // [W/K]
  float HT = 0;  // [W]
};
[[nodiscard]] ZoneCoupling ZoneCouplingOf(RunContext& rc, int zone);

// The zones that couple with a zone (included, other than it, HtTJ above 0) with their H, in zone order:
// the interface matrix and the included zones stay as they are for a whole pass, so a pass finds them
// once and each hour only sums over them.
struct ZoneCouplingLink {
  int other = 0;
  float h = 0;  // [W/K]
};
[[nodiscard]] std::vector<ZoneCouplingLink> ZoneCouplingLinks(const RunContext& rc, int zone);
// The coupling of the hour over the links, summed in the same order as ZoneCouplingOf.
[[nodiscard]] ZoneCoupling ZoneCouplingOf(const RunContext& rc, std::span<const ZoneCouplingLink> links);

struct ZoneTemperatures {
  double operative = 0;
  double meanRadiant = 0;
  double air = 0;
};

// Convective and radiative fractions of the heating or cooling power: 0.4 / 0.6, or all on the air
// node in the standard test mode.
struct PowerSplit {
  double convective = 0.4;
  double radiative = 0.6;
};
[[nodiscard]] inline PowerSplit PowerSplitOf(bool standard_test_mode) {
  return standard_test_mode ? PowerSplit{1.0, 0.0} : PowerSplit{};
}

// Sky radiation term of an external surface [W/m2]: F_sky hre dtheta_er, 0 when the surface faces
// downwards (tilt above 120 deg).
[[nodiscard]] double SkyRadiation(float view_factor, float hre, float tilt, float sky_difference);

class ZoneNodeBalance {
 public:
  // Shapes the system for the zone's elements, factors the opaque chains and keeps what the opaque
  // elements give every hour (node models, areas, surface coefficients, U, Rse, absorptance, tilt, sky
  // view): once per pass, after the element builders and BuildOpaqueNodeModels.
  ZoneNodeBalance(const Zone& zone, PowerSplit split);

  [[nodiscard]] int NodeCount() const { return node_count_; }

  // Assembles and solves the hour from the previous node temperatures (N values: air, opaque nodes
  // element by element from the external surface, then each window's external and internal node) and the irradiance of the opaque elements' planes (OpaqueShadingFactors). Factors the windows
  // with their models of the hour; writes Fi_sol and Fi_sky of the elements. A singular system throws
  // FatalError with kSingularSystemMessage.
  void SolveHour(Zone& zone, const ZoneHourLoads& loads, std::span<const float> previous,
                 std::span<const PlaneIrradiance> opaque_irradiance);

  // The hour's temperatures for a power [W] (after SolveHour).
  [[nodiscard]] ZoneTemperatures Temperatures(double power) const;
  // The largest magnitude of a node temperature for the power [degC].
  [[nodiscard]] double LargestMagnitude(double power) const;
  // Whether a node temperature's magnitude exceeds the limit (or is NaN) for the power: decided from
  // the hour's bounds max|x(0)| + |power| max|x(1 W)| where they suffice, else node by node.
  [[nodiscard]] bool Exceeds(double power, double limit) const;
  // All N node temperatures for the power, numbered as SolveHour takes them.
  void NodeTemperatures(double power, std::span<float> out) const;
  void NodeTemperatures(double power, std::span<double> out) const;

 private:
  // What an opaque element adds to its chain's right sides besides the stored heat, fixed for the pass.
  struct OpaqueBoundary {
    double outerH = 0;        // hce + hre [W/(m2 K)]
    double absorptance = 0;   // Alfa of an element exposed to the sun, else 0
    double skyFactor = 0;     // F_sky hre of an exposed element facing up to 120 deg, else 0
    double fluxFactor = 0;    // A Rse U: absorbed and sky radiation to the element's heat flows
    bool exposed = false;
  };

  template <class T>
  void WriteNodeTemperatures(double power, std::span<T> out) const;
  void FactorOpaqueChains(const Zone& zone);
  void FactorWindowChains(const Zone& zone);
  void SetSources(Zone& zone, const ZoneHourLoads& loads, std::span<const PlaneIrradiance> opaque_irradiance);
  [[nodiscard]] ZoneTemperatures SurfaceTemperatures(bool response) const;

  PowerSplit split_;
  int opaque_count_ = 0;
  int window_count_ = 0;
  int node_count_ = 1;
  double area_total_ = 1;   // the radiative shares' divisor
  double surface_area_ = 0;  // sum of the element areas for the mean radiant temperature
  std::vector<OpaqueBoundary> boundaries_;
  // What each window's chain was last factored with: h_pl, K_pl, hce, hre, hci, hri, A.
  using WindowModel = std::optional<std::array<float, 8>>;
  std::vector<WindowModel> window_models_;
  SurfaceHubSystem system_;
  ZoneTemperatures no_power_, per_watt_;
};

// Largest node temperature magnitude a solved hour may show [degC], with either node model. Real
// surfaces stay far below it (the inner surface of a dark, well-insulated roof under a high summer sun
// reaches about 70 degC), while a system that has lost its numbers leaves it at once or gives no
// finite value.
inline constexpr double kNodeTemperatureLimit = 200.0;
// True for a largest magnitude that is not finite or lies above kNodeTemperatureLimit.
[[nodiscard]] bool NodeTemperaturesUnstable(double largest_magnitude);

// The stability stop: from day -9 on, unstable node temperatures delete the run's outputs, cut the
// hourly zone files back to their input block and throw FatalError with the instability message of
// the zone.
void CheckNodeStability(const RunContext& rc, int day, int zone, double largest_magnitude);
// The same for the hour `balance` solved, with the power.
void CheckNodeStability(const RunContext& rc, int day, int zone, const ZoneNodeBalance& balance, double power);
[[nodiscard]] std::string InstabilityMessage(int zone, const std::string& detail = {});
// What made the zone's system unstable, for the message: the node of the largest (or a non-finite)
// temperature, its element and its value, from the node temperatures numbered as SolveHour takes them.
[[nodiscard]] std::string UnstableNodeText(const Zone& zone, std::span<const double> nodes);

// One call of the hour for a power: the stability stop, then the node temperatures into zone.vectorX
// and the temperatures of the hour. `balance` must have solved the hour.
[[nodiscard]] ZoneTemperatures SolveZoneHour(RunContext& rc, int day, int zone, const ZoneNodeBalance& balance,
                                             double powerHC);

}  // namespace calc
