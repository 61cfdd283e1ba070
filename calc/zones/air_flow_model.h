// air_flow_model.h: the air-flow model shared by the hourly and the monthly calculation: air density,
// the wind speed of the terrain type, the wind pressure coefficients, the pressure difference across a
// leakage path (EN 16798-7 style stack and wind), the leakage inflow and outflow of a room through its
// five envelope paths, and the secant search for the internal pressure at which the air mass flows of
// a room balance.
//
// Sign convention: a volume flow [m3/h] is positive when it enters the room whose balance is solved; a
// mass flow [kg/h] is a volume flow times the density of the air that moves. Pressures in Pa,
// temperatures in degC, heights in m, wind speed in m/s, tilts in degrees.
#pragma once

#include <array>
#include <cmath>

namespace calc {

inline constexpr float kReferenceAirDensity = 1.204f;       // [kg/m3] at 293.15 K
inline constexpr float kAirHeatCapacityPerVolume = 1211.224f;  // 1.204 * 1006 [J/(m3 K)]
inline constexpr float kMonthlyAirHeatCapacity = 0.336f;    // [W h/(m3 K)] of the monthly method
inline constexpr float kLeakageExponent = 0.667f;
inline constexpr int kMaxPressureTrials = 1000;

// Heat-capacity flow [W/K] of a volume flow q [m3/h].
[[nodiscard]] inline float HeatCapacityFlow(float q) { return q * kAirHeatCapacityPerVolume / 3600.0f; }

// Density of air at theta [degC]: 1.204 * 293.15 / (theta + 273.15) [kg/m3]. This and the two below
// are asked at every trial pressure of every zone-hour, so they are written here to be inlined.
[[nodiscard]] inline float AirDensity(float theta) { return kReferenceAirDensity * 293.15f / (theta + 273.15f); }
// x * a for x >= 0, else x * b: the mass flow of a signed volume flow x with a the density of the air
// coming in and b that of the room air going out.
[[nodiscard]] inline float ScaleBySign(float x, float a, float b) { return x >= 0.0f ? x * a : x * b; }
// -1 below 0, 0 within 0.000001 of 0, else 1.
[[nodiscard]] inline float SignWithTolerance(float x) {
  if (x < 0.0f) return -1.0f;
  return std::fabs(x) < 0.000001f ? 0.0f : 1.0f;
}
// Wind speed reduced by the terrain type of the site: factor 1, 0.9, 0.8 for types 0, 1, 2 (within
// 0.00001), 1 for any other value.
[[nodiscard]] float ScaleFactorByType(float wind, float terrain_type);

struct WindPressureCoefficientSet {
  float windward = 0, leeward = 0, roof = 0;
};
// Wind pressure coefficients of a path at height h [m] by the shielding class (0, 1 within 0.00001,
// anything else "other") and the roof tilt (< 10, 10..30, > 30 degrees). Without cross ventilation
// always 0.05, -0.05, 0.
[[nodiscard]] WindPressureCoefficientSet WindPressureCoefficients(bool cross_ventilation, float height,
                                                                  float shielding_class, float roof_tilt);

// Pressure difference across a path towards the inside [Pa]:
// rho_e (0.5 Cp v^2 - 9.81 h) - (p - rho_i 9.81 h).
[[nodiscard]] float PathPressureDifference(float theta_e, float theta_i, float cp, float wind, float height,
                                           float p);

// Leakage of a room: the five paths (windward and leeward facade at 0.25 and at 0.75 of the room
// height, each with a quarter of `c_facade`, and the roof at the full height with `c_roof`,
// coefficients in m3/(h Pa^0.667)) at internal pressure p.
struct LeakageRoom {
  bool cross_ventilation = false;
  float height = 0;
  float shielding_class = 0;
  float c_facade = 0;
  float c_roof = 0;
  float roof_tilt = 0;
};
struct LeakageFlows {
  float inflow = 0;   // >= 0 [m3/h]
  float outflow = 0;  // <= 0 [m3/h]
};
[[nodiscard]] LeakageFlows OpeningAirFlows(const LeakageRoom& room, float theta_e, float theta_i, float wind, float p);

// The five paths of a room as they stand in every hour: each path's leakage coefficient, height and
// wind pressure coefficient. A pass works them out once per zone; LeakagePaths adds the hour's air.
struct LeakageShape {
  struct Path {
    float coefficient = 0;  // m3/(h Pa^0.667)
    float cp = 0;
    float height = 0;  // [m]
  };
  std::array<Path, 5> paths{};
};
[[nodiscard]] LeakageShape LeakageShapeOf(const LeakageRoom& room);

// The five paths of OpeningAirFlows for one room, air temperatures and wind, ready to be evaluated at
// many trial pressures. Each path's pressure difference splits into the part that does not depend on p,
// rho_e (0.5 Cp v^2 - 9.81 h), and the inner stack rho_i 9.81 h, worked out once with the same float
// operations that PathPressureDifference does; At(p) then gives bit for bit the flows of OpeningAirFlows.
class LeakagePaths {
 public:
  LeakagePaths(const LeakageRoom& room, float theta_e, float theta_i, float wind);
  LeakagePaths(const LeakageShape& shape, float theta_e, float theta_i, float wind);
  [[nodiscard]] LeakageFlows At(float p) const;

