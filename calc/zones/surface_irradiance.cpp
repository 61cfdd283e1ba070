// surface_irradiance.cpp: the task's site and mode handed to the shared irradiance chain, remembered
// for the planes of every hour of the year.
#include "calc/zones/surface_irradiance.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/zones/shared_year.h"
#include "calc/zones/sun_year.h"

namespace calc {

namespace {

namespace solar = common::solar;

std::uint32_t Bits(float x) { return std::bit_cast<std::uint32_t>(x); }

// Every zone asks for the same few planes (the building's orientations and tilts) once per element and
// hour, and every pass and variant asks again for the same hours of the same year (the warm-up days
// repeat the last days of December); the sun and the split behind each answer are the costly part. The
// answers are kept per hour of the year for the task's site and ground (per thread, in front of what
// the threads share: calc/zones/shared_plane_hours.h) and dropped when those change. Every input is
// compared as bits, so equal inputs (-0 and NaN included) give exactly the answer the chain gave. An
// hour of very many orientations keeps only the first few, so a search never costs more than the chain.
constexpr std::size_t kMostPlanesKept = 32;
constexpr std::size_t kPlanesRoom = 8;
constexpr std::size_t kIrradianceSlots = kYearHourSlots;

// What is equal for every call of one task: the site, the ground reflectance and the solar constant.
using TaskKey = SolarTaskKey;
TaskKey TaskKeyOf(const solar::Site& site, float reflectance, solar::SolarConstant split) {
  return {Bits(site.latitude), Bits(site.longitude), Bits(site.time_zone), Bits(reflectance),
          static_cast<std::uint32_t>(split)};
}

}  // namespace

struct RememberedIrradianceHour {
  struct Plane {
    std::uint32_t tilt = 0;
    std::uint32_t azimuth = 0;
    common::solar::SurfaceHourIrradiance irradiance;
  };
  std::uint32_t global_horizontal = 0;  // of the sky and planes kept (another climate's hour replaces them)
  std::optional<common::solar::HourSky> sky;  // what the planes of the hour share, from the first plane asked
  // The planes kept: a building has a handful, held in place so that the first visit of an hour does
  // not allocate (on every worker thread, which keeps its own year); any more go after them.
  std::array<Plane, kPlanesRoom> first{};
  std::size_t first_count = 0;
  std::vector<Plane> more;

