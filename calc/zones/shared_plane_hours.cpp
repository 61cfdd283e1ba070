#include "calc/zones/shared_plane_hours.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "calc/zones/shared_year.h"

namespace calc {
namespace {

constexpr std::uint32_t kSharedPlanes = 8;  // a building's handful of orientations and tilts

// A plane's entry is written by the one thread that reserved it and read once it is ready.
struct SharedPlane {
  std::atomic<bool> ready{false};
  std::uint32_t tilt = 0, azimuth = 0;
  common::solar::SurfaceHourIrradiance irradiance;
};

// An hour belongs to the climate that first published in it (its global irradiance).
enum HourOwner : std::uint8_t { kNoClimate, kClaiming, kClimateSet };

struct SharedHour {
  std::atomic<std::uint8_t> owner{kNoClimate};
  std::uint32_t globalHorizontal = 0;
  std::atomic<std::uint32_t> reserved{0};
  std::array<SharedPlane, kSharedPlanes> planes;
};

struct PlaneYear {
  explicit PlaneYear(const SolarTaskKey& k) : key(k), hours(kYearHourSlots) {}
  const SolarTaskKey key;
  std::vector<SharedHour> hours;
};

}  // namespace

std::optional<common::solar::SurfaceHourIrradiance> SharedPlaneIrradiance(const SolarTaskKey& task,
                                                                          const SharedHourKey& hour,
                                                                          std::uint32_t tilt, std::uint32_t azimuth) {
  const SharedHour& shared = SharedYearAt<PlaneYear>(task).hours[hour.slot];
  if (shared.owner.load(std::memory_order_acquire) != kClimateSet || shared.globalHorizontal != hour.globalHorizontal)
    return std::nullopt;
  const std::uint32_t count = std::min(shared.reserved.load(std::memory_order_acquire), kSharedPlanes);
  for (std::uint32_t k = 0; k < count; ++k) {
    const SharedPlane& plane = shared.planes[k];
    if (plane.ready.load(std::memory_order_acquire) && plane.tilt == tilt && plane.azimuth == azimuth)
      return plane.irradiance;
  }
  return std::nullopt;
}

void PublishPlaneIrradiance(const SolarTaskKey& task, const SharedHourKey& hour, std::uint32_t tilt,
                            std::uint32_t azimuth, const common::solar::SurfaceHourIrradiance& irradiance) {
  SharedHour& shared = SharedYearAt<PlaneYear>(task).hours[hour.slot];
  std::uint8_t owner = shared.owner.load(std::memory_order_acquire);
  if (owner == kNoClimate &&
      shared.owner.compare_exchange_strong(owner, kClaiming, std::memory_order_acquire, std::memory_order_acquire)) {
    shared.globalHorizontal = hour.globalHorizontal;
    shared.owner.store(kClimateSet, std::memory_order_release);
    owner = kClimateSet;
  }
  if (owner != kClimateSet || shared.globalHorizontal != hour.globalHorizontal) return;
  const std::uint32_t k = shared.reserved.fetch_add(1, std::memory_order_relaxed);
  if (k >= kSharedPlanes) return;
  SharedPlane& plane = shared.planes[k];
  plane.tilt = tilt;
  plane.azimuth = azimuth;
  plane.irradiance = irradiance;
  plane.ready.store(true, std::memory_order_release);
}

}  // namespace calc
