// surface_hour_irradiance_test.cpp: the test-climate constant reaches the Erbs split only; the Perez
// transposition keeps the extraterrestrial irradiance of 1370 W/m².
#include "common/solar/surface_hour_irradiance.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

namespace common::solar {
namespace {

// The chain written out, with the constant of the split and of the transposition chosen apart.
SurfaceHourIrradiance Chain(const Site& site, float gh, float tilt, float azimuth, SolarConstant split_constant,
                            SolarConstant transposition_constant) {
  // Date and hour repeat the 7, 15, 11 that the first test passes to IrradianceOnSurfaceInHour,
  // and the 0.2f below repeats its 0.2f; both sides must change together.
  const int month = 7, day = 15, hour = 11;
  const SunPosition sun = HourlySunPosition(DayOfYear(month, day), hour, site);
  const HorizontalSplit split = SplitHorizontalIrradiance(month, day, sun.hour_angle, site.latitude, gh, split_constant);
  const float theta = SurfaceIncidenceAngle(sun.hour_angle, azimuth, tilt, site.latitude, sun.declination);
  const float i_ext = ExtraterrestrialIrradiance(sun.day_of_year, transposition_constant);
  // The parts are returned as computed, without the floor at 0 that the kept-trigonometry test
  // expects of IrradianceUnderSky, so this chain suits inputs whose parts are not negative.
  return {DirectIrradianceOnSurface(i_ext, sun.air_mass, sun.altitude, sun.zenith, theta, split.diffuse,
                                    split.direct_normal),
          DiffuseAndReflectedIrradianceOnSurface(tilt, i_ext, sun.air_mass, sun.altitude, sun.zenith, theta,
                                                 split.diffuse, split.direct_normal, 0.2f),
          theta};
}

TEST(SurfaceHourIrradiance, TestClimateConstantOnlyInTheSplit) {
  const Site denver{39.83f, -104.65f, -7.0f};
  const float gh = 650, tilt = 90, azimuth = 0;
  // With k1370 the split and the transposition share one constant; with k1367 they differ, and a
  // mode passed on to the transposition would show.
  for (SolarConstant mode : {SolarConstant::k1370, SolarConstant::k1367}) {
    const SurfaceHourIrradiance got = IrradianceOnSurfaceInHour(7, 15, 11, denver, gh, tilt, azimuth, 0.2f, mode);
    const SurfaceHourIrradiance want = Chain(denver, gh, tilt, azimuth, mode, SolarConstant::k1370);
    EXPECT_FLOAT_EQ(got.direct, want.direct);
    EXPECT_FLOAT_EQ(got.diffuse, want.diffuse);
    EXPECT_FLOAT_EQ(got.incidence, want.incidence);
  }
  // The two constants do give different circumsolar parts, so the test above tells them apart.
  const SurfaceHourIrradiance both1367 = Chain(denver, gh, tilt, azimuth, SolarConstant::k1367, SolarConstant::k1367);
  const SurfaceHourIrradiance split1367 =
      IrradianceOnSurfaceInHour(7, 15, 11, denver, gh, tilt, azimuth, 0.2f, SolarConstant::k1367);
  // Both sides split with 1367 and differ in the transposition alone; equal sums would mean that
  // the loop above cannot notice a wrong constant there.
  EXPECT_NE(both1367.direct + both1367.diffuse, split1367.direct + split1367.diffuse);
}

// A surface's trigonometry kept from another hour gives bit for bit the parts written out one by one,
// under the sky's own site and under a site of another latitude.
TEST(SurfaceHourIrradiance, KeptSurfaceTrigIsThePartsWrittenOut) {
  const Site sky_site{50.1f, 14.4f, 1.0f};
  // One sky serves both sites, so the sun's position stays as computed for latitude 50.1 even
  // where the site says 48.2; of the steps below, only the incidence angle takes the site's
  // latitude.
  const HourSky sky = SkyOfHour(5, 20, 10, sky_site, 610, SolarConstant::k1370);
  // Bits are compared because == takes -0.0f and 0.0f as equal.
  const auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
  for (const Site& site : {sky_site, Site{48.2f, 14.4f, 1.0f}}) {
    // The first entry names std::pair so that the bare braces after it take its type.
    for (const auto& [tilt, azimuth] : {std::pair{90.0f, 0.0f}, {90.0f, -90.0f}, {30.0f, 45.0f}, {0.0f, -0.0f},
                                        {135.0f, 180.0f}, {60.0f, 112.5f}}) {
      // SurfaceTrigOf takes azimuth before tilt, the reverse of the pairs; both are floats, so a
      // swap would compile.
      const SurfaceHourIrradiance got = IrradianceUnderSky(sky, site, SurfaceTrigOf(azimuth, tilt), 0.2f);
      const SunPosition& sun = sky.sun;
      const float theta = SurfaceIncidenceAngle(sun.hour_angle, azimuth, tilt, site.latitude, sun.declination);
      const float i_ext = sky.extraterrestrial, gd = sky.split.diffuse, gbn = sky.split.direct_normal;
      const float direct = DirectIrradianceOnSurface(i_ext, sun.air_mass, sun.altitude, sun.zenith, theta, gd, gbn);
      const float diffuse = DiffuseAndReflectedIrradianceOnSurface(tilt, i_ext, sun.air_mass, sun.altitude,
                                                                   sun.zenith, theta, gd, gbn, 0.2f);
      EXPECT_EQ(bits(got.incidence), bits(theta)) << site.latitude << " " << tilt << " " << azimuth;
      // A negative part must come out as 0. std::max returns its first argument on a tie, so a
      // -0.0f stays -0.0f and its bits must match too.
      EXPECT_EQ(bits(got.direct), bits(std::max(direct, 0.0f))) << site.latitude << " " << tilt << " " << azimuth;
      EXPECT_EQ(bits(got.diffuse), bits(std::max(diffuse, 0.0f))) << site.latitude << " " << tilt << " " << azimuth;
      // The overload taking the angles must agree with the one given kept trigonometry.
      const SurfaceHourIrradiance plain = IrradianceUnderSky(sky, site, tilt, azimuth, 0.2f);
      EXPECT_EQ(bits(plain.direct), bits(got.direct));
      EXPECT_EQ(bits(plain.diffuse), bits(got.diffuse));
    }
  }
}

TEST(SurfaceHourIrradiance, NoGlobalIrradianceGivesNothing) {
  // The 0 before tilt 45 is the global irradiance; both parts must then be exactly 0, not merely
  // small.
  const SurfaceHourIrradiance night = IrradianceOnSurfaceInHour(1, 10, 2, {50, 15, 1}, 0, 45, 0, 0.2f, SolarConstant::k1370);
  EXPECT_EQ(night.direct, 0.0f);
  EXPECT_EQ(night.diffuse, 0.0f);
}

}  // namespace
}  // namespace common::solar
