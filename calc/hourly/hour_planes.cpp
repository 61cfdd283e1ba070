// hour_planes.cpp: the planes of a pass and their sun in one hour.
#include "calc/hourly/hour_planes.h"

#include <bit>


namespace calc {

PassPlane PassPlane::Of(float tilt, float azimuth) {
  return {std::bit_cast<std::uint32_t>(tilt), std::bit_cast<std::uint32_t>(azimuth)};
}

int PassPlanes::IndexOf(float tilt, float azimuth) {
  const PassPlane plane = PassPlane::Of(tilt, azimuth);
  for (std::size_t k = 0; k < planes_.size(); ++k)
    if (planes_[k] == plane) return static_cast<int>(k);
  planes_.push_back(plane);
  trig_.push_back(IrradiancePlaneOf(tilt, azimuth));
  return static_cast<int>(planes_.size() - 1);
}

void WorkOutHourPlanes(const RunContext& rc, const HourSun& sun, const PassPlanes& planes, HourPlanes& out) {
  out.sunny = sun.globalHorizontal > 0.0f;
  out.planes = planes.All();
  out.irradiance.clear();
  if (!out.sunny) return;
  const common::solar::SunPosition position = SunPositionOfHour(rc, sun.month, sun.dayOfMonth, sun.hour);
  out.sunAltitude = position.altitude;
  out.sunAzimuth = position.azimuth;
  IrradianceOnPlanes(rc, sun.month, sun.dayOfMonth, sun.hour, sun.globalHorizontal, planes.Trig(), out.irradiance);
}

}  // namespace calc
