// surface_hour_irradiance.cpp: the hour's sun, split and transposition on one surface.
#include "common/solar/surface_hour_irradiance.h"

#include <algorithm>

namespace common::solar {

// Works out one hour's irradiance on a surface in two stages, so that the costly sun and split
// work is done once and shared. SkyOfHour gathers what depends on the hour and site into an
// HourSky, and IrradianceUnderSky then applies that sky to a surface, as often as there are
// surfaces. IrradianceOnSurfaceInHour chains both stages for a single surface.
HourSky SkyOfHour(int month, int day, int hour, const Site& site, float global_horizontal,
                  SolarConstant split_constant) {
  return SkyOfHour(HourlySunPosition(DayOfYear(month, day), hour, site), month, day, site, global_horizontal,
                   split_constant);
}

HourSky SkyOfHour(const SunPosition& sun, int month, int day, const Site& site, float global_horizontal,
                  SolarConstant split_constant) {
  HourSky sky;
  sky.sun = sun;
  sky.sun_trig = SunAngleTrigOf(sun.hour_angle, site.latitude, sun.declination);
  // Kept as the key to sun_trig: IrradianceUnderSky reuses those values only for a site with
  // exactly this latitude.
  sky.latitude = site.latitude;
  // The split takes the altitude the sun of this day already has.
  sky.split = sun.day_of_year == DayOfYear(month, day)
                  ? SplitHorizontalIrradianceAtAltitude(sun.day_of_year, sun.altitude, global_horizontal, split_constant)
                  : SplitHorizontalIrradiance(month, day, sun.hour_angle, site.latitude, global_horizontal,
                                              split_constant);
  // The day comes from the sun, not from month and day, so a sun of another day sets this value
  // while the split above follows the calendar date.
  sky.extraterrestrial = ExtraterrestrialIrradiance(sky.sun.day_of_year, SolarConstant::k1370);
  return sky;
}

SurfaceHourIrradiance IrradianceUnderSky(const HourSky& sky, const Site& site, float tilt, float azimuth,
                                         float ground_reflectance) {
  // SurfaceTrigOf takes azimuth before tilt, the reverse of this signature; both are floats, so a
  // swap would still compile.
  return IrradianceUnderSky(sky, site, SurfaceTrigOf(azimuth, tilt), ground_reflectance);
}

SurfaceHourIrradiance IrradianceUnderSky(const HourSky& sky, const Site& site, const SurfaceTrig& surface,
                                         float ground_reflectance) {
  const SunPosition& sun = sky.sun;
  // The sky's angles of the sun serve every surface of the hour at its own site.
  const SunAngleTrig sun_trig = sky.latitude == site.latitude
                                    ? sky.sun_trig
                                    : SunAngleTrigOf(sun.hour_angle, site.latitude, sun.declination);
  // Only the incidence angle follows the given site's latitude; altitude, zenith, air mass and
  // split stay those of the sky.
  const float theta = SurfaceIncidenceAngle(sun_trig, surface);
  const float i_ext = sky.extraterrestrial;
  const SurfaceDirectAndDiffuse parts =
      DirectAndDiffuseOnSurface(surface, i_ext, sun.air_mass, sun.altitude, sun.zenith, theta, sky.split.diffuse,
                                sky.split.direct_normal, ground_reflectance);
  const float direct = parts.direct;
  const float diffuse = parts.diffuse;
  // Each part is clamped on its own, so direct -3 with diffuse 40 gives 0 and 40, not 37 in total.
  return {std::max(direct, 0.0f), std::max(diffuse, 0.0f), theta};
}

SurfaceHourIrradiance IrradianceOnSurfaceInHour(int month, int day, int hour, const Site& site,
                                                float global_horizontal, float tilt, float azimuth,
                                                float ground_reflectance, SolarConstant split_constant) {
  // Written as a negated comparison so that NaN also returns here, before any sun is computed; the
  // incidence of 0 is then a placeholder, not an angle.
  if (!(global_horizontal > 0.0f)) return {};
  return IrradianceUnderSky(SkyOfHour(month, day, hour, site, global_horizontal, split_constant), site, tilt, azimuth,
                            ground_reflectance);
}

}  // namespace common::solar
