// hour_planes.cpp: the planes of a pass and their sun in one hour.
#include "calc/hourly/hour_planes.h"

#include <bit>
#include <utility>

#include "common/solar/glazing_angle.h"


namespace calc {

PassPlane PassPlane::Of(float tilt, float azimuth) {
  // Comparing bits makes 0.0f and -0.0f two planes, while a NaN matches itself and is not added
  // again on every call.
  return {std::bit_cast<std::uint32_t>(tilt), std::bit_cast<std::uint32_t>(azimuth)};
}

int PassPlanes::IndexOf(float tilt, float azimuth) {
  const PassPlane plane = PassPlane::Of(tilt, azimuth);
  for (std::size_t k = 0; k < planes_.size(); ++k)
    if (planes_[k] == plane) return static_cast<int>(k);
  // Both lists grow together, so one index serves the plane, its trigonometry and the irradiance
  // computed from it.
  planes_.push_back(plane);
  trig_.push_back(IrradiancePlaneOf(tilt, azimuth));
  return static_cast<int>(planes_.size() - 1);
}

int PassPlanes::KindOf(const PassWindowKind& kind) {
  for (std::size_t k = 0; k < kinds_.size(); ++k)
    if (kinds_[k] == kind) return static_cast<int>(k);
  kinds_.push_back(kind);
  return static_cast<int>(kinds_.size() - 1);
}

void PassPlanes::KeepSharedKinds(std::span<const int> uses, std::span<std::vector<int>* const> window_kinds) {
  // Uses of {3, 1, 2} give {0, -1, 1}: kind 2 becomes 1, and the window of kind 1 gets -1.
  std::vector<int> renumbered(kinds_.size(), -1);
  std::vector<PassWindowKind> kept;
  for (std::size_t k = 0; k < kinds_.size(); ++k) {
    // A kind beyond the end of `uses` counts as unused and is dropped.
    if (k >= uses.size() || uses[k] < 2) continue;
    renumbered[k] = static_cast<int>(kept.size());
    kept.push_back(kinds_[k]);
  }
  // Indices handed out by KindOf before this are stale unless their list is in `window_kinds`.
  kinds_ = std::move(kept);
  for (std::vector<int>* kinds : window_kinds)
    for (int& kind : *kinds) kind = kind >= 0 ? renumbered[static_cast<std::size_t>(kind)] : -1;
}

const float* HourPlanes::AngleFactorOf(int index, const PassWindowKind& glazing, float incidence) const {
  if (index < 0 || static_cast<std::size_t>(index) >= angleFactors.size()) return nullptr;
  const PassWindowKind& kind = kinds[static_cast<std::size_t>(index)];
  // The plane is not compared here; the incidence check below covers what the factor takes from
  // it.
  if (kind.angleDependence != glazing.angleDependence || kind.panes != glazing.panes || kind.coating != glazing.coating)
    return nullptr;
  const float at = irradiance[static_cast<std::size_t>(kind.plane)].incidence;
  if (std::bit_cast<std::uint32_t>(at) != std::bit_cast<std::uint32_t>(incidence)) return nullptr;
  return &angleFactors[static_cast<std::size_t>(index)];
}

void WorkOutHourPlanes(const RunContext& rc, const HourSun& sun, const PassPlanes& planes, HourPlanes& out) {
  out.sunny = sun.globalHorizontal > 0.0f;
  // A view, not a copy: `planes` must outlive `out` and stay unchanged while the hour is read.
  out.planes = planes.All();
  out.irradiance.clear();
  out.kinds = planes.Kinds();
  out.angleFactors.clear();
  // The lists are already cleared, so a dark hour's lookups return nullptr instead of the previous
  // hour's values; the sun angles keep their old values.
  if (!out.sunny) return;
  const common::solar::SunPosition position = SunPositionOfHour(rc, sun.month, sun.dayOfMonth, sun.hour);
  out.sunAltitude = position.altitude;
  out.sunAzimuth = position.azimuth;
  IrradianceOnPlanes(rc, sun.month, sun.dayOfMonth, sun.hour, sun.globalHorizontal, planes.Trig(), out.irradiance);
  // Needs the irradiance filled first, and follows the order of the kinds so that a factor's
  // position is its kind's index.
  for (const PassWindowKind& kind : out.kinds)
    out.angleFactors.push_back(common::solar::AngleDependenceFactor(
        kind.angleDependence, kind.panes, kind.coating, out.irradiance[static_cast<std::size_t>(kind.plane)].incidence));
}

}  // namespace calc
