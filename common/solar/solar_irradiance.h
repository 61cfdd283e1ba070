// solar_irradiance.h: irradiance on a tilted surface from the irradiance of the horizontal, by EN ISO
// 52010-1: the Erbs split of global horizontal irradiance into diffuse and direct normal parts, the
// Perez anisotropic sky (circumsolar and horizon-brightening coefficients in eight sky-clearness bins)
// and the ground-reflected part. Results come in the two parts the standard uses: direct (beam +
// circumsolar) and diffuse (sky diffuse without circumsolar + ground reflected). Pure functions.
//
// Units: irradiance [W/m²], angles [deg] (conventions of solar_geometry.h), air mass m [-], ground
// reflectance ρ_g [0..1]. Symbols: G_h global horizontal, G_d diffuse horizontal, G_bn direct normal,
// β tilt, θ incidence angle, θ_z zenith, α altitude, I_ext extraterrestrial normal irradiance.
#pragma once

#include <array>
#include <cmath>

#include "common/solar/solar_geometry.h"

namespace common::solar {

// Solar constant variant. The calculation module uses 1370 W/m², except for the Erbs split in the
// test-climate mode (a climate of the ASHRAE 140 class I test), and other programs use 1367 W/m²; each
// caller says which.
enum class SolarConstant {
  k1370,  // the calculation's normal value
  k1367,  // test-climate mode of the calculation; photovoltaic and collector production
};

[[nodiscard]] double SolarConstantValue(SolarConstant variant);

// Extraterrestrial normal irradiance of day n: S (1 + 0.033 cos(360 n/365)) [W/m²].
[[nodiscard]] float ExtraterrestrialIrradiance(int day_of_year, SolarConstant variant);

// Diffuse horizontal and direct normal irradiance [W/m²].
struct HorizontalSplit {
  float diffuse = 0;        // G_d
  float direct_normal = 0;  // G_bn
};

// Erbs split of G_h for the day (month 1..12, day of month), hour angle ω [deg] and latitude φ [deg],
// with the solar constant of `variant`; with the sun down all of G_h is diffuse. At low sun G_bn is
// limited to 4 (G_h − G_d) and G_d raised so that G_d + sin α G_bn = G_h.
[[nodiscard]] HorizontalSplit SplitHorizontalIrradiance(int month, int day, float hour_angle, float latitude,
                                                        float global_horizontal, SolarConstant variant);
// The same for day n of the year with the sun at altitude α [deg] as SolarAltitude gives it for that day.
[[nodiscard]] HorizontalSplit SplitHorizontalIrradianceAtAltitude(int day_of_year, float altitude,
                                                                  float global_horizontal, SolarConstant variant);

// Beam irradiance on the surface: cos θ G_bn, 0 with the sun behind it.
[[nodiscard]] float BeamIrradianceOnSurface(float incidence_angle, float direct_normal);

// Erbs diffuse fraction G_d/G_h of the clearness index k_T: 1 − 0.09 k_T up to 0.22, a fourth-degree
// polynomial up to 0.8, 0.165 above. Inline (as SkyClearnessBin) so that callers outside this library
// need no link to it.
[[nodiscard]] constexpr double ErbsDiffuseFraction(double kt) {
  if (kt <= 0.22) return 1 - 0.09 * kt;
  if (kt <= 0.8) return 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * kt * kt * kt + 12.336 * kt * kt * kt * kt;
  return 0.165;
}

// Sky-clearness bin 1..8 of the Perez model: ε = ((G_d + G_bn)/G_d + 1.014 a³)/(1 + 1.014 a³) with a the
// solar altitude in radians, bins bounded by 1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2 (a value on a limit
// belongs to the upper bin); G_d ≤ 0 gives ε = 999, bin 8.
[[nodiscard]] inline int SkyClearnessBin(float altitude, float diffuse, float direct_normal) {
  constexpr std::array<double, 7> kClearnessLimits = {1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2};
  double epsilon = 999;
  if (diffuse > 0) {
    const double a = altitude * 3.1415926535897932385 / 180;
    const double k = 1.014 * a * a * a;
    epsilon = ((static_cast<double>(diffuse) + direct_normal) / diffuse + k) / (1 + k);
  }
  int bin = 1;
  for (double limit : kClearnessLimits) {
    if (epsilon < limit) return bin;
    ++bin;
  }
  return bin;
}

// Perez brightness coefficients f11, f12, f13, f21, f22, f23 of a bin, as EN ISO 52010-1 tabulates
// them; bins outside 1..8 are clamped.
struct PerezCoefficients {
  double f11, f12, f13, f21, f22, f23;
};
[[nodiscard]] PerezCoefficients PerezCoefficientsOfBin(int bin);

// Sky diffuse irradiance on the surface including its circumsolar part [W/m²]; F1 clipped at 0, F2 not.
[[nodiscard]] float DiffuseIrradianceOnSurface(float tilt, float extraterrestrial, float air_mass, float altitude,
                                               float zenith, float incidence_angle, float diffuse,
                                               float direct_normal);

// Circumsolar part G_d F1 max(0, cos θ)/max(cos 85°, cos θ_z) [W/m²].
[[nodiscard]] float CircumsolarIrradiance(float extraterrestrial, float air_mass, float altitude, float zenith,
                                          float incidence_angle, float diffuse, float direct_normal);

// Ground-reflected irradiance (sin α G_bn + G_d) ρ_g (1 − cos β)/2 [W/m²].
[[nodiscard]] float GroundReflectedIrradiance(float tilt, float altitude, float diffuse, float direct_normal,
                                              float ground_reflectance);

// Direct part on the surface: beam plus circumsolar (the latter only with the sun up) [W/m²].
[[nodiscard]] float DirectIrradianceOnSurface(float extraterrestrial, float air_mass, float altitude, float zenith,
                                              float incidence_angle, float diffuse, float direct_normal);

// Diffuse part on the surface: sky diffuse − circumsolar + ground reflected; 0 with the sun down [W/m²].
[[nodiscard]] float DiffuseAndReflectedIrradianceOnSurface(float tilt, float extraterrestrial, float air_mass,
                                                           float altitude, float zenith, float incidence_angle,
                                                           float diffuse, float direct_normal,
                                                           float ground_reflectance);

// Both parts of one surface at once, as the two functions above give them, with what they share (the
// brightening of the sky and the circumsolar ratio) worked out once.
struct SurfaceDirectAndDiffuse {
  float direct = 0;   // DirectIrradianceOnSurface
  float diffuse = 0;  // DiffuseAndReflectedIrradianceOnSurface
};
[[nodiscard]] SurfaceDirectAndDiffuse DirectAndDiffuseOnSurface(float tilt, float extraterrestrial, float air_mass,
                                                                float altitude, float zenith, float incidence_angle,
                                                                float diffuse, float direct_normal,
                                                                float ground_reflectance);
// The same with the sine and cosine of the tilt (SurfaceTrig) already worked out for the surface.
[[nodiscard]] SurfaceDirectAndDiffuse DirectAndDiffuseOnSurface(const SurfaceTrig& surface, float extraterrestrial,
                                                                float air_mass, float altitude, float zenith,
                                                                float incidence_angle, float diffuse,
                                                                float direct_normal, float ground_reflectance);

}  // namespace common::solar