  [[nodiscard]] const Plane* Find(std::uint32_t tilt, std::uint32_t azimuth) const {
    for (std::size_t k = 0; k < first_count; ++k)
      if (first[k].tilt == tilt && first[k].azimuth == azimuth) return &first[k];
    for (const Plane& plane : more)
      if (plane.tilt == tilt && plane.azimuth == azimuth) return &plane;
    return nullptr;
  }
  [[nodiscard]] std::size_t Count() const { return first_count + more.size(); }
  void Add(const Plane& plane) {
    if (first_count < first.size()) first[first_count++] = plane;
    else more.push_back(plane);
  }
  void Clear() {
    first_count = 0;
    more.clear();
  }
};

namespace {

struct RememberedYear {
  TaskKey task{};
  std::vector<RememberedIrradianceHour> hours;  // by YearHourSlot
};

// The remembered hour under this global irradiance, emptied of another task's or climate's answers;
// nullptr when the hour cannot be remembered.
RememberedIrradianceHour* RememberedHourOf(const TaskKey& task, int month, int day, int hour, float global_horizontal) {
  const std::size_t slot = YearHourSlot(month, day, hour);
  if (slot >= kIrradianceSlots) return nullptr;
  thread_local RememberedYear year;
  if (year.hours.empty() || year.task != task) {
    year.hours.assign(kIrradianceSlots, {});
    year.task = task;
  }
  RememberedIrradianceHour& remembered = year.hours[slot];
  if (remembered.global_horizontal != Bits(global_horizontal)) {
    remembered.Clear();
    remembered.sky.reset();
    remembered.global_horizontal = Bits(global_horizontal);
  }
  return &remembered;
}

// The sines and cosines of a plane's tilt and azimuth, which serve the plane in every hour: kept for
// the first planes met (per thread, as the irradiance above), compared as bits.
common::solar::SurfaceTrig TrigOfPlane(float tilt, float azimuth) {
  struct Known {
    std::uint32_t tilt = 0, azimuth = 0;
    solar::SurfaceTrig trig;
  };
  thread_local std::vector<Known> known;
  for (const Known& k : known)
    if (k.tilt == Bits(tilt) && k.azimuth == Bits(azimuth)) return k.trig;
  const solar::SurfaceTrig trig = solar::SurfaceTrigOf(azimuth, tilt);
  if (known.size() < kMostPlanesKept) known.push_back({Bits(tilt), Bits(azimuth), trig});
  return trig;
}

}  // namespace

common::solar::Site TaskSite(const RunContext& rc) {
  return {rc.task.SiteLatitude, rc.task.SiteLongitude, rc.task.SiteTimeZone};
}

common::solar::SunPosition SunPositionOfHour(const RunContext& rc, int month, int day, int hour) {
  return SunOfYearHour(TaskSite(rc), month, day, hour);
}

HourIrradiance::HourIrradiance(const RunContext& rc, int month, int day, int hour, float global_horizontal)
    : rc_(rc),
      month_(month),
      day_(day),
      hour_(hour),
      global_horizontal_(global_horizontal),
      site_(TaskSite(rc)),
      split_constant_(rc.options.TestClimateMode ? solar::SolarConstant::k1367 : solar::SolarConstant::k1370),
      reflectance_(rc.task.GroundAlbedo) {
  // Without sun on the horizontal (the night, half of every hour) the chain gives nothing on any plane.
  dark_ = !(global_horizontal > 0.0f);
  if (dark_) return;
  task_ = TaskKeyOf(site_, reflectance_, split_constant_);
  kept_ = RememberedHourOf(task_, month, day, hour, global_horizontal);
  if (const std::size_t slot = YearHourSlot(month, day, hour); slot < kYearHourSlots)
    shared_ = SharedHourKey{slot, Bits(global_horizontal)};
}

common::solar::SurfaceHourIrradiance HourIrradiance::On(float tilt, float azimuth) {
  if (dark_) return {};
  if (!kept_)
    return solar::IrradianceOnSurfaceInHour(month_, day_, hour_, site_, global_horizontal_, tilt, azimuth, reflectance_,
                                            split_constant_);
  RememberedIrradianceHour& kept = *kept_;
  if (const RememberedIrradianceHour::Plane* plane = kept.Find(Bits(tilt), Bits(azimuth))) return plane->irradiance;
  // Another thread (a zone of the hour, the other variant) may have worked the plane out already.
  if (shared_) {
    if (const auto irradiance = SharedPlaneIrradiance(task_, *shared_, Bits(tilt), Bits(azimuth))) {
      if (kept.Count() < kMostPlanesKept) kept.Add({Bits(tilt), Bits(azimuth), *irradiance});
      return *irradiance;
    }
  }
  // The same steps IrradianceOnSurfaceInHour takes, with the sky of the hour taken once for all planes.
  if (!kept.sky)
    kept.sky = solar::SkyOfHour(SunPositionOfHour(rc_, month_, day_, hour_), month_, day_, site_, global_horizontal_,
                                split_constant_);
  const solar::SurfaceHourIrradiance irradiance =
      solar::IrradianceUnderSky(*kept.sky, site_, TrigOfPlane(tilt, azimuth), reflectance_);
  if (kept.Count() < kMostPlanesKept) kept.Add({Bits(tilt), Bits(azimuth), irradiance});
  if (shared_) PublishPlaneIrradiance(task_, *shared_, Bits(tilt), Bits(azimuth), irradiance);
  return irradiance;
}

IrradiancePlane IrradiancePlaneOf(float tilt, float azimuth) {
  return {tilt, azimuth, solar::SurfaceTrigOf(azimuth, tilt)};
}

void IrradianceOnPlanes(const RunContext& rc, int month, int day, int hour, float global_horizontal,
                        std::span<const IrradiancePlane> planes, std::vector<solar::SurfaceHourIrradiance>& out) {
  out.clear();
  const std::size_t slot = YearHourSlot(month, day, hour);
  if (!(global_horizontal > 0.0f) || slot >= kYearHourSlots) {
    for (const IrradiancePlane& plane : planes)
      out.push_back(SurfaceIrradianceOfHour(rc, month, day, hour, global_horizontal, plane.tilt, plane.azimuth));
    return;
  }
  const solar::Site site = TaskSite(rc);
  const auto split = rc.options.TestClimateMode ? solar::SolarConstant::k1367 : solar::SolarConstant::k1370;
  const float reflectance = rc.task.GroundAlbedo;
  SharedPlaneHourView shared(TaskKeyOf(site, reflectance, split), SharedHourKey{slot, Bits(global_horizontal)});
  std::optional<solar::HourSky> sky;
  for (const IrradiancePlane& plane : planes) {
    if (const auto published = shared.Find(Bits(plane.tilt), Bits(plane.azimuth))) {
      out.push_back(*published);
      continue;
    }
    // The same steps HourIrradiance::On takes.
    if (!sky) sky = solar::SkyOfHour(SunPositionOfHour(rc, month, day, hour), month, day, site, global_horizontal, split);
    out.push_back(solar::IrradianceUnderSky(*sky, site, plane.trig, reflectance));
    shared.Publish(Bits(plane.tilt), Bits(plane.azimuth), out.back());
  }
}

common::solar::SurfaceHourIrradiance SurfaceIrradianceOfHour(const RunContext& rc, int month, int day, int hour,
                                                             float global_horizontal, float tilt, float azimuth) {
  return HourIrradiance(rc, month, day, hour, global_horizontal).On(tilt, azimuth);
}

}  // namespace calc
