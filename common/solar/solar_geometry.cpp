// solar_geometry.cpp: EN ISO 52010-1 sun position and incidence angle (see the header for conventions).
#include "common/solar/solar_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace common::solar {
namespace {

// Inverse cosine and sine through atan2, with the argument kept inside −1..1 where rounding pushes it
// just outside (sun on the surface normal, sun at the zenith).
double ArcCos(double x) {
  x = std::clamp(x, -1.0, 1.0);
  // The factored (1 + x)(1 − x) keeps more digits near ±1 than 1 − x² would, and after the clamp
  // the root never sees a negative number, which would give NaN.
  return std::atan2(std::sqrt((1 + x) * (1 - x)), x);
}

double ArcSin(double x) {
  x = std::clamp(x, -1.0, 1.0);
  return std::atan2(x, std::sqrt(1 - x * x));
}


}  // namespace

int DayOfYear(int month, int day) {
  // The month is range-checked before it becomes an index. 1 March gives 59 + 1 = 60.
  const int before = (month >= 1 && month <= 12) ? kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] : 0;
  return std::clamp(day + before, 1, 366);
}

float SolarDeclination(int day_of_year) {
  const double r = ToRadians(360.0 * day_of_year / 365.0);
  // The coefficients are in degrees, so the sum is already the declination and takes no ToDegrees.
  const double d = 0.33281 - 22.984 * std::cos(r) - 0.3499 * std::cos(2 * r) - 0.1398 * std::cos(3 * r) +
                   3.7872 * std::sin(r) + 0.03205 * std::sin(2 * r) + 0.07187 * std::sin(3 * r);
  return static_cast<float>(d);
}

float EquationOfTime(int day_of_year) {
  const double n = day_of_year;
  double t;
  // Each bound is the first day of the next form: day 20 gives 2.6 + 8.8 = 11.4 min, day 21
  // already uses the cosine. The cosine arguments are radians as written and must not go through
  // ToRadians.
  if (n < 21) {
    t = 2.6 + 0.44 * n;
  } else if (n < 136) {
    t = 5.2 + 9 * std::cos((n - 43) * 0.0357);
  } else if (n < 241) {
    t = 1.4 - 5 * std::cos((n - 135) * 0.0449);
  } else if (n < 336) {
    t = -6.3 - 10 * std::cos((n - 306) * 0.036);
  } else {
    t = 0.45 * (n - 359);
  }
  return static_cast<float>(t);
}

float TimeShift(float longitude, float time_zone) {
  return static_cast<float>(static_cast<double>(time_zone) - static_cast<double>(longitude) / 15.0);
}

float SolarTime(int day_of_year, int hour, float time_shift) {
  return static_cast<float>(hour - static_cast<double>(EquationOfTime(day_of_year)) / 60.0 - time_shift);
}

float HourAngle(float solar_time) {
  // Taking 12.5 instead of 12 moves from the end of the hour to its middle. Praha on day 15, hour
  // 11: the equation of time is 9.2 min and the shift 0.0387 h, so solar time is 10.808 and ω = 15
  // × 1.692 = 25.38°.
  double w = 15.0 * (12.5 - static_cast<double>(solar_time));
  // One turn is enough for solar times from −23.5 to 48.5. Exactly ±180 is left as it is.
  if (w > 180) w -= 360;
  if (w < -180) w += 360;
  return static_cast<float>(w);
}

float SolarAltitude(float hour_angle, float latitude, float declination) {
  const double d = ToRadians(declination), f = ToRadians(latitude), w = ToRadians(hour_angle);
  const double a = ToDegrees(ArcSin(std::sin(d) * std::sin(f) + std::cos(d) * std::cos(f) * std::cos(w)));
  // The exact 0 lets callers test for a sun that is up with altitude > 0, and keeps negative
  // altitudes out of the air-mass power.
  return a < 0.0001 ? 0.0f : static_cast<float>(a);
}

float SolarZenith(float altitude) { return 90.0f - altitude; }

