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

namespace common::solar {

// Solar constant variant. The calculation module uses 1370 W/m², except in the test-climate mode (a
// climate of the ASHRAE 140 class I test), and other programs use 1367 W/m²; each caller says which.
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

// Beam irradiance on the surface: cos θ G_bn, 0 with the sun behind it.
[[nodiscard]] float BeamIrradianceOnSurface(float incidence_angle, float direct_normal);

// Sky-clearness bin 1..8 of the Perez model; G_d ≤ 0 gives ε = 999, bin 8.
[[nodiscard]] int SkyClearnessBin(float altitude, float diffuse, float direct_normal);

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

}  // namespace common::solar
