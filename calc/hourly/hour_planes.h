// hour_planes.h: the sun of a pass's hour on the planes of its zones' sunlit elements. Every zone of an
// hour shades its elements under the same sun, and a building has a handful of orientations and tilts:
// the day loop works the sun's position and the irradiance on each of the pass's planes out once per
// hour, before the zones, and the zones read them by the plane's index instead of each zone asking the
// irradiance chain for every element. What is read is what the chain gives for the same inputs.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "calc/hourly/window_solar_gains.h"
#include "calc/model/run_context.h"
#include "calc/zones/surface_irradiance.h"

namespace calc {

// A plane's tilt and azimuth [deg] as bits: equal bits give the same irradiance.
struct PassPlane {
  std::uint32_t tilt = 0, azimuth = 0;
  [[nodiscard]] static PassPlane Of(float tilt, float azimuth);
  bool operator==(const PassPlane&) const = default;
};

// A kind of external window of a pass: its plane (index) and what its glazing's angle dependence
// factor takes besides the angle of incidence.
struct PassWindowKind {
  int plane = 0;
  int angleDependence = 0, panes = 0, coating = 0;  // VlivDopadu, PocetSkel, TypPokoveni
  bool operator==(const PassWindowKind&) const = default;
};

// The distinct planes and window kinds of a pass in the order they were first met.
class PassPlanes {
 public:
  // The plane's index, the plane added when it is new.
  int IndexOf(float tilt, float azimuth);
  // The window kind's index, the kind added when it is new.
  int KindOf(const PassWindowKind& kind);
  [[nodiscard]] std::span<const PassPlane> All() const { return planes_; }
  [[nodiscard]] std::span<const IrradiancePlane> Trig() const { return trig_; }  // the same planes
  [[nodiscard]] std::span<const PassWindowKind> Kinds() const { return kinds_; }
  // Keeps only the kinds that `uses` (by kind index) counts more than one window of: the factor of a kind
  // of one window gains nothing from being worked out ahead. Renumbers `window_kinds` (every zone's
  // ElementPlanes::windowKinds), -1 for a window whose kind went.
  void KeepSharedKinds(std::span<const int> uses, std::span<std::vector<int>* const> window_kinds);

 private:
  std::vector<PassPlane> planes_;
  std::vector<IrradiancePlane> trig_;
  std::vector<PassWindowKind> kinds_;
};

// The plane index of each of a zone's opaque elements and windows that receive sun (element j at
// [j - 1]), -1 for the others.
struct ElementPlanes {
  std::vector<int> opaque, windows;
  std::vector<int> windowKinds;  // the external windows' kinds, -1 for the others
};

// The sun of one hour and the irradiance on every plane of the pass (by index); nothing but `sunny`
// when the global horizontal irradiance is not above 0, which leaves every plane in the dark.
struct HourPlanes {
  bool sunny = false;
  float sunAltitude = 0, sunAzimuth = 0;  // [deg]
  std::span<const PassPlane> planes;
  std::vector<PlaneIrradiance> irradiance;  // by plane index
  std::span<const PassWindowKind> kinds;
  std::vector<float> angleFactors;  // by window kind: its angle dependence factor at its plane's incidence

  // The irradiance of plane `index` when it is the element's plane (tilt and azimuth as bits), else
  // nullptr (an element the pass did not index, or one whose plane changed since).
  [[nodiscard]] const PlaneIrradiance* Of(int index, float tilt, float azimuth) const {
    if (index < 0 || static_cast<std::size_t>(index) >= irradiance.size()) return nullptr;
    if (!(planes[static_cast<std::size_t>(index)] == PassPlane::Of(tilt, azimuth))) return nullptr;
    return &irradiance[static_cast<std::size_t>(index)];
  }
  // The angle dependence factor of window kind `index` when it is the window's (its glazing and the
  // incidence it was given, as bits), else nullptr.
  [[nodiscard]] const float* AngleFactorOf(int index, const PassWindowKind& glazing, float incidence) const;
};

// Works the hour out into `out`, which keeps its room from hour to hour.
void WorkOutHourPlanes(const RunContext& rc, const HourSun& sun, const PassPlanes& planes, HourPlanes& out);

}  // namespace calc