float SolarAzimuth(float altitude, float hour_angle, float latitude, float declination) {
  const double z = ToRadians(90.0 - altitude), f = ToRadians(latitude), d = ToRadians(declination);
  const double denominator = std::sin(z) * std::cos(f);
  // A tolerance is needed because the cosine of 90° comes out as a tiny nonzero number in floating
  // point, so a test for equality with 0 would miss the pole.
  if (std::abs(denominator) < 1e-12) return 0.0f;
  const double g = ToDegrees(ArcCos((std::cos(z) * std::sin(f) - std::sin(d)) / denominator));
  // The arc cosine gives only the size, 0..180; the side comes from the hour angle, positive
  // (east) before noon.
  return static_cast<float>(hour_angle >= 0 ? g : -g);
}

SunAngleTrig SunAngleTrigOf(float hour_angle, float latitude, float declination) {
  const double d = ToRadians(declination), f = ToRadians(latitude), w = ToRadians(hour_angle);
  // Filled by position, so the order must follow the fields of SunAngleTrig; a swapped pair would
  // still compile.
  return {std::sin(d), std::cos(d), std::sin(f), std::cos(f), std::sin(w), std::cos(w)};
}

float SurfaceIncidenceAngle(const SunAngleTrig& sun, float surface_azimuth, float surface_tilt) {
  return SurfaceIncidenceAngle(sun, SurfaceTrigOf(surface_azimuth, surface_tilt));
}

SurfaceTrig SurfaceTrigOf(float surface_azimuth, float surface_tilt) {
  const double b = ToRadians(surface_tilt), g = ToRadians(surface_azimuth);
  return {std::sin(b), std::cos(b), std::sin(g), std::cos(g)};
}

float SurfaceIncidenceAngle(const SunAngleTrig& sun, const SurfaceTrig& surface) {
  const double sin_b = surface.sin_b, cos_b = surface.cos_b, sin_g = surface.sin_g, cos_g = surface.cos_g;
  // With tilt 0 only the first and third terms remain, which is the sine of the solar altitude, so
  // the angle equals the zenith angle. The last term alone tells east from west: before noon sin ω
  // is positive and favours surfaces facing east.
  const double c = sun.sin_d * sun.sin_f * cos_b - sun.sin_d * sun.cos_f * sin_b * cos_g +
                   sun.cos_d * sun.cos_f * cos_b * sun.cos_w +
                   sun.cos_d * sun.sin_f * sin_b * cos_g * sun.cos_w +
                   sun.cos_d * sin_b * sin_g * sun.sin_w;
  return static_cast<float>(ToDegrees(ArcCos(c)));
}

float SurfaceIncidenceAngle(float hour_angle, float surface_azimuth, float surface_tilt, float latitude,
                            float declination) {
  return SurfaceIncidenceAngle(SunAngleTrigOf(hour_angle, latitude, declination), surface_azimuth, surface_tilt);
}

float AirMass(float hour_angle, float latitude, float declination) {
  return AirMassAtAltitude(SolarAltitude(hour_angle, latitude, declination));
}

float AirMassAtAltitude(float altitude) {
  const double a = altitude;
  const double s = std::sin(ToRadians(a));
  // The two forms don't quite meet: at 10° this one gives 5.76, while the other approaches about
  // 5.58 from below. The added term below keeps the divisor above 0 at altitude 0, where 1/s would
  // be infinite.
  if (a >= 10) return static_cast<float>(1.0 / s);
  return static_cast<float>(1.0 / (s + 0.15 * std::pow(a + 3.885, -1.253)));
}

SunPosition HourlySunPosition(int day_of_year, int hour, const Site& site) {
  SunPosition p;
  p.day_of_year = day_of_year;
  p.declination = SolarDeclination(day_of_year);
  const float shift = TimeShift(site.longitude, site.time_zone);
  p.hour_angle = HourAngle(SolarTime(day_of_year, hour, shift));
  // Declination and hour angle must be set before this call, and the altitude before the azimuth,
  // zenith and air mass, which all take it.
  p.altitude = SolarAltitude(p.hour_angle, site.latitude, p.declination);
  p.azimuth = SolarAzimuth(p.altitude, p.hour_angle, site.latitude, p.declination);
  p.zenith = SolarZenith(p.altitude);
  p.air_mass = AirMassAtAltitude(p.altitude);  // the altitude AirMass would work out again
  return p;
}

}  // namespace common::solar
