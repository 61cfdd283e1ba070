// solar_plane.h: the sun and the irradiance on the plane of a solar system (photovoltaic panels, thermal
// collectors): a simple closed-form sun position (no longitude or time-zone correction), the Perez et
// al. (1990) anisotropic sky split into isotropic, circumsolar and horizon-brightening parts, the
// ground-reflected part, and their combination by the plane's shading mode. Pure functions.
//
// This is deliberately not the EN ISO 52010-1 chain of solar_geometry.h/solar_irradiance.h that the
// envelope uses; the two agree to within a degree or so in the sun's position (solar_plane_test.cpp).
//
// Conventions here (they differ from solar_geometry.h):
//   - month 1..12, day of month, hour 1..24 = the clock hour that ends the hourly interval;
//   - latitude φ [deg, north positive]; plane tilt β [deg, 0 facing up]; plane azimuth γ [deg, 0 south,
//     positive WEST, negative east]; angles returned by the sun functions are in RADIANS;
//   - hour angle ω negative before solar noon; solar azimuth γs positive in the afternoon (west);
//   - irradiance [W/m²]: Dh diffuse horizontal, Bh beam (direct) horizontal.
// Conversions use π = 3.14159265, as the programs sharing this model do.
#pragma once

#include "common/solar/solar_irradiance.h"

