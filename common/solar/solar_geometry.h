// solar_geometry.h: position of the sun for an hour of the calculation year and the angle at which its
// beam meets a surface, by the formulas of EN ISO 52010-1 (declination, equation of time, time shift,
// solar time, hour angle, solar altitude, air mass) with a spherical-trigonometry azimuth and the
// five-term incidence-angle formula. Pure functions, no state.
//
// Conventions of every function here:
//   - angles in and out are in degrees (float); inside, the trigonometry works in radians (double);
//   - latitude φ positive north, longitude λ positive east, time zone TZ in hours (1 = central Europe);
//   - azimuths (sun and surface) are measured from south, positive towards east: south 0, east +90,
//     west −90, north ±180;
//   - the hour angle ω is positive before solar noon;
//   - surface tilt β: 0 facing up (horizontal), 90 vertical;
//   - day of the year n counts a year of 365 days (no 29 February); hour h = 1..24 is the clock hour
//     that ends the hourly interval (hour 1 is 0:00 to 1:00), the sun is taken at its middle.
#pragma once

#include <array>

namespace common::solar {

inline constexpr double kPi = 3.1415926535897932385;

// Days of the year before the first of each month (no leap year).
inline constexpr std::array<int, 12> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

[[nodiscard]] constexpr double ToRadians(double degrees) { return degrees * kPi / 180; }
[[nodiscard]] constexpr double ToDegrees(double radians) { return radians * 180 / kPi; }

// Day of the year n for month 1..12 and day of month, clamped to 1..366; no leap day. Months outside
// 1..12 count no days before them.
[[nodiscard]] int DayOfYear(int month, int day);

// Solar declination δ [deg] of day n; EN ISO 52010-1 eq. for δ (Fourier series in R = 360 n/365).
[[nodiscard]] float SolarDeclination(int day_of_year);

// Equation of time t_eq [min] of day n, EN ISO 52010-1 piecewise form. Sign as the standard uses it:
// positive when the sun is late on the clock, subtracted in SolarTime.
[[nodiscard]] float EquationOfTime(int day_of_year);

// Time shift t_shift = TZ − λ/15 [h]; λ [deg, east positive], TZ [h].
[[nodiscard]] float TimeShift(float longitude, float time_zone);

// Solar time t_sol = h − t_eq/60 − t_shift [h] at the end of hour h of day n.
[[nodiscard]] float SolarTime(int day_of_year, int hour, float time_shift);

// Hour angle ω [deg, −180..180, positive before noon] at the middle of the hour whose solar time at its
// end is t_sol: ω = 15 (12.5 − t_sol), wrapped once into −180..180.
[[nodiscard]] float HourAngle(float solar_time);

// Solar altitude α [deg, 0..90]; a sun at or below the horizon (below 0.0001°) gives exactly 0.
[[nodiscard]] float SolarAltitude(float hour_angle, float latitude, float declination);

// Solar zenith angle θ_z = 90 − α [deg]; 90 whenever the sun is down.
[[nodiscard]] float SolarZenith(float altitude);

// Solar azimuth γ_sol [deg, −180..180, south 0, east positive]: arccos((cos z sin φ − sin δ)/(sin z cos φ))
// with z = 90 − α, positive when ω ≥ 0. At the zenith or at a pole (zero denominator) it is 0. With the
// sun down the altitude is 0, so the value is that of the horizon, not the sun's true azimuth.
[[nodiscard]] float SolarAzimuth(float altitude, float hour_angle, float latitude, float declination);

// Angle of incidence θ [deg, 0..180] of the beam on a surface of azimuth γ and tilt β; above 90 the sun
// is behind the surface (callers clip cos θ at 0).
[[nodiscard]] float SurfaceIncidenceAngle(float hour_angle, float surface_azimuth, float surface_tilt, float latitude,
                                          float declination);
// The sines and cosines of the declination δ, the latitude φ and the hour angle ω that the incidence on
// every surface of the hour takes: worked out once for all surfaces of an hour.
struct SunAngleTrig {
  double sin_d = 0, cos_d = 1, sin_f = 0, cos_f = 1, sin_w = 0, cos_w = 1;
};
[[nodiscard]] SunAngleTrig SunAngleTrigOf(float hour_angle, float latitude, float declination);
// SurfaceIncidenceAngle under those angles of the sun.
[[nodiscard]] float SurfaceIncidenceAngle(const SunAngleTrig& sun, float surface_azimuth, float surface_tilt);
// The sines and cosines of a surface's tilt β and azimuth γ, which every hour of the surface shares.
struct SurfaceTrig {
  double sin_b = 0, cos_b = 1, sin_g = 0, cos_g = 1;
};
[[nodiscard]] SurfaceTrig SurfaceTrigOf(float surface_azimuth, float surface_tilt);
// SurfaceIncidenceAngle under those angles of the sun and of the surface.
[[nodiscard]] float SurfaceIncidenceAngle(const SunAngleTrig& sun, const SurfaceTrig& surface);

// Relative air mass m [-]: 1/sin α for α ≥ 10°, else 1/(sin α + 0.15 (α + 3.885)^−1.253) with α in
// degrees inside the power; about 36.5 with the sun down, never infinite.
[[nodiscard]] float AirMass(float hour_angle, float latitude, float declination);
// The same from the solar altitude α [deg] as SolarAltitude gives it.
[[nodiscard]] float AirMassAtAltitude(float altitude);

// Site of the task: φ [deg north], λ [deg east], TZ [h].
struct Site {
  float latitude = 0;
  float longitude = 0;
  float time_zone = 0;
};

// Everything the usual calling order yields for one hour (all in degrees; m dimensionless).
struct SunPosition {
  int day_of_year = 0;
  float declination = 0;  // δ
  float hour_angle = 0;   // ω
  float altitude = 0;     // α, 0 with the sun down
  float azimuth = 0;      // γ_sol
  float zenith = 0;       // θ_z
  float air_mass = 0;     // m
};

// The sun for hour h (1..24) of day n at the site, in the order DayOfYear → SolarDeclination →
// TimeShift → SolarTime → HourAngle → SolarAltitude → SolarAzimuth → SolarZenith → AirMass.
[[nodiscard]] SunPosition HourlySunPosition(int day_of_year, int hour, const Site& site);

}  // namespace common::solar
