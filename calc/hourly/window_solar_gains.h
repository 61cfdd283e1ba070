// window_solar_gains.h: the sun of one hour on a zone's external constructions: the direct and diffuse
// irradiance on each element's plane (EN ISO 52010-1), the shading factor Fsun of the hour from the
// element's overhang, side fins and obstacles (or the factor the user fixed), and the solar heat gain
// through the external windows. The fixed shading acts on the direct part only.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "calc/model/run_context.h"
#include "common/solar/surface_hour_irradiance.h"

namespace calc {

// Irradiance on an element's plane [W/m2], each part at least 0: beam plus circumsolar (direct), and
// sky diffuse without the circumsolar part plus ground reflection (diffuse); the angle of incidence
// [deg]. The irradiance chain's own type, so that the hour's answers pass on without copying.
using PlaneIrradiance = common::solar::SurfaceHourIrradiance;

// The sun of the hour at the site: the month and day of month are those of the pass day.
struct HourSun {
  int month = 1;
  int dayOfMonth = 1;
  int hour = 1;
  float globalHorizontal = 0;  // [W/m2]
};

// Irradiance on a plane of tilt [deg] and azimuth [deg, from south, east positive]; all 0 when the
// global horizontal irradiance is not above 0.
[[nodiscard]] PlaneIrradiance IrradianceOnPlane(const RunContext& rc, const HourSun& sun, float tilt, float azimuth);

// Fsun of every opaque element of the zone for the hour; returns the irradiance on each element's
// plane (element j at [j - 1]), 0 for elements that receive no sun (Typ other than 2 or 3, night).
std::vector<PlaneIrradiance> OpaqueShadingFactors(RunContext& rc, const HourSun& sun, int zone);

// Fsun of every window of the zone (only Typ 2 receives sun); returns the irradiance as above.
std::vector<PlaneIrradiance> WindowShadingFactors(RunContext& rc, const HourSun& sun, int zone);

// The azimuths [deg] of the zone's opaque elements and windows parsed from their orientations (element
// j at [j - 1]). The element builders set the orientations once per pass, so a pass parses them once
// and hands them to the hourly forms below, which fill `out` as the forms above return it.
struct ElementAzimuths {
  std::vector<float> opaque, windows;
};
[[nodiscard]] ElementAzimuths ElementAzimuthsOf(const Zone& zone);
// With `hour` (the sun and planes the day loop worked out for this hour, calc/hourly/hour_planes.h)
// and the elements' plane indexes `plane_of`, an element takes its irradiance from there.
struct ElementShadingGeometry;
struct HourPlanes;
void OpaqueShadingFactors(RunContext& rc, const HourSun& sun, int zone, std::span<const float> azimuths,
                          const ElementShadingGeometry& geometry, std::vector<PlaneIrradiance>& out,
                          const HourPlanes* hour = nullptr, std::span<const int> plane_of = {});
void WindowShadingFactors(RunContext& rc, const HourSun& sun, int zone, std::span<const float> azimuths,
                          const ElementShadingGeometry& geometry, std::vector<PlaneIrradiance>& out,
                          const HourPlanes* hour = nullptr, std::span<const int> plane_of = {});

// Indexes the planes of the zone's elements that receive sun (opaque Typ 2 and 3, windows Typ 2) in
// the pass's `planes`.
class PassPlanes;
struct ElementPlanes;
[[nodiscard]] ElementPlanes IndexElementPlanes(const Zone& zone, const ElementAzimuths& azimuths, PassPlanes& planes);

// Fi_sol = A Fg Fsun g (0.9 Idif + Fw Idir) of every external window (Typ 2; 0 for the others and at
// night), from the irradiance WindowShadingFactors returned; the sum over the windows [W].
// With `hour` and the windows' kinds `kind_of` (ElementPlanes::windowKinds), a window takes its angle
// dependence factor from the hour's.
float WindowSolarGains(RunContext& rc, const HourSun& sun, int zone, const std::vector<PlaneIrradiance>& irradiance,
                       const HourPlanes* hour = nullptr, std::span<const int> kind_of = {});

// The shading factor of an element from its fixed shading geometry: the sunlit fraction F of the
// beam and Fsun = (Idif + Idir F)/(Idir + Idif), 1 without irradiance.
struct ShadingGeometry {
  float width = 0, height = 0, tilt = 0;
  std::string orientation;
  float azimuth = 0;  // parsed element azimuth [deg]
  int overhang = 0;
  float overhangDepth = 0, overhangDistance = 0;
  int leftFin = 0;
  float leftDepth = 0, leftDistance = 0;
  int rightFin = 0;
  float rightDepth = 0, rightDistance = 0;
  int obstruction = 0;
  float obstructionDistance = 0, obstructionHeight = 0;
  std::array<bool, 8> sectors{};
};
[[nodiscard]] float SunlitFraction(const ShadingGeometry& g, float sun_altitude, float sun_azimuth);

// The shading geometry of the zone's opaque elements and windows (element j at [j - 1]) with the
// azimuths above. Like the orientations it is set once per pass, so a pass takes it out of the
// elements once instead of for every element in every sunny hour.
struct ElementShadingGeometry {
  std::vector<ShadingGeometry> opaque, windows;
};
[[nodiscard]] ElementShadingGeometry ElementShadingGeometryOf(const Zone& zone, const ElementAzimuths& azimuths);

}  // namespace calc
