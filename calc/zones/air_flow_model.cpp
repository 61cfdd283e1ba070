// air_flow_model.cpp: densities, wind pressures, leakage paths and the balance search.
#include "calc/zones/air_flow_model.h"

#include <cmath>

namespace calc {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kClassTolerance = 0.00001f;

bool IsClass(float value, float cls) { return std::fabs(value - cls) < kClassTolerance; }

float RoofCoefficient(float tilt, float below10, float from10to30, float above30) {
  if (tilt < 10.0f) return below10;
  return tilt <= 30.0f ? from10to30 : above30;
}

float PathFlow(float coefficient, float dp) {
  return SignWithTolerance(dp) * coefficient * std::pow(std::fabs(dp), kLeakageExponent);
}

void AddPath(LeakageFlows& flows, float q) {
  if (q >= 0.0f) flows.inflow += q;
  else flows.outflow += q;
}

}  // namespace

float AirDensity(float theta) { return kReferenceAirDensity * 293.15f / (theta + 273.15f); }

float ScaleBySign(float x, float a, float b) { return x >= 0.0f ? x * a : x * b; }

float SignWithTolerance(float x) {
  if (x < 0.0f) return -1.0f;
  return std::fabs(x) < 0.000001f ? 0.0f : 1.0f;
}

float ScaleFactorByType(float wind, float terrain_type) {
  if (IsClass(terrain_type, 0)) return wind;
  if (IsClass(terrain_type, 1)) return wind * 0.9f;
  if (IsClass(terrain_type, 2)) return wind * 0.8f;
  return wind;
}

WindPressureCoefficientSet WindPressureCoefficients(bool cross_ventilation, float height, float shielding_class,
                                                    float roof_tilt) {
  if (!cross_ventilation) return {0.05f, -0.05f, 0.0f};
  if (height >= 50.0f) return {0.8f, -0.7f, RoofCoefficient(roof_tilt, -0.7f, -0.6f, -0.2f)};
  const bool low = height < 15.0f;
  if (IsClass(shielding_class, 0))
    return {low ? 0.5f : 0.65f, -0.7f, RoofCoefficient(roof_tilt, -0.7f, -0.6f, -0.2f)};
  if (IsClass(shielding_class, 1))
    return {low ? 0.25f : 0.45f, -0.5f, RoofCoefficient(roof_tilt, -0.6f, -0.5f, -0.2f)};
  return {low ? 0.05f : 0.25f, -0.3f, RoofCoefficient(roof_tilt, -0.5f, -0.4f, -0.2f)};
}

float PathPressureDifference(float theta_e, float theta_i, float cp, float wind, float height, float p) {
  const float rho_e = AirDensity(theta_e);
  const float rho_i = AirDensity(theta_i);
  return rho_e * (0.5f * cp * wind * wind - kGravity * height) - (p - rho_i * kGravity * height);
}

LeakageFlows OpeningAirFlows(const LeakageRoom& room, float theta_e, float theta_i, float wind, float p) {
  LeakageFlows flows;
  const float quarter = 0.25f * room.c_facade;
  for (const float share : {0.25f, 0.75f}) {
    const float h = share * room.height;
    const auto cp = WindPressureCoefficients(room.cross_ventilation, h, room.shielding_class, room.roof_tilt);
    AddPath(flows, PathFlow(quarter, PathPressureDifference(theta_e, theta_i, cp.windward, wind, h, p)));
    AddPath(flows, PathFlow(quarter, PathPressureDifference(theta_e, theta_i, cp.leeward, wind, h, p)));
  }
  const auto cp = WindPressureCoefficients(room.cross_ventilation, room.height, room.shielding_class, room.roof_tilt);
  AddPath(flows, PathFlow(room.c_roof, PathPressureDifference(theta_e, theta_i, cp.roof, wind, room.height, p)));
  return flows;
}

LeakageCoefficients SplitLeakageCoefficient(float n50, float volume, float facade_area, float roof_area) {
  const float c = std::fmax(n50, 0.0f) * volume / std::pow(50.0f, kLeakageExponent);
  if (facade_area + roof_area > 0.0f)
    return {c * facade_area / (facade_area + roof_area), c * roof_area / (facade_area + roof_area)};
  return {0.8f * c, 0.2f * c};
}

float BalancePressure(const std::function<float(float)>& residual) {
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
