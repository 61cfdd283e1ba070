// surface_irradiance.cpp: the task's site and mode handed to the shared irradiance chain, remembered
// for the planes of the current hour.
#include "calc/zones/surface_irradiance.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace calc {

namespace {

namespace solar = common::solar;

// Every input of one call as bits, so that equal keys are equal inputs (-0 and NaN included) and the
// remembered result is exactly the one the chain would give.
using CallKey = std::array<std::uint32_t, 11>;

CallKey KeyOf(int month, int day, int hour, const solar::Site& site, float global_horizontal, float tilt,
              float azimuth, float ground_reflectance, solar::SolarConstant split_constant) {
  return {static_cast<std::uint32_t>(month),        static_cast<std::uint32_t>(day),
          static_cast<std::uint32_t>(hour),         std::bit_cast<std::uint32_t>(site.latitude),
          std::bit_cast<std::uint32_t>(site.longitude), std::bit_cast<std::uint32_t>(site.time_zone),
          std::bit_cast<std::uint32_t>(global_horizontal), std::bit_cast<std::uint32_t>(tilt),
          std::bit_cast<std::uint32_t>(azimuth),    std::bit_cast<std::uint32_t>(ground_reflectance),
          static_cast<std::uint32_t>(split_constant)};
}

// Within one hour every zone asks for the same few planes (the building's orientations and tilts) once
// per element, and the sun and the split behind each answer are the costly part of the hour. The answers
// of the current hour are kept per thread (a run calculates on one worker thread) and dropped when the
// hour changes. A building of very many orientations keeps only the first few, so a search never costs
// more than the chain.
constexpr std::size_t kMostPlanesKept = 32;

struct RememberedPlane {
  CallKey key;
  solar::SurfaceHourIrradiance irradiance;
};

std::vector<RememberedPlane>& PlanesOfCurrentHour() {
  thread_local std::vector<RememberedPlane> planes;
  return planes;
}

bool SameHour(const CallKey& a, const CallKey& b) {
  constexpr std::size_t kHourFields = 7;  // month, day, hour, the site and the global irradiance
  for (std::size_t i = 0; i < kHourFields; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

common::solar::SurfaceHourIrradiance SurfaceIrradianceOfHour(const RunContext& rc, int month, int day, int hour,
                                                             float global_horizontal, float tilt, float azimuth) {
  const solar::Site site{rc.task.SiteLatitude, rc.task.SiteLongitude, rc.task.SiteTimeZone};
  const auto split_constant = rc.options.TestClimateMode ? solar::SolarConstant::k1367 : solar::SolarConstant::k1370;
  const float reflectance = rc.task.GroundAlbedo;
  const CallKey key = KeyOf(month, day, hour, site, global_horizontal, tilt, azimuth, reflectance, split_constant);
  auto& planes = PlanesOfCurrentHour();
  if (!planes.empty() && !SameHour(planes.front().key, key)) planes.clear();
  for (const RememberedPlane& plane : planes)
    if (plane.key == key) return plane.irradiance;
  const auto irradiance = solar::IrradianceOnSurfaceInHour(month, day, hour, site, global_horizontal, tilt, azimuth,
                                                           reflectance, split_constant);
  if (planes.size() < kMostPlanesKept) planes.push_back({key, irradiance});
  return irradiance;
}

}  // namespace calc
