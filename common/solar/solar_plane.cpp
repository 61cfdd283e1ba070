// solar_plane.cpp: sun position and Perez irradiance on the plane of a solar system (see the header).
#include "common/solar/solar_plane.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/solar/solar_geometry.h"

namespace common::solar {
namespace {

// Multiplies the zenith angle cubed in degrees; for an angle in radians the same term would need
// about 1.041.
constexpr double kClearnessKappa = 5.535e-6;
// About 6°; at or below this altitude the sun counts as down for the beam.
constexpr double kMinSunAltitude = 0.105;  // [rad]
constexpr double kMaxBeamTiltFactor = 5.0;

// Perez et al. (1990), bins of ε bounded by 1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2.
constexpr std::array<PerezCoefficients, 8> kPerez1990 = {{
    {-0.0083, 0.5877, -0.0621, -0.0596, 0.0721, -0.022},
    {0.1299, 0.6826, -0.1514, -0.0189, 0.066, -0.0289},
    {0.3297, 0.4869, -0.2211, 0.0554, -0.064, -0.0261},
    {0.5682, 0.1875, -0.2951, 0.1089, -0.1519, -0.014},
    {0.873, -0.392, -0.3616, 0.2256, -0.462, 0.0012},
    {1.1326, -1.2367, -0.4118, 0.2878, -0.823, 0.0559},
    {1.0602, -1.5999, -0.3589, 0.2642, -1.1272, 0.1311},
    {0.6777, -0.3273, -0.2504, 0.1561, -1.3765, 0.2506},
}};
// Held as float, like the clearness compared with them, so a value equal to a limit compares as
// equal and goes to the upper bin.
constexpr std::array<float, 7> kClearnessBounds = {1.065f, 1.23f, 1.5f, 1.95f, 2.8f, 4.5f, 6.2f};

// The angle passes through float before the double-precision trigonometry, so computing it in
// double would shift results in the last digits.
double Deg(double degrees) { return SolarDegToRad(static_cast<float>(degrees)); }

// F1 (clipped at 0) and F2 of the hour.
struct PlaneBrightening {
  // f2 keeps its sign and is negative for many skies.
  double f1 = 0, f2 = 0;
};

// The table is fitted to the zenith angle in radians, so z stays unconverted here, while
// SkyClearness uses degrees. Each of the three sky parts calls this again for the same hour, so
// they share the same F1 and F2.
PlaneBrightening PerezBrightening(const SolarSystemInstant& t, const SolarSystemSky& sky, const SolarSystemModel& model) {
  const PerezCoefficients c = PerezCoefficientsOfClearness(SkyClearness(t, sky.diffuse, sky.beam));
  const double delta = SkyBrightness(t, sky.diffuse, model);
  const double z = SunZenithAngle(t);
  return {std::max(0.0, c.f11 + c.f12 * delta + c.f13 * z), c.f21 + c.f22 * delta + c.f23 * z};
}

double CosZenith(const SolarSystemInstant& t) { return std::cos(static_cast<double>(SunZenithAngle(t))); }

}  // namespace

float SolarDegToRad(float degrees) { return static_cast<float>(degrees * kPlanePi / 180.0); }
float SolarRadToDeg(float radians) { return static_cast<float>(radians * 180.0 / kPlanePi); }

// Arccosine by arctangent: x = 0.5 gives −30° + 90° = 60°. The two limits absorb cosines that
// rounding pushes past ±1 and keep the root from becoming a zero divisor.
double SolarArcCos(double x) {
  if (x >= 1) return 0.0;
  if (x <= -1) return kPlanePi;
  return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

// The exponent is tested before the base, so 0 to the power 0 is 1, while 0 to a negative power is
// 0 instead of infinity. The magnitude comes from the logarithm of |base|, and the variant then
// settles the sign for a negative base.
double SolarPower(double base, double exponent, NegativeBasePower variant) {
  if (std::fabs(base) < 1e-15) base = 0;
  if (std::fabs(exponent) < 1e-15) exponent = 0;
  if (exponent == 0) return 1;
  if (base == 0) return 0;
  const bool integer_exponent = exponent == std::trunc(exponent);
  if (base < 0 && variant == NegativeBasePower::kZeroForNonIntegerExponent && !integer_exponent) return 0;
  const double magnitude = std::exp(exponent * std::log(std::fabs(base)));
  if (base >= 0) return magnitude;
  if (variant == NegativeBasePower::kSignedWhenHalfExponentFractional) {
    // Exponent 3 halves to 1.5 and gives a minus, 4 halves to 2 and gives a plus; a non-integer
    // such as −1.6364 also gives a minus.
    const double half = exponent / 2;
    return half != std::trunc(half) ? -magnitude : magnitude;
  }
  return std::fmod(exponent, 2.0) != 0 ? -magnitude : magnitude;  // integer exponent: sign by parity
}

// Result in radians. For 21 June the inner angle is 178.2 + 20.58 − 109 = 89.78°, so the
// declination is practically its maximum of 23.45°.
float SunDeclination(int month, int day) {
  return static_cast<float>(Deg(23.45) * std::sin(Deg(29.7 * month + 0.98 * day - 109)));
}

float SunSolarTime(int month, int day, int hour) {
  // The −0.5 moves to the middle of an hour numbered by its end: hour 12 stands for 11.5 before
  // the two seasonal corrections.
  return static_cast<float>(hour + 0.125 * std::sin(Deg(32 - 0.98 * day - 29.7 * month)) -
                            0.165 * std::sin(Deg(1.96 * day + 59.4 * month - 38)) - 0.5);
}

// Zero at solar noon and positive in the afternoon, 15° per hour; solar time 14.5 gives 37.5°,
// returned in radians.
float SunHourAngle(int month, int day, int hour) {
  return SolarDegToRad(static_cast<float>((SunSolarTime(month, day, hour) - 12.0) * 15.0));
}

float SunZenithAngle(const SolarSystemInstant& t) {
  const double phi = SolarDegToRad(t.latitude);
  const double delta = SunDeclination(t.month, t.day);
  const double omega = SunHourAngle(t.month, t.day, t.hour);
  return static_cast<float>(
      SolarArcCos(std::cos(phi) * std::cos(delta) * std::cos(omega) + std::sin(phi) * std::sin(delta)));
}

// Only the beam part is gated by this; the diffuse and ground parts are worked out at any sun
// height.
bool SunAboveHorizon(const SolarSystemInstant& t) { return kPlanePi / 2 - SunZenithAngle(t) > kMinSunAltitude; }

float SunAzimuth(const SolarSystemInstant& t) {
  const double phi = SolarDegToRad(t.latitude);
  const double delta = SunDeclination(t.month, t.day);
  const double zenith = SunZenithAngle(t);
  const double denominator = std::sin(zenith) * std::cos(phi);
  // With the sun exactly overhead the azimuth is undefined, and 0 avoids the division.
  if (denominator == 0) return 0.0f;
  const double gamma = SolarArcCos((std::cos(zenith) * std::sin(phi) - std::sin(delta)) / denominator);
  // The arccosine cannot tell morning from afternoon, so the hour angle supplies the sign: south
  // is 0, afternoon positive.
  return static_cast<float>(SunHourAngle(t.month, t.day, t.hour) >= 0 ? gamma : -gamma);
}

// The last cosine term grows with sin g · sin w, so a positive plane azimuth faces the afternoon
// sun (west), opposite to the east +90 used with SurfaceIncidenceAngle.
float PlaneIncidenceAngle(const SolarSystemInstant& t, const SolarPlane& plane) {
  const double phi = SolarDegToRad(t.latitude);
  const double d = SunDeclination(t.month, t.day);
  const double w = SunHourAngle(t.month, t.day, t.hour);
  const double b = SolarDegToRad(plane.tilt);
  const double g = SolarDegToRad(plane.azimuth);
  const double cos_theta = std::sin(d) * std::sin(phi) * std::cos(b) -
                           std::sin(d) * std::cos(phi) * std::sin(b) * std::cos(g) +
                           std::cos(d) * std::cos(phi) * std::cos(b) * std::cos(w) +
                           std::cos(d) * std::sin(phi) * std::sin(b) * std::cos(g) * std::cos(w) +
                           std::cos(d) * std::sin(b) * std::sin(g) * std::sin(w);
  const double theta = SolarArcCos(cos_theta);
  // A sun behind the plane is held at 90°, so that its cosine is practically zero and not a
  // negative beam.
  return static_cast<float>(theta > kPlanePi / 2 ? 1.5707964 : theta);
}

// Ratio of beam on the plane to beam on the horizontal. At zenith 84° a plane facing the sun would
// get 1/0.1045 = 9.6, which is cut to 5. Below the horizon the divisor is negative, so
// PlaneBeamIrradiance tests the sun first.
float BeamTiltFactor(const SolarSystemInstant& t, const SolarPlane& plane) {
  const double cos_zenith = CosZenith(t);
  if (cos_zenith == 0) return 0.0f;
  const double ratio = std::cos(static_cast<double>(PlaneIncidenceAngle(t, plane))) / cos_zenith;
  return static_cast<float>(std::min(ratio, kMaxBeamTiltFactor));
}

float PlaneBeamIrradiance(const SolarSystemInstant& t, const SolarPlane& plane, float beam_horizontal) {
  if (!SunAboveHorizon(t)) return 0.0f;
  return beam_horizontal * BeamTiltFactor(t, plane);
}

// Kasten–Young formula, about 1 overhead and 38 on the horizon. The base of the power turns
// negative once the sun is more than 6.08° below the horizon, and model.negative_base then decides
// the result.
float RelativeAirMass(const SolarSystemInstant& t, const SolarSystemModel& model) {
  const double h = kPlanePi / 2 - SunZenithAngle(t);
  const double h_deg = SolarRadToDeg(static_cast<float>(h));
  const double denominator = std::sin(h) + 0.50572 * SolarPower(h_deg + 6.07995, -1.6364, model.negative_base);
  return denominator == 0 ? 1.0f : static_cast<float>(1 / denominator);
}

float ExtraterrestrialIrradiance(int month, int day, const SolarSystemModel& model) {
  // A month outside 1..12 gives n = 0, hence the factor 1.033, and no table access out of range.
  const int n = (month >= 1 && month <= 12) ? day + kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] : 0;
  return static_cast<float>(SolarConstantValue(model.solar_constant) *
                            (1 + 0.033 * std::cos(Deg(n * 360.0 / 365.0))));
}

float SkyBrightness(const SolarSystemInstant& t, float diffuse, const SolarSystemModel& model) {
  return static_cast<float>(RelativeAirMass(t, model) * static_cast<double>(diffuse) /
                            ExtraterrestrialIrradiance(t.month, t.day, model));
}

// The beam here is on the horizontal, so it is divided by cos θ_z first. Zenith 60° with diffuse
// 100 and beam 100 gives normal 200, kz3 = 1.196 and ε = 4.196/2.196 = 1.91, the fourth bin. Zero
// diffuse gives the lowest bin, which has no effect on the sky parts because each is multiplied by
// the diffuse irradiance.
float SkyClearness(const SolarSystemInstant& t, float diffuse, float beam) {
  if (diffuse == 0) return 1.0f;
  const double cos_zenith = CosZenith(t);
  const double normal = cos_zenith == 0 ? 0.0 : beam / cos_zenith;
  const double z = SolarRadToDeg(SunZenithAngle(t));
  const double kz3 = kClearnessKappa * z * z * z;
  return static_cast<float>(((diffuse + normal) / diffuse + kz3) / (1 + kz3));
}

PerezCoefficients PerezCoefficientsOfClearness(float clearness) {
  // Seven limits for eight rows: the index stops at 7 at most, so the table access stays in range.
  std::size_t bin = 0;
  while (bin < kClearnessBounds.size() && clearness >= kClearnessBounds[bin]) ++bin;
  return kPerez1990[bin];
}

float PlaneIsotropicDiffuse(const SolarSystemInstant& t, const SolarPlane& plane, const SolarSystemSky& sky,
                            const SolarSystemModel& model) {
  // The F1 share is taken out here and returned by PlaneCircumsolarDiffuse; on a horizontal plane
  // with zenith below 85° the two add up to the whole diffuse irradiance.
  const double f1 = PerezBrightening(t, sky, model).f1;
  return static_cast<float>((1 + std::cos(static_cast<double>(SolarDegToRad(plane.tilt)))) / 2 * sky.diffuse *
                            (1 - f1));
}

float PlaneCircumsolarDiffuse(const SolarSystemInstant& t, const SolarPlane& plane, const SolarSystemSky& sky,
                              const SolarSystemModel& model) {
  const double f1 = PerezBrightening(t, sky, model).f1;
  // The float nearest 90° lies just above it and has a cosine of about −4e-8, so the floor makes
  // the part exactly 0 for a sun behind the plane.
  const double a = std::max(0.0, std::cos(static_cast<double>(PlaneIncidenceAngle(t, plane))));
  // The floor of cos 85° keeps the divisor positive at grazing sun and at night.
  const double b = std::max(std::cos(Deg(85)), CosZenith(t));
  return static_cast<float>(sky.diffuse * f1 * a / b);
}

float PlaneHorizonDiffuse(const SolarSystemInstant& t, const SolarPlane& plane, const SolarSystemSky& sky,
                          const SolarSystemModel& model) {
  const double f2 = PerezBrightening(t, sky, model).f2;
  // A negative F2 would subtract from the sky, so the part is cut at 0; it also vanishes on a
  // horizontal plane.
  return static_cast<float>(std::max(0.0, sky.diffuse * f2 * std::sin(static_cast<double>(SolarDegToRad(plane.tilt)))));
}

float PlaneGroundReflected(float albedo, float tilt, float diffuse, float beam) {
  // Diffuse and horizontal beam add directly to the global irradiance, without sin α: tilt 90°,
  // albedo 0.2 and 100 + 400 W/m² give 50.
  return static_cast<float>((1 - std::cos(static_cast<double>(SolarDegToRad(tilt)))) / 2 * albedo *
                            (static_cast<double>(diffuse) + beam));
}

PlaneIrradianceParts PlaneIrradiance(const SolarSystemInstant& t, const SolarPlane& plane, const SolarSystemSky& sky,
                                     const SolarSystemModel& model) {
  // The values are matched by position and are all floats, so a swapped pair would still compile.
  return {PlaneBeamIrradiance(t, plane, sky.beam), PlaneIsotropicDiffuse(t, plane, sky, model),
          PlaneCircumsolarDiffuse(t, plane, sky, model), PlaneHorizonDiffuse(t, plane, sky, model),
          PlaneGroundReflected(sky.albedo, plane.tilt, sky.diffuse, sky.beam)};
}

float PlaneTotalIrradiance(const PlaneIrradianceParts& p, int shading_mode, float shading_factor) {
  const float all = p.beam + p.isotropic + p.circumsolar + p.horizon + p.ground;
  switch (shading_mode) {
    case kPlaneUnshaded: return all;
    // The circumsolar part comes from the sun's direction and is dropped together with the beam.
    case kPlaneBeamBlocked: return p.ground + p.isotropic + p.horizon;
    // The factor is the share that remains, applied to the ground part too: 0.3 keeps 30 % of the
    // total.
    case kPlaneReducedByFactor: return all * shading_factor;
    default: return 0.0f;
  }
}

}  // namespace common::solar
