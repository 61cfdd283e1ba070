// solar_irradiance.cpp: Erbs split and Perez transposition of EN ISO 52010-1 (see the header).
#include "common/solar/solar_irradiance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/solar/solar_geometry.h"

namespace common::solar {
namespace {

// EN ISO 52010-1, table of the Perez coefficients, bins 1..8.
constexpr std::array<PerezCoefficients, 8> kPerez = {{
    {-0.008, 0.588, -0.062, -0.060, 0.072, -0.022},
    {0.130, 0.683, -0.151, -0.019, 0.066, -0.029},
    {0.330, 0.487, -0.221, 0.055, -0.064, -0.026},
    {0.568, 0.187, -0.295, 0.109, -0.152, -0.014},
    {0.873, -0.392, -0.362, 0.226, -0.462, 0.001},
    {1.132, -1.237, -0.412, 0.288, -0.823, 0.056},
    {1.060, -1.600, -0.359, 0.264, -1.127, 0.131},
    {0.678, -0.327, -0.250, 0.156, -1.377, 0.251},
}};

// F1 (clipped at 0) and F2 of the hour.
struct Brightening {
  // Only f1 is clipped. f2 keeps its sign, so it can lower the sky diffuse of a tilted surface as
  // well as raise it.
  double f1, f2;
};

Brightening PerezBrightening(float extraterrestrial, float air_mass, float altitude, float zenith, float diffuse,
                             float direct_normal) {
  // The bin of the sky's clearness picks one row of coefficients; the brightness delta and the
  // zenith angle then enter linearly. The row changes in steps, so a small change in the input
  // that crosses a bin limit can make the result jump.
  const PerezCoefficients c = PerezCoefficientsOfBin(SkyClearnessBin(altitude, diffuse, direct_normal));
  // Sky brightness: diffuse 100, air mass 2 and extraterrestrial 1400 give 0.143. The test avoids
  // a division by zero and leaves delta at 0.
  const double delta = extraterrestrial > 0 ? static_cast<double>(diffuse) * air_mass / extraterrestrial : 0.0;
  // The zenith coefficients are per radian, though the argument comes in degrees.
  const double z = ToRadians(zenith);
  // Without the limit a negative f1 would make the circumsolar part negative, and DirectOf would
  // then take it away from the beam.
  return {std::max(0.0, c.f11 + c.f12 * delta + c.f13 * z), c.f21 + c.f22 * delta + c.f23 * z};
}

// Ratio max(0, cos θ)/max(cos 85°, cos θ_z) of the circumsolar part.
double CircumsolarRatio(float incidence_angle, float zenith) {
  // A sun behind the surface (angle above 90°) adds no circumsolar light.
  const double a = std::max(0.0, std::cos(ToRadians(incidence_angle)));
  // The floor of cos 85°, about 0.087, keeps the ratio at most about 11.5 when the sun is near the
  // horizon; otherwise the divisor would go to 0. A horizontal surface has ratio 1 as long as the
  // zenith angle is at most 85°.
  const double b = std::max(std::cos(ToRadians(85.0)), std::cos(ToRadians(zenith)));
  return a / b;
}

// What the circumsolar and the sky-diffuse part of one surface in one hour share: the brightening of the
// hour's sky and the surface's circumsolar ratio, worked out once for both parts.
struct CircumsolarParts {
  // The circumsolar part is added to the direct irradiance and subtracted from the diffuse one, so
  // both must come from the same values or the total of the surface changes.
  Brightening f;
  double ratio;
};

CircumsolarParts CircumsolarPartsOf(float extraterrestrial, float air_mass, float altitude, float zenith,
                                    float incidence_angle, float diffuse, float direct_normal) {
  return {PerezBrightening(extraterrestrial, air_mass, altitude, zenith, diffuse, direct_normal),
          CircumsolarRatio(incidence_angle, zenith)};
}

float CircumsolarOf(float diffuse, const CircumsolarParts& parts) {
  return static_cast<float>(diffuse * parts.f.f1 * parts.ratio);
}

// The sine and cosine of the tilt β as the surface's trigonometry has them.
struct TiltTrig {
  // Sine first, then cosine: one DirectAndDiffuseOnSurface fills this by position from a
  // SurfaceTrig.
  double sin_b, cos_b;
};
TiltTrig TiltTrigOf(float tilt) {
  const double b = ToRadians(tilt);
  return {std::sin(b), std::cos(b)};
}

float SkyDiffuseOf(const TiltTrig& tilt, float diffuse, const CircumsolarParts& parts) {
  // Three terms: the even sky seen by the tilted surface, the circumsolar part, and the horizon
  // band. At tilt 0 with the zenith angle up to 85° they add up to (1 − f1) + f1 + 0 = 1, so the
  // horizontal diffuse comes back unchanged. A vertical surface with f1 = 0.2, ratio 0.5, f2 = 0.1
  // and diffuse 100 gets 100 × (0.4 + 0.1 + 0.1) = 60.
  return static_cast<float>(diffuse * ((1 + tilt.cos_b) * (1 - parts.f.f1) / 2 + parts.f.f1 * parts.ratio +
                                       parts.f.f2 * tilt.sin_b));
}

float SkyDiffuseOf(float tilt, float diffuse, const CircumsolarParts& parts) {
  return SkyDiffuseOf(TiltTrigOf(tilt), diffuse, parts);
}

float GroundReflectedOf(double cos_b, float altitude, float diffuse, float direct_normal, float ground_reflectance) {
  // Beam on the horizontal plus diffuse, which rebuilds the global horizontal irradiance that the
  // ground receives.
  const double horizontal = std::sin(ToRadians(altitude)) * direct_normal + diffuse;
  // The share of ground the surface sees is 0 facing up, one half when vertical and 1 facing down.
  // With 500 on the horizontal and reflectance 0.2, a vertical surface gets 500 × 0.2 × 0.5 = 50.
  return static_cast<float>(horizontal * ground_reflectance * (1 - cos_b) / 2);
}

// Beam plus, with the sun up, the circumsolar part.
float DirectOf(float incidence_angle, float direct_normal, float altitude, float circumsolar) {
  double direct = BeamIrradianceOnSurface(incidence_angle, direct_normal);
  // Only the circumsolar part depends on the sun being up; the beam follows direct_normal alone,
  // whatever the altitude.
  if (altitude > 0) direct += circumsolar;
  return static_cast<float>(direct);
}

// Sky diffuse − circumsolar + ground reflected.
float DiffuseAndReflectedOf(const TiltTrig& tilt, float altitude, float diffuse, float direct_normal,
                            float ground_reflectance, const CircumsolarParts& parts) {
  const double sky = SkyDiffuseOf(tilt, diffuse, parts);
  const double circumsolar = CircumsolarOf(diffuse, parts);
  // The sky diffuse still contains the circumsolar part, which DirectOf has already counted as
  // direct. Without the subtraction it would count twice; with it, direct plus this value equals
  // beam, sky diffuse and ground reflection, up to float rounding.
  return static_cast<float>(sky - circumsolar +
                            GroundReflectedOf(tilt.cos_b, altitude, diffuse, direct_normal, ground_reflectance));
}

// Both parts of a surface with the sun up.
SurfaceDirectAndDiffuse DirectAndDiffuseUnderSun(const TiltTrig& tilt, float extraterrestrial, float air_mass,
                                                 float altitude, float zenith, float incidence_angle, float diffuse,
                                                 float direct_normal, float ground_reflectance) {
  // Evaluated once and handed to both results, which spares a second Perez evaluation and keeps
  // the added and subtracted circumsolar parts equal.
  const CircumsolarParts parts =
      CircumsolarPartsOf(extraterrestrial, air_mass, altitude, zenith, incidence_angle, diffuse, direct_normal);
  return {DirectOf(incidence_angle, direct_normal, altitude, CircumsolarOf(diffuse, parts)),
          DiffuseAndReflectedOf(tilt, altitude, diffuse, direct_normal, ground_reflectance, parts)};
}

}  // namespace

// Any value other than k1367 gives 1370.
double SolarConstantValue(SolarConstant variant) { return variant == SolarConstant::k1367 ? 1367.0 : 1370.0; }

float ExtraterrestrialIrradiance(int day_of_year, SolarConstant variant) {
  // The distance to the sun moves the value by ±3.3 % over the year: with 1367 it is about 1412 on
  // day 365 and about 1322 at mid-year.
  return static_cast<float>(SolarConstantValue(variant) * (1 + 0.033 * std::cos(ToRadians(360.0 * day_of_year / 365.0))));
}

HorizontalSplit SplitHorizontalIrradiance(int month, int day, float hour_angle, float latitude,
                                          float global_horizontal, SolarConstant variant) {
  // The same day number serves the declination here and the extraterrestrial irradiance in the
  // call below.
  const int n = DayOfYear(month, day);
  return SplitHorizontalIrradianceAtAltitude(n, SolarAltitude(hour_angle, latitude, SolarDeclination(n)),
                                             global_horizontal, variant);
}

HorizontalSplit SplitHorizontalIrradianceAtAltitude(int day_of_year, float altitude, float global_horizontal,
                                                    SolarConstant variant) {
  const int n = day_of_year;
  const double i0 = ExtraterrestrialIrradiance(n, variant);
  const double sin_a = std::sin(ToRadians(altitude));
  const double gh = global_horizontal;
  // Clearness index: measured global over what would reach a horizontal plane without an
  // atmosphere. With altitude 0 the sine is 0, so the test prevents a division by zero.
  const double kt = altitude > 0 ? gh / (sin_a * i0) : 0.0;
  double gd = gh * ErbsDiffuseFraction(kt);
  double gbn = sin_a > 0 ? (gh - gd) / sin_a : 0.0;
  // For a positive beam this holds when sin α is below 0.25, an altitude under about 14.5°, where
  // dividing by a small sine would inflate the normal beam. With global 100, diffuse 60 and sin α
  // = 0.1, the beam of 400 is limited to 160 and the diffuse rises to 100 − 16 = 84.
  if (4 * (gh - gd) < gbn) {
    gbn = 4 * (gh - gd);
    // Must come after the limit, which needs the first diffuse value. Recomputing the diffuse from
    // the limited beam keeps sin α × beam + diffuse equal to the global irradiance.
    gd = gh - sin_a * gbn;
  }
  return {static_cast<float>(gd), static_cast<float>(gbn)};
}

float BeamIrradianceOnSurface(float incidence_angle, float direct_normal) {
  return static_cast<float>(std::max(0.0, std::cos(ToRadians(incidence_angle)) * direct_normal));
}

PerezCoefficients PerezCoefficientsOfBin(int bin) {
  // Clamping comes before the step to a zero-based index, so a bin of 0 or less reads the first
  // row and one above 8 the last, never outside the table.
  return kPerez[static_cast<std::size_t>(std::clamp(bin, 1, 8) - 1)];
}

float DiffuseIrradianceOnSurface(float tilt, float extraterrestrial, float air_mass, float altitude, float zenith,
                                 float incidence_angle, float diffuse, float direct_normal) {
  // The result still includes the circumsolar part, and there is no test for a sun that is down,
  // unlike in DiffuseAndReflectedIrradianceOnSurface.
  return SkyDiffuseOf(tilt, diffuse,
                      CircumsolarPartsOf(extraterrestrial, air_mass, altitude, zenith, incidence_angle, diffuse,
                                         direct_normal));
}

float CircumsolarIrradiance(float extraterrestrial, float air_mass, float altitude, float zenith,
                            float incidence_angle, float diffuse, float direct_normal) {
  return CircumsolarOf(diffuse, CircumsolarPartsOf(extraterrestrial, air_mass, altitude, zenith, incidence_angle,
                                                   diffuse, direct_normal));
}

float GroundReflectedIrradiance(float tilt, float altitude, float diffuse, float direct_normal,
                                float ground_reflectance) {
  return GroundReflectedOf(std::cos(ToRadians(tilt)), altitude, diffuse, direct_normal, ground_reflectance);
}

float DirectIrradianceOnSurface(float extraterrestrial, float air_mass, float altitude, float zenith,
                                float incidence_angle, float diffuse, float direct_normal) {
  // With the sun down the Perez evaluation is skipped and only the beam term is left.
  const float circumsolar = altitude > 0 ? CircumsolarIrradiance(extraterrestrial, air_mass, altitude, zenith,
                                                                 incidence_angle, diffuse, direct_normal)
                                         : 0.0f;
  return DirectOf(incidence_angle, direct_normal, altitude, circumsolar);
}

float DiffuseAndReflectedIrradianceOnSurface(float tilt, float extraterrestrial, float air_mass, float altitude,
                                             float zenith, float incidence_angle, float diffuse,
                                             float direct_normal, float ground_reflectance) {
  // With the sun down the result is 0 even if the given diffuse irradiance is not.
  if (altitude <= 0) return 0.0f;
  return DiffuseAndReflectedOf(TiltTrigOf(tilt), altitude, diffuse, direct_normal, ground_reflectance,
                               CircumsolarPartsOf(extraterrestrial, air_mass, altitude, zenith, incidence_angle,
                                                  diffuse, direct_normal));
}

SurfaceDirectAndDiffuse DirectAndDiffuseOnSurface(float tilt, float extraterrestrial, float air_mass, float altitude,
                                                  float zenith, float incidence_angle, float diffuse,
                                                  float direct_normal, float ground_reflectance) {
  // The sun-down case matches the two separate functions: the beam without circumsolar, and 0 for
  // the rest.
  if (altitude <= 0) return {DirectOf(incidence_angle, direct_normal, altitude, 0.0f), 0.0f};
  return DirectAndDiffuseUnderSun(TiltTrigOf(tilt), extraterrestrial, air_mass, altitude, zenith, incidence_angle,
                                  diffuse, direct_normal, ground_reflectance);
}

SurfaceDirectAndDiffuse DirectAndDiffuseOnSurface(const SurfaceTrig& surface, float extraterrestrial, float air_mass,
                                                  float altitude, float zenith, float incidence_angle, float diffuse,
                                                  float direct_normal, float ground_reflectance) {
  if (altitude <= 0) return {DirectOf(incidence_angle, direct_normal, altitude, 0.0f), 0.0f};
  // Only the tilt's sine and cosine are needed. The azimuth acts through incidence_angle alone, so
  // that angle must belong to this same surface.
  return DirectAndDiffuseUnderSun({surface.sin_b, surface.cos_b}, extraterrestrial, air_mass, altitude, zenith,
                                  incidence_angle, diffuse, direct_normal, ground_reflectance);
}

}  // namespace common::solar
