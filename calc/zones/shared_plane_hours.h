// shared_plane_hours.h: the irradiance on the planes of the hours of the year, shared by the threads of
// the process. The zones of one hour on several threads and the variants calculated side by side ask
// for the same planes (the building's orientations and tilts) in the same hours of the same climate:
// the first thread that works a plane out publishes it and the others read it. Every input is compared
// as bits (the task's site, ground and solar constant, the hour's global irradiance, the plane), so
// what is read is exactly what the asking thread would have worked out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/solar/surface_hour_irradiance.h"

namespace calc {

// The site (latitude, longitude, time zone), the ground reflectance and the solar constant, as bits.
using SolarTaskKey = std::array<std::uint32_t, 5>;

// An hour of the year and its global horizontal irradiance.
struct SharedHourKey {
  std::size_t slot = 0;  // YearHourSlot of the month, day and hour (calc/zones/shared_year.h)
  std::uint32_t globalHorizontal = 0;
};

// One hour of the shared year, looked up once for the several planes an hour asks for; used at once
// and dropped, like the table it points into.
struct SharedPlaneHour;
class SharedPlaneHourView {
 public:
  SharedPlaneHourView(const SolarTaskKey& task, const SharedHourKey& hour);
  // What a thread published for the plane in the hour, if any.
  [[nodiscard]] std::optional<common::solar::SurfaceHourIrradiance> Find(std::uint32_t tilt,
                                                                         std::uint32_t azimuth) const;
  // Publishes the plane as PublishPlaneIrradiance does.
  void Publish(std::uint32_t tilt, std::uint32_t azimuth, const common::solar::SurfaceHourIrradiance& irradiance);

 private:
  SharedPlaneHour* hour_;
  std::uint32_t global_horizontal_;
};

// What a thread published for the plane in that hour, if any.
[[nodiscard]] std::optional<common::solar::SurfaceHourIrradiance> SharedPlaneIrradiance(
    const SolarTaskKey& task, const SharedHourKey& hour, std::uint32_t tilt, std::uint32_t azimuth);

// Publishes what the calling thread worked out for the plane in that hour. Only the first climate to
// publish an hour keeps it and only its first few planes are kept; anything else is not shared.
void PublishPlaneIrradiance(const SolarTaskKey& task, const SharedHourKey& hour, std::uint32_t tilt,
                            std::uint32_t azimuth, const common::solar::SurfaceHourIrradiance& irradiance);

}  // namespace calc