 private:
  struct Path {
    float coefficient = 0;  // m3/(h Pa^0.667)
    float outer = 0;        // rho_e (0.5 Cp v^2 - 9.81 h) [Pa]
    float inner = 0;        // rho_i 9.81 h [Pa]
  };
  std::array<Path, 5> paths_{};
};

// Leakage coefficient C = n50 V / 50^0.667 (n50 below 0 taken as 0) split over facades and roof by
// their areas, or 0.8 / 0.2 when the areas add up to nothing.
struct LeakageCoefficients {
  float c_facade = 0, c_roof = 0;
};
[[nodiscard]] LeakageCoefficients SplitLeakageCoefficient(float n50, float volume, float facade_area, float roof_area);

// The internal pressure [Pa] at which `residual` (the sum of the mass flows into the room [kg/h] at a
// trial pressure, a callable float(float)) balances: trials 10 and -10 Pa, then secant steps through
// the last two trials. Stops when |residual| < 0.1 kg/h, when two trials come closer than 0.00001 Pa,
// when the secant slope is zero, when a trial would not be a finite number, or after 1,000 trials (the
// secant over |dp|^0.667 can cycle). A search that balances at the first trial gives 0; any other
// search ends on the pressure it tried last. A template, so that the residual of the hourly balances
// is called directly rather than through a function object.
template <class Residual>
[[nodiscard]] float BalancePressure(Residual&& residual) {
  float pa = 0, ma = 0, pb = 0, mb = 0, p = 0;
  for (int trial = 1;; ++trial) {
    if (trial == 1) {
      p = 10.0f;
    } else if (trial == 2) {
      p = -10.0f;
    } else {
      float a = 0, s = 0;
      if (pa != 0.0f) {
        a = (ma * pb - mb * pa) / (pb - pa);
        s = (ma - a) / pa;
      } else {
        a = ma;
        s = (mb - a) / pb;
      }
      if (s == 0.0f) return p;  // a level secant: the previous trial stands
      const float next = -a / s;
      if (!std::isfinite(next)) return p;
      p = next;
    }
    const float m = residual(p);
    if (trial == 1) {
      pa = p, ma = m;
    } else if (trial == 2) {
      pb = p, mb = m;
    } else {
      pa = pb, ma = mb, pb = p, mb = m;
    }
    if (std::fabs(m) < 0.1f) return trial == 1 ? 0.0f : p;
    if (trial >= kMaxPressureTrials) return p;
    if (trial >= 2 && std::fabs(pb - pa) < 0.00001f) return p;
  }
}

}  // namespace calc
