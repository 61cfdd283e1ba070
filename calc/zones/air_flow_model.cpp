// air_flow_model.cpp: densities, wind pressures, leakage paths and the balance search.
#include "calc/zones/air_flow_model.h"

#include <cmath>

namespace calc {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kClassTolerance = 0.00001f;

// Classes arrive as floats, so they are compared within a tolerance; 0.5 is neither class 0 nor
// class 1.
bool IsClass(float value, float cls) { return std::fabs(value - cls) < kClassTolerance; }

// Both edges belong to the middle column: 10 and 30 degrees give from10to30.
float RoofCoefficient(float tilt, float below10, float from10to30, float above30) {
  if (tilt < 10.0f) return below10;
  return tilt <= 30.0f ? from10to30 : above30;
}

float PathFlow(float coefficient, float dp) {
  // The power is taken of |dp| and the sign put back afterwards, because a negative base with a
  // fractional exponent gives NaN. For dp = -1 and a coefficient of 2.5 the flow is -2.5.
  return SignWithTolerance(dp) * coefficient * std::pow(std::fabs(dp), kLeakageExponent);
}

// A NaN flow fails the comparison and lands in the outflow, where it stays visible to the caller.
void AddPath(LeakageFlows& flows, float q) {
  if (q >= 0.0f) flows.inflow += q;
  else flows.outflow += q;
}

// The two halves of a path's pressure difference rho_e (0.5 Cp v^2 - 9.81 h) - (p - rho_i 9.81 h), in
// the order of operations of that expression.
float OuterPressure(float rho_e, float cp, float wind, float height) {
  // PathPressureDifference and LeakagePaths share this expression; regrouping it may change the
  // last bits of the float results.
  return rho_e * (0.5f * cp * wind * wind - kGravity * height);
}
float InnerStack(float rho_i, float height) { return rho_i * kGravity * height; }

}  // namespace

float ScaleFactorByType(float wind, float terrain_type) {
  if (IsClass(terrain_type, 0)) return wind;
  if (IsClass(terrain_type, 1)) return wind * 0.9f;
  if (IsClass(terrain_type, 2)) return wind * 0.8f;
  return wind;
}

WindPressureCoefficientSet WindPressureCoefficients(bool cross_ventilation, float height, float shielding_class,
                                                    float roof_tilt) {
  if (!cross_ventilation) return {0.05f, -0.05f, 0.0f};
  // Tested before the shielding class, so from 50 m up the class has no influence.
  if (height >= 50.0f) return {0.8f, -0.7f, RoofCoefficient(roof_tilt, -0.7f, -0.6f, -0.2f)};
  // Exactly 15 m already takes the higher windward value, for class 1 thus 0.45 instead of 0.25.
  const bool low = height < 15.0f;
  if (IsClass(shielding_class, 0))
    return {low ? 0.5f : 0.65f, -0.7f, RoofCoefficient(roof_tilt, -0.7f, -0.6f, -0.2f)};
  if (IsClass(shielding_class, 1))
    return {low ? 0.25f : 0.45f, -0.5f, RoofCoefficient(roof_tilt, -0.6f, -0.5f, -0.2f)};
  return {low ? 0.05f : 0.25f, -0.3f, RoofCoefficient(roof_tilt, -0.5f, -0.4f, -0.2f)};
}

float PathPressureDifference(float theta_e, float theta_i, float cp, float wind, float height, float p) {
  return OuterPressure(AirDensity(theta_e), cp, wind, height) - (p - InnerStack(AirDensity(theta_i), height));
}

// Each path looks up its coefficients at its own height, not at that of the room: in a room of 60
// m the facade paths at 15 and 45 m take the rows of their shielding class, while the roof at 60 m
// takes the row for 50 m and above.
LeakageShape LeakageShapeOf(const LeakageRoom& room) {
  LeakageShape shape;
  const float quarter = 0.25f * room.c_facade;
  std::size_t k = 0;
  for (const float share : {0.25f, 0.75f}) {
    const float h = share * room.height;
    const auto cp = WindPressureCoefficients(room.cross_ventilation, h, room.shielding_class, room.roof_tilt);
    shape.paths[k++] = {quarter, cp.windward, h};
    shape.paths[k++] = {quarter, cp.leeward, h};
  }
  const auto cp = WindPressureCoefficients(room.cross_ventilation, room.height, room.shielding_class, room.roof_tilt);
  // The loop has filled slots 0 to 3, so k is 4 here, the last of the five.
  shape.paths[k] = {room.c_roof, cp.roof, room.height};
  return shape;
}

LeakagePaths::LeakagePaths(const LeakageRoom& room, float theta_e, float theta_i, float wind)
    : LeakagePaths(LeakageShapeOf(room), theta_e, theta_i, wind) {}

// The densities and the wind enter here, once for all trial pressures; a change of temperature or
// wind needs a new object.
LeakagePaths::LeakagePaths(const LeakageShape& shape, float theta_e, float theta_i, float wind) {
  const float rho_e = AirDensity(theta_e);
  const float rho_i = AirDensity(theta_i);
  for (std::size_t k = 0; k < paths_.size(); ++k) {
    const LeakageShape::Path& p = shape.paths[k];
    paths_[k] = Path{p.coefficient, OuterPressure(rho_e, p.cp, wind, p.height), InnerStack(rho_i, p.height)};
  }
}

LeakageFlows LeakagePaths::At(float p) const {
  LeakageFlows flows;
  for (const Path& path : paths_) {
    // Positive when air is pushed inwards. Raising p lowers dp on every path alike, so inflow
    // shrinks and outflow grows.
    const float dp = path.outer - (p - path.inner);
    // A path without leakage (the roof of a zone with no roof area) carries +-0, which leaves the inflow
    // as it is; only a pressure difference that is not a finite number would make its flow NaN.
    if (path.coefficient == 0.0f && std::isfinite(dp)) continue;
    AddPath(flows, PathFlow(path.coefficient, dp));
  }
  return flows;
}

LeakageFlows OpeningAirFlows(const LeakageRoom& room, float theta_e, float theta_i, float wind, float p) {
  return LeakagePaths(room, theta_e, theta_i, wind).At(p);
}

LeakageCoefficients SplitLeakageCoefficient(float n50, float volume, float facade_area, float roof_area) {
  // std::fmax also turns a NaN n50 into 0.
  const float c = std::fmax(n50, 0.0f) * volume / std::pow(50.0f, kLeakageExponent);
  // Guards the division by the summed areas. With n50 = 2, V = 300, a facade of 150 and a roof of
  // 50, C = 600 / 50^0.667 = 44.15 splits into about 33.1 and 11.0.
  if (facade_area + roof_area > 0.0f)
    return {c * facade_area / (facade_area + roof_area), c * roof_area / (facade_area + roof_area)};
  return {0.8f * c, 0.2f * c};
}

}  // namespace calc