namespace common::solar {

// Pi as the plane routines of the solar systems take it.
inline constexpr double kPlanePi = 3.14159265;

// Power of a negative base, where the programs computing solar systems differ.
enum class NegativeBasePower {
  kSignedWhenHalfExponentFractional,  // calculation module: −|b|^e when e/2 has a fractional part
  kZeroForNonIntegerExponent,         // pages and protocols: a base ≤ 0 with a non-integer exponent gives 0
};

// Angular-loss formula of the ground-reflected part (Martin and Ruiz), where the programs differ.
enum class GroundAngularLoss {
  kOneMinusCosTilt,  // calculation module: Y = sin β + (β − sin β)/(1 − cos β), the sky factor at 180° − β
  kOnePlusCosTilt,   // pages and protocols: Y = sin β + (β − sin β)/(1 + cos β)
};

// The variant setting of the solar-system model: each caller states the one it computes with.
struct SolarSystemModel {
  SolarConstant solar_constant = SolarConstant::k1370;
  NegativeBasePower negative_base = NegativeBasePower::kSignedWhenHalfExponentFractional;
  GroundAngularLoss ground_angular_loss = GroundAngularLoss::kOneMinusCosTilt;
};

// The calculation module's hourly production of photovoltaics and collectors.
inline constexpr SolarSystemModel kCalculationSolarSystems{SolarConstant::k1370,
                                                           NegativeBasePower::kSignedWhenHalfExponentFractional,
                                                           GroundAngularLoss::kOneMinusCosTilt};
// The pages' and the solar protocols' hourly production of photovoltaics and collectors.
inline constexpr SolarSystemModel kProtocolSolarSystems{SolarConstant::k1367,
                                                        NegativeBasePower::kZeroForNonIntegerExponent,
                                                        GroundAngularLoss::kOnePlusCosTilt};

[[nodiscard]] float SolarDegToRad(float degrees);
[[nodiscard]] float SolarRadToDeg(float radians);
// Arc cosine [rad]; the argument is clamped to −1..1, exactly 1 gives 0 and −1 gives π.
[[nodiscard]] double SolarArcCos(double x);
// base^exponent: magnitudes below 1e-15 count as 0; exponent 0 gives 1, base 0 gives 0; a negative base
// as the variant says.
[[nodiscard]] double SolarPower(double base, double exponent, NegativeBasePower variant);

// The instant: month, day of month, hour 1..24, latitude [deg].
struct SolarSystemInstant {
  int month = 1;
  int day = 1;
  int hour = 12;
  float latitude = 50;
};

// δ [rad] = 23.45° sin(29.7 m + 0.98 d − 109°).
[[nodiscard]] float SunDeclination(int month, int day);
// Solar time of the middle of the hour [h]: hour + 0.125 sin(32 − 0.98 d − 29.7 m) − 0.165 sin(1.96 d +
// 59.4 m − 38) − 0.5 (arguments in degrees).
[[nodiscard]] float SunSolarTime(int month, int day, int hour);
// ω [rad] = (t − 12) × 15°, negative before noon.
[[nodiscard]] float SunHourAngle(int month, int day, int hour);
// θz [rad] = arccos(cos φ cos δ cos ω + sin φ sin δ).
[[nodiscard]] float SunZenithAngle(const SolarSystemInstant& t);
// True when the altitude π/2 − θz exceeds 0.105 rad (about 6°); beam counts only then.
[[nodiscard]] bool SunAboveHorizon(const SolarSystemInstant& t);
// γs [rad] = ± arccos((cos θz sin φ − sin δ)/(sin θz cos φ)), positive when ω ≥ 0; 0 at the zenith.
[[nodiscard]] float SunAzimuth(const SolarSystemInstant& t);

// Orientation of the plane: tilt β and azimuth γ [deg] (0 south, west positive).
struct SolarPlane {
  float tilt = 0;
  float azimuth = 0;
};

// θ [rad] on the plane by the five-term formula; above 90° it is π/2 (the sun behind counts as grazing).
[[nodiscard]] float PlaneIncidenceAngle(const SolarSystemInstant& t, const SolarPlane& plane);
// cos θ / cos θz, 0 when cos θz = 0, at most 5.
[[nodiscard]] float BeamTiltFactor(const SolarSystemInstant& t, const SolarPlane& plane);
// Bh × BeamTiltFactor with the sun above the 0.105 rad horizon, else 0 [W/m²].
[[nodiscard]] float PlaneBeamIrradiance(const SolarSystemInstant& t, const SolarPlane& plane, float beam_horizontal);
// Kasten and Young (1989): 1/(sin h + 0.50572 (h° + 6.07995)^−1.6364), h = π/2 − θz; 1 when the
// denominator is 0.
[[nodiscard]] float RelativeAirMass(const SolarSystemInstant& t, const SolarSystemModel& model);
// I0 [W/m²] = S (1 + 0.033 cos(360° n/365)), n = day + days before the month (n = 0 outside 1..12).
[[nodiscard]] float ExtraterrestrialIrradiance(int month, int day, const SolarSystemModel& model);
// Sky brightness Δ = AM × Dh / I0.
[[nodiscard]] float SkyBrightness(const SolarSystemInstant& t, float diffuse, const SolarSystemModel& model);
// Sky clearness ε = ((Dh + In)/Dh + κ Z³)/(1 + κ Z³), κ = 5.535e-6, Z = θz [deg], In = Bh/cos θz
// (0 when cos θz = 0); 1 when Dh = 0.
[[nodiscard]] float SkyClearness(const SolarSystemInstant& t, float diffuse, float beam);
// Perez et al. (1990) coefficients of the clearness bin of ε (4-digit table; a value on a bound belongs
// to the upper bin).
[[nodiscard]] PerezCoefficients PerezCoefficientsOfClearness(float clearness);

// The five parts of the irradiance on a plane, unshaded [W/m²].
struct PlaneIrradianceParts {
  float beam = 0;         // Gb
  float isotropic = 0;    // Gdi: (1 + cos β)/2 Dh (1 − F1)
  float circumsolar = 0;  // Gcs: Dh F1 max(0, cos θ)/max(cos 85°, cos θz)
  float horizon = 0;      // Ghb: max(0, Dh F2 sin β)
  float ground = 0;       // Gg: (1 − cos β)/2 ρ (Dh + Bh)
};

// The hour's sky over a plane: horizontal diffuse and beam [W/m²] and the ground's albedo ρ [0..1].
struct SolarSystemSky {
  float diffuse = 0;
  float beam = 0;
  float albedo = 0.2f;
};

[[nodiscard]] PlaneIrradianceParts PlaneIrradiance(const SolarSystemInstant& t, const SolarPlane& plane,
                                                   const SolarSystemSky& sky, const SolarSystemModel& model);
[[nodiscard]] float PlaneIsotropicDiffuse(const SolarSystemInstant& t, const SolarPlane& plane,
                                          const SolarSystemSky& sky, const SolarSystemModel& model);
[[nodiscard]] float PlaneCircumsolarDiffuse(const SolarSystemInstant& t, const SolarPlane& plane,
                                            const SolarSystemSky& sky, const SolarSystemModel& model);
[[nodiscard]] float PlaneHorizonDiffuse(const SolarSystemInstant& t, const SolarPlane& plane,
                                        const SolarSystemSky& sky, const SolarSystemModel& model);
[[nodiscard]] float PlaneGroundReflected(float albedo, float tilt, float diffuse, float beam);

// Shading mode of a plane: 0 none, 1 beam blocked (beam and circumsolar left out), 2 all parts × factor.
inline constexpr int kPlaneUnshaded = 0;
inline constexpr int kPlaneBeamBlocked = 1;
inline constexpr int kPlaneReducedByFactor = 2;

// Total on the plane by shading mode; any other mode gives 0 [W/m²].
[[nodiscard]] float PlaneTotalIrradiance(const PlaneIrradianceParts& parts, int shading_mode, float shading_factor);

}  // namespace common::solar
