// surface_irradiance.cpp: the task's site and mode handed to the shared irradiance chain, remembered
// for the planes of every hour of the year.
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

// Every zone asks for the same few planes (the building's orientations and tilts) once per element and
// hour, and every pass and variant asks again for the same hours of the same year (the warm-up days
// repeat the last days of December); the sun and the split behind each answer are the costly part. The
// answers are kept per hour of the year for the task's site and ground (per thread: a run calculates on
// one worker thread) and dropped when those change. An hour of very many orientations keeps only the
// first few, so a search never costs more than the chain.
constexpr std::size_t kMostPlanesKept = 32;
constexpr int kDaySlots = 31;
constexpr int kHourSlots = 24;
constexpr std::size_t kSlots = static_cast<std::size_t>(12 * kDaySlots * kHourSlots);

struct RememberedPlane {
  CallKey key;
  solar::SurfaceHourIrradiance irradiance;
};

struct RememberedYear {
  CallKey task_key{};  // the fields of the key that belong to the task rather than to the hour or plane
  std::vector<std::vector<RememberedPlane>> hours;  // by HourSlot
};

RememberedYear& RememberedYearOfThread() {
  thread_local RememberedYear year;
  return year;
}

// The site, the ground reflectance and the solar constant: equal for every call of one task.
CallKey TaskPartOf(const CallKey& key) {
  CallKey part{};
  for (const std::size_t i : {3, 4, 5, 9, 10}) part[i] = key[i];
  return part;
}

// The slot of month 1..12, day 1..31, hour 1..24; kSlots for anything else (not remembered).
std::size_t HourSlot(int month, int day, int hour) {
  if (month < 1 || month > 12 || day < 1 || day > kDaySlots || hour < 1 || hour > kHourSlots) return kSlots;
  return static_cast<std::size_t>(((month - 1) * kDaySlots + (day - 1)) * kHourSlots + (hour - 1));
}

// The remembered planes of the key's hour, emptied of another task's answers; nullptr when the hour
// cannot be remembered.
std::vector<RememberedPlane>* PlanesOfHour(const CallKey& key, int month, int day, int hour) {
  const std::size_t slot = HourSlot(month, day, hour);
  if (slot >= kSlots) return nullptr;
  RememberedYear& year = RememberedYearOfThread();
  const CallKey task = TaskPartOf(key);
  if (year.hours.empty() || year.task_key != task) {
    year.hours.assign(kSlots, {});
    year.task_key = task;
  }
  return &year.hours[slot];
}

}  // namespace

common::solar::SurfaceHourIrradiance SurfaceIrradianceOfHour(const RunContext& rc, int month, int day, int hour,
                                                             float global_horizontal, float tilt, float azimuth) {
  const solar::Site site{rc.task.SiteLatitude, rc.task.SiteLongitude, rc.task.SiteTimeZone};
  const auto split_constant = rc.options.TestClimateMode ? solar::SolarConstant::k1367 : solar::SolarConstant::k1370;
  const float reflectance = rc.task.GroundAlbedo;
  const CallKey key = KeyOf(month, day, hour, site, global_horizontal, tilt, azimuth, reflectance, split_constant);
  std::vector<RememberedPlane>* planes = PlanesOfHour(key, month, day, hour);
  if (planes)
    for (const RememberedPlane& plane : *planes)
      if (plane.key == key) return plane.irradiance;
  const auto irradiance = solar::IrradianceOnSurfaceInHour(month, day, hour, site, global_horizontal, tilt, azimuth,
                                                           reflectance, split_constant);
  if (planes && planes->size() < kMostPlanesKept) planes->push_back({key, irradiance});
  return irradiance;
}

}  // namespace calc
