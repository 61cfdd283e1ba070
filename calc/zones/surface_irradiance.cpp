// surface_irradiance.cpp: the task's site and mode handed to the shared irradiance chain.
#include "calc/zones/surface_irradiance.h"

namespace calc {

common::solar::SurfaceHourIrradiance SurfaceIrradianceOfHour(const RunContext& rc, int month, int day, int hour,
                                                             float global_horizontal, float tilt, float azimuth) {
  namespace solar = common::solar;
  const solar::Site site{rc.task.SiteLatitude, rc.task.SiteLongitude, rc.task.SiteTimeZone};
  const auto split_constant = rc.options.TestClimateMode ? solar::SolarConstant::k1367 : solar::SolarConstant::k1370;
  return solar::IrradianceOnSurfaceInHour(month, day, hour, site, global_horizontal, tilt, azimuth,
                                          rc.task.GroundAlbedo, split_constant);
}

}  // namespace calc
