// solar_geometry_test.cpp: the sun position against an independent algorithm, the standard's own
// checks (calendar, equation-of-time branches, hour-angle wrap, night values) and the incidence angle.
#include "common/solar/solar_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace common::solar {
namespace {

// Reference sun positions computed once with the NOAA Solar Calculator equations (Meeus-based
// declination and equation of time as implemented by the npm package solar-calculator 0.3.0, then
// NOAA's hour-angle, zenith and azimuth formulas, geometric: no refraction) for the year 2023, at the
// middle of the hour, clock time h − 0.5 of local standard time. Azimuth converted to south 0, east
// positive; hour angle to positive before noon.
struct ReferenceSun {
  const char* place;
  float latitude, longitude, time_zone;
  int month, day, hour;
  float declination, hour_angle, altitude, azimuth;
};

constexpr ReferenceSun kNoaa[] = {
    {"Praha", 50.08f, 14.42f, 1, 1, 15, 11, -21.138f, 25.400f, 15.314f, 24.507f},
    {"Praha", 50.08f, 14.42f, 1, 3, 21, 13, 0.234f, -5.114f, 39.963f, -6.678f},
    {"Praha", 50.08f, 14.42f, 1, 6, 21, 16, 23.438f, -51.475f, 42.205f, -75.695f},
    {"Praha", 50.08f, 14.42f, 1, 9, 23, 9, -0.011f, 51.217f, 23.692f, 58.350f},
    {"Praha", 50.08f, 14.42f, 1, 12, 21, 14, -23.437f, -22.430f, 13.839f, -21.134f},
    {"Denver", 39.74f, -104.98f, -7, 2, 10, 10, -14.282f, 41.037f, 23.852f, 44.080f},
    {"Denver", 39.74f, -104.98f, -7, 7, 4, 18, 22.825f, -81.396f, 20.734f, -102.985f},
    {"Denver", 39.74f, -104.98f, -7, 10, 30, 13, -13.887f, -11.618f, 35.292f, -13.858f},
    {"Sydney", -33.87f, 151.21f, 10, 1, 10, 12, -22.017f, 8.099f, 76.168f, 146.884f},
    {"Sydney", -33.87f, 151.21f, 10, 6, 21, 15, 23.438f, -38.288f, 22.103f, -142.151f},
    {"Sydney", -33.87f, 151.21f, 10, 4, 5, 8, 5.851f, 67.021f, 15.405f, 108.198f},
};

// With the independent algorithm's declination and hour angle, the spherical trigonometry of altitude,
// azimuth and incidence angle agrees to a hundredth of a degree. The incidence angle is checked
// against the dot product of the sun's direction and the surface normal, a different formula.
TEST(SolarGeometry, AltitudeAzimuthAndIncidenceAgreeGivenTheSameSunDeclinationAndHourAngle) {
  for (const ReferenceSun& r : kNoaa) {
    SCOPED_TRACE(testing::Message() << r.place << " " << r.day << "." << r.month << ". hour " << r.hour);
    const float altitude = SolarAltitude(r.hour_angle, r.latitude, r.declination);
    EXPECT_NEAR(altitude, r.altitude, 0.01);
    EXPECT_NEAR(SolarAzimuth(altitude, r.hour_angle, r.latitude, r.declination), r.azimuth, 0.01);
    const double a = ToRadians(r.altitude), g = ToRadians(r.azimuth);
    const double sun[3] = {std::cos(a) * std::cos(g), std::cos(a) * std::sin(g), std::sin(a)};  // south, east, up
    for (float tilt : {0.0f, 30.0f, 90.0f}) {
      for (float surface_azimuth : {0.0f, 90.0f, -90.0f, 180.0f, 37.5f}) {
        const double b = ToRadians(tilt), s = ToRadians(surface_azimuth);
        const double normal[3] = {std::sin(b) * std::cos(s), std::sin(b) * std::sin(s), std::cos(b)};
        const double expected = ToDegrees(std::acos(sun[0] * normal[0] + sun[1] * normal[1] + sun[2] * normal[2]));
        EXPECT_NEAR(SurfaceIncidenceAngle(r.hour_angle, surface_azimuth, tilt, r.latitude, r.declination), expected,
                    0.01)
            << "tilt " << tilt << " azimuth " << surface_azimuth;
      }
    }
  }
}

// The whole hourly chain with the standard's calendar formulas. EN ISO 52010-1 takes one declination
// per day and a piecewise equation of time; against the hour-exact astronomical values that costs up to
// 0.44 degrees of declination and 0.8 minutes of time over a year (a sweep of all 8,760 hours at Praha
// against the same equations gave at most 0.27 degrees of altitude), so the chain is held to 0.3
// degrees, not 0.1. The hour angle alone stays within 0.21 degrees.
TEST(SolarGeometry, HourlySunPositionAgreesWithIndependentAlgorithmWithinTheStandardsApproximation) {
  for (const ReferenceSun& r : kNoaa) {
    const SunPosition p =
        HourlySunPosition(DayOfYear(r.month, r.day), r.hour, Site{r.latitude, r.longitude, r.time_zone});
    SCOPED_TRACE(testing::Message() << r.place << " " << r.day << "." << r.month << ". hour " << r.hour);
    EXPECT_NEAR(p.declination, r.declination, 0.45);
    EXPECT_NEAR(p.hour_angle, r.hour_angle, 0.21);
    EXPECT_NEAR(p.altitude, r.altitude, 0.3);
    EXPECT_NEAR(p.azimuth, r.azimuth, 0.3);
    EXPECT_NEAR(p.zenith, 90 - r.altitude, 0.3);
  }
}

TEST(SolarGeometry, SunBelowTheHorizonGivesFiniteNightValues) {
  // Praha, 21 December, 1:00 to 2:00: the sun is 58 degrees below the horizon (NOAA equations).
  const SunPosition p = HourlySunPosition(DayOfYear(12, 21), 2, Site{50.08f, 14.42f, 1});
  EXPECT_EQ(p.altitude, 0.0f);
  EXPECT_EQ(p.zenith, 90.0f);
  EXPECT_NEAR(p.air_mass, 36.5, 0.1);
  EXPECT_TRUE(std::isfinite(p.azimuth));
  EXPECT_NEAR(p.hour_angle, 157.5, 1.0);  // NOAA: 157.508 at 1:30
}

TEST(SolarGeometry, CalendarAndEquationOfTimeBranches) {
  EXPECT_EQ(DayOfYear(1, 1), 1);
  EXPECT_EQ(DayOfYear(3, 1), 60);
  EXPECT_EQ(DayOfYear(12, 31), 365);
  EXPECT_EQ(DayOfYear(1, 0), 1);
  EXPECT_EQ(DayOfYear(12, 40), 366);
  EXPECT_NEAR(EquationOfTime(20), 11.4, 1e-5);                      // first form
  EXPECT_NEAR(EquationOfTime(21), 5.2 + 9 * std::cos(-22 * 0.0357), 1e-5);  // second form
  EXPECT_NEAR(EquationOfTime(336), -10.35, 1e-5);                   // last form
}

TEST(SolarGeometry, HourAngleIsCentredAndWrapped) {
  EXPECT_FLOAT_EQ(HourAngle(12.5f), 0.0f);
  EXPECT_FLOAT_EQ(HourAngle(0.5f), 180.0f);
  EXPECT_NEAR(HourAngle(-0.1f), -171.0f, 1e-4);
  EXPECT_NEAR(HourAngle(25.0f), 172.5f, 1e-4);  // −187.5 wrapped
}

}  // namespace
}  // namespace common::solar
