// surface_hour_irradiance.h: the irradiance on a tilted surface in one hour of the calculation's climate:
// the sun of the hour at the site, the Erbs split of the global horizontal irradiance, the Perez
// transposition and the ground-reflected part (solar_geometry.h, solar_irradiance.h in their usual
// calling order).
//
// The solar constant differs between the two steps: the split takes the caller's (1367 W/m² in the
// test-climate mode, else 1370), while the extraterrestrial irradiance of the transposition is
// 1370 (1 + 0.033 cos(360 n/365)) in every mode.
#pragma once

#include "common/solar/solar_geometry.h"
#include "common/solar/solar_irradiance.h"

namespace common::solar {

// Both parts on the surface [W/m²], each at least 0, and the angle of incidence θ [deg].
struct SurfaceHourIrradiance {
  float direct = 0;
  float diffuse = 0;
  float incidence = 0;
};

// What every surface shares of an hour (month 1..12, day of month, hour 1..24) with G_h above 0: the
// sun, the split of G_h and the extraterrestrial irradiance of the transposition.
struct HourSky {
  SunPosition sun;
  SunAngleTrig sun_trig;  // of the sun's declination and hour angle at `latitude`
  float latitude = 0;     // the site's of SkyOfHour
  HorizontalSplit split;
  float extraterrestrial = 0;
};
[[nodiscard]] HourSky SkyOfHour(int month, int day, int hour, const Site& site, float global_horizontal,
                                SolarConstant split_constant);
// The same under the hour's sun already worked out (HourlySunPosition of the day and hour at the site).
[[nodiscard]] HourSky SkyOfHour(const SunPosition& sun, int month, int day, const Site& site, float global_horizontal,
                                SolarConstant split_constant);
// The surface of tilt β and azimuth γ [deg] under that sky.
[[nodiscard]] SurfaceHourIrradiance IrradianceUnderSky(const HourSky& sky, const Site& site, float tilt, float azimuth,
                                                       float ground_reflectance);
// The same with the surface's trigonometry (SurfaceTrigOf(azimuth, tilt)) kept from an earlier hour.
[[nodiscard]] SurfaceHourIrradiance IrradianceUnderSky(const HourSky& sky, const Site& site, const SurfaceTrig& surface,
                                                       float ground_reflectance);

// The hour of a surface of tilt β and azimuth γ [deg] (SkyOfHour, then IrradianceUnderSky); all 0
// when G_h is not above 0.
[[nodiscard]] SurfaceHourIrradiance IrradianceOnSurfaceInHour(int month, int day, int hour, const Site& site,
                                                              float global_horizontal, float tilt, float azimuth,
                                                              float ground_reflectance, SolarConstant split_constant);

}  // namespace common::solar
