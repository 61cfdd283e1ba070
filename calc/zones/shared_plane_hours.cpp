/*
 * Lets threads exchange the irradiance of a plane in an hour without holding a lock while they
 * read or write an entry. A view finds the hour's slot through SharedYearAt, then Find and Publish
 * work on atomics alone. An hour goes once from unowned through claiming to owned, a plane entry
 * once from reserved to ready, and neither goes back. A miss is an ordinary answer, so a publisher
 * that loses a race just leaves its result unshared.
 */
#include "calc/zones/shared_plane_hours.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "calc/zones/shared_year.h"

namespace calc {
namespace {

constexpr std::uint32_t kSharedPlanes = 8;  // a building's handful of orientations and tilts

// An hour belongs to the climate that first published in it (its global irradiance).
enum HourOwner : std::uint8_t { kNoClimate, kClaiming, kClimateSet };

}  // namespace

struct SharedPlaneHour {
  // A plane's entry is written by the one thread that reserved it and read once it is ready.
  struct Plane {
    std::atomic<bool> ready{false};
    std::uint32_t tilt = 0, azimuth = 0;
    common::solar::SurfaceHourIrradiance irradiance;
  };
  // globalHorizontal is a plain field, so it may be read only after owner has been seen as
  // kClimateSet.
  std::atomic<std::uint8_t> owner{kNoClimate};
  std::uint32_t globalHorizontal = 0;
  std::atomic<std::uint32_t> reserved{0};
  std::array<Plane, kSharedPlanes> planes;
};

namespace {

struct PlaneYear {
  explicit PlaneYear(const SolarTaskKey& k) : key(k), hours(kYearHourSlots) {}
  const SolarTaskKey key;
  std::vector<SharedPlaneHour> hours;
};

}  // namespace

// hour.slot must be below kYearHourSlots: the value YearHourSlot gives for an invalid date lies
// one past the end.
SharedPlaneHourView::SharedPlaneHourView(const SolarTaskKey& task, const SharedHourKey& hour)
    : hour_(&SharedYearAt<PlaneYear>(task).hours[hour.slot]), global_horizontal_(hour.globalHorizontal) {}

std::optional<common::solar::SurfaceHourIrradiance> SharedPlaneIrradiance(const SolarTaskKey& task,
                                                                          const SharedHourKey& hour,
                                                                          std::uint32_t tilt, std::uint32_t azimuth) {
  return SharedPlaneHourView(task, hour).Find(tilt, azimuth);
}

void PublishPlaneIrradiance(const SolarTaskKey& task, const SharedHourKey& hour, std::uint32_t tilt,
                            std::uint32_t azimuth, const common::solar::SurfaceHourIrradiance& irradiance) {
  SharedPlaneHourView(task, hour).Publish(tilt, azimuth, irradiance);
}

std::optional<common::solar::SurfaceHourIrradiance> SharedPlaneHourView::Find(std::uint32_t tilt,
                                                                              std::uint32_t azimuth) const {
  const SharedPlaneHour& shared = *hour_;
  if (shared.owner.load(std::memory_order_acquire) != kClimateSet || shared.globalHorizontal != global_horizontal_)
    return std::nullopt;
  // The counter runs past kSharedPlanes when more planes are offered than fit, hence the clamp.
  const std::uint32_t count = std::min(shared.reserved.load(std::memory_order_acquire), kSharedPlanes);
  for (std::uint32_t k = 0; k < count; ++k) {
    const SharedPlaneHour::Plane& plane = shared.planes[k];
    if (plane.ready.load(std::memory_order_acquire) && plane.tilt == tilt && plane.azimuth == azimuth)
      return plane.irradiance;
  }
  return std::nullopt;
}

void SharedPlaneHourView::Publish(std::uint32_t tilt, std::uint32_t azimuth,
                                  const common::solar::SurfaceHourIrradiance& irradiance) {
  SharedPlaneHour& shared = *hour_;
  std::uint8_t owner = shared.owner.load(std::memory_order_acquire);
  // One thread wins the exchange. A loser gets the current state back in owner, and if that is
  // still kClaiming it gives up rather than wait.
  if (owner == kNoClimate &&
      shared.owner.compare_exchange_strong(owner, kClaiming, std::memory_order_acquire, std::memory_order_acquire)) {
    shared.globalHorizontal = global_horizontal_;
    shared.owner.store(kClimateSet, std::memory_order_release);
    owner = kClimateSet;
  }
  if (owner != kClimateSet || shared.globalHorizontal != global_horizontal_) return;
  // Relaxed is enough, since the counter only hands out distinct indexes; the data are ordered by
  // ready.
  const std::uint32_t k = shared.reserved.fetch_add(1, std::memory_order_relaxed);
  if (k >= kSharedPlanes) return;
  SharedPlaneHour::Plane& plane = shared.planes[k];
  plane.tilt = tilt;
  plane.azimuth = azimuth;
  plane.irradiance = irradiance;
  // Must come last: its release pairs with the acquire in Find, which makes tilt, azimuth and
  // irradiance visible with it.
  plane.ready.store(true, std::memory_order_release);
}

}  // namespace calc
