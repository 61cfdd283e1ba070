// shading_hourly.cpp: hourly shadow of overhangs, fins and obstacles (see the header).
#include "calc/envelope/shading_hourly.h"

#include <algorithm>
#include <cmath>

#include "common/solar/solar_geometry.h"
#include "common/solar/surface_azimuth.h"

namespace calc {
namespace {

using common::solar::ToRadians;

// Smallest |cos| or |cos| of the tangent's denominator, keeping the shadow of a grazing sun finite.
constexpr double kMinCosine = 1e-6;

// Works out how far the shadow of an overhang, a fin or a distant obstacle reaches on a surface
// for one sun position. Overhangs and fins project their depth through a tangent and subtract
// their distance from the opening; obstacles are first matched to the sun by 22.5° azimuth
// sectors. Results are cut at zero.
double WrapDegrees(double a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

// At 90° the cosine is raised to 1e-6 and the result is about a million; copysign keeps the side
// of the pole.
double SafeTan(double degrees) {
  const double r = ToRadians(degrees);
  double c = std::cos(r);
  if (std::abs(c) < kMinCosine) c = std::copysign(kMinCosine, c);
  return std::sin(r) / c;
}

float NonNegative(double x) { return static_cast<float>(std::max(0.0, x)); }

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

float OverhangShadowHeight(const SunAngles& sun, float surface_azimuth, float overhang_distance,
                           float overhang_depth) {
  if (!(overhang_depth > 0)) return 0.0f;
  double c = std::cos(ToRadians(static_cast<double>(sun.azimuth) - surface_azimuth));
  // The sign may be dropped here because the absolute value is taken below.
  if (std::abs(c) < kMinCosine) c = kMinCosine;
  return NonNegative(std::abs(SafeTan(sun.altitude) * overhang_depth / c) - overhang_distance);
}

float FinShadowWidth(const SunAngles& sun, int side, float surface_azimuth, float fin_distance, float fin_depth) {
  if (!(fin_depth > 0)) return 0.0f;
  // Wrapping comes before the side tests, which rely on the sign: sun -170 and surface 170 differ
  // by -340, which is really 20.
  const double delta = WrapDegrees(static_cast<double>(sun.azimuth) - surface_azimuth);
  if (side == 1 && delta > 0) return 0.0f;
  if (side == 2 && delta < 0) return 0.0f;
  return NonNegative(std::abs(SafeTan(delta) * fin_depth) - fin_distance);
}

SectorLimits ObstacleSectorAzimuths(std::string_view orientation, int sector) {
  float normal = 0;
  if (sector < 0 || sector > 7 || !common::solar::CompassCodeAzimuth(Trimmed(orientation), normal)) return {};
  // Sectors run downwards from the +90° side: for normal 0, sector 0 is 67.5..90 and sector 7 is
  // -90..-67.5.
  double low = normal + 67.5 - 22.5 * sector;
  double high = low + 22.5;
  // Both ends move together so the sector keeps its width: 247.5..270 becomes -112.5..-90.
  if (low >= 180) {
    low -= 360;
    high -= 360;
  } else if (low < -180) {
    low += 360;
    high += 360;
  }
  return {static_cast<float>(low), static_cast<float>(high)};
}

float ObstacleShadowHeight(const SunAngles& sun, std::string_view orientation, const std::array<bool, 8>& sectors,
                           float obstacle_distance, float obstacle_height) {
  float result = 0;
  // Distance 0 is allowed and shades to the full obstacle height; NaN in either value gives 0.
  if (!(obstacle_height > 0) || !(obstacle_distance >= 0)) return result;
  for (int j = 0; j < 8; ++j) {
    if (!sectors[static_cast<std::size_t>(j)]) continue;
    const SectorLimits s = ObstacleSectorAzimuths(orientation, j);
    // Real limits stay within a few hundred degrees, so values this low can only mean that no
    // sector was found.
    if (s.first < -1000 || s.second < -1000) continue;
    const float lower = std::min(s.first, s.second), upper = std::max(s.first, s.second);
    if (lower < sun.azimuth && sun.azimuth < upper) {
      // An obstacle 10 high at distance 10 under a sun at 30° shades up to 10 - 5.77 = 4.23.
      result = std::max(result, NonNegative(obstacle_height - SafeTan(sun.altitude) * obstacle_distance));
    }
  }
  return result;
}

}  // namespace calc
