// surface_irradiance.h: the irradiance on an element's plane in an hour of the task's climate, at the
// task's site and ground reflectance. The test-climate mode takes the solar constant 1367 W/m² for the
// Erbs split only (common/solar/surface_hour_irradiance.h).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "calc/model/run_context.h"
#include "calc/zones/shared_plane_hours.h"
#include "common/solar/solar_geometry.h"
#include "common/solar/surface_hour_irradiance.h"

namespace calc {

// Month 1..12, day of month, hour 1..24, global horizontal irradiance [W/m²], tilt and azimuth [deg].
[[nodiscard]] common::solar::SurfaceHourIrradiance SurfaceIrradianceOfHour(const RunContext& rc, int month, int day,
                                                                           int hour, float global_horizontal,
                                                                           float tilt, float azimuth);

struct RememberedIrradianceHour;

// The irradiance on the planes of one hour (month 1..12, day of month, hour 1..24, global horizontal
// irradiance [W/m²]) asked plane after plane, as a zone's elements ask: the hour is found among the
// remembered ones once, and On(tilt, azimuth) gives what SurfaceIrradianceOfHour gives. Used at once
// and dropped; it holds the remembered hour of this thread.
class HourIrradiance {
 public:
  HourIrradiance(const RunContext& rc, int month, int day, int hour, float global_horizontal);
  [[nodiscard]] common::solar::SurfaceHourIrradiance On(float tilt, float azimuth);

 private:
  const RunContext& rc_;
  int month_, day_, hour_;
  float global_horizontal_;
  common::solar::Site site_;
  common::solar::SolarConstant split_constant_;
  float reflectance_;
  bool dark_ = true;
  RememberedIrradianceHour* kept_ = nullptr;  // nullptr when the hour is not remembered
  SolarTaskKey task_{};
  std::optional<SharedHourKey> shared_;  // the hour among those the threads share
};

// A plane asked for hour after hour: its tilt and azimuth [deg] and their sines and cosines.
struct IrradiancePlane {
  float tilt = 0, azimuth = 0;
  common::solar::SurfaceTrig trig;
};
[[nodiscard]] IrradiancePlane IrradiancePlaneOf(float tilt, float azimuth);

// The irradiance on each of `planes` in one hour (month 1..12, day of month, hour 1..24, global
// horizontal irradiance [W/m²]) into `out` (plane k at [k]), each what SurfaceIrradianceOfHour gives
// for it, for a caller that asks for all the planes of an hour at once: the hour is looked up once
// among those the threads share, and a plane no thread published yet is worked out under the hour's
// sky (taken once) and published.
void IrradianceOnPlanes(const RunContext& rc, int month, int day, int hour, float global_horizontal,
                        std::span<const IrradiancePlane> planes,
                        std::vector<common::solar::SurfaceHourIrradiance>& out);

// The sun of month 1..12, day of month, hour 1..24 at the task's site: common::solar::HourlySunPosition
// of the day's number in the year. The shading of every zone and the daylight ask for the same hours in
// every pass and variant, so the answers are kept for the hours of the year (calc/zones/sun_year.h).
[[nodiscard]] common::solar::SunPosition SunPositionOfHour(const RunContext& rc, int month, int day, int hour);

// The task's site (latitude, longitude, time zone), where its sun and irradiance are worked out.
[[nodiscard]] common::solar::Site TaskSite(const RunContext& rc);

}  // namespace calc
