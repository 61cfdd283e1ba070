// surface_hour_irradiance.cpp: the hour's sun, split and transposition on one surface.
#include "common/solar/surface_hour_irradiance.h"

#include <algorithm>

namespace common::solar {

SurfaceHourIrradiance IrradianceOnSurfaceInHour(int month, int day, int hour, const Site& site,
                                                float global_horizontal, float tilt, float azimuth,
                                                float ground_reflectance, SolarConstant split_constant) {
  if (!(global_horizontal > 0.0f)) return {};
  const SunPosition sun = HourlySunPosition(DayOfYear(month, day), hour, site);
  const HorizontalSplit split =
      SplitHorizontalIrradiance(month, day, sun.hour_angle, site.latitude, global_horizontal, split_constant);
  const float theta = SurfaceIncidenceAngle(sun.hour_angle, azimuth, tilt, site.latitude, sun.declination);
  const float i_ext = ExtraterrestrialIrradiance(sun.day_of_year, SolarConstant::k1370);
  const float direct = DirectIrradianceOnSurface(i_ext, sun.air_mass, sun.altitude, sun.zenith, theta, split.diffuse,
                                                 split.direct_normal);
  const float diffuse = DiffuseAndReflectedIrradianceOnSurface(tilt, i_ext, sun.air_mass, sun.altitude, sun.zenith,
                                                               theta, split.diffuse, split.direct_normal,
                                                               ground_reflectance);
  return {std::max(direct, 0.0f), std::max(diffuse, 0.0f), theta};
}

}  // namespace common::solar
