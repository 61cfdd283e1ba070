// window_solar_gains.cpp: plane irradiance, shading factors and window solar gains of one hour.
#include "calc/hourly/window_solar_gains.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "calc/envelope/shading_hourly.h"
#include "calc/hourly/hour_planes.h"
#include "calc/zones/surface_irradiance.h"
#include "common/solar/glazing_angle.h"
#include "common/solar/solar_geometry.h"
#include "common/solar/solar_irradiance.h"
#include "common/solar/surface_azimuth.h"

namespace calc {
namespace {

namespace solar = common::solar;

// Both angles are in degrees, on the same scale as the elements' tilt and azimuth, since
// SunlitFraction subtracts them directly.
struct SunOfHour {
  float altitude = 0, azimuth = 0;
};

// Every zone shades its opaque elements and its windows in the same hour under the same sun, which the
// task's remembered suns give.
SunOfHour SunAt(const RunContext& rc, const HourSun& sun) {
  const solar::SunPosition p = SunPositionOfHour(rc, sun.month, sun.dayOfMonth, sun.hour);
  return {p.altitude, p.azimuth};
}

// Works for opaque elements and windows alike because both carry the same shading field names. The
// azimuth comes in ready parsed from AzimuthsOf, while the orientation is copied as well because
// the obstacle shadow goes by it and the sectors.
template <class Element>
ShadingGeometry GeometryOf(const Element& e, float azimuth) {
  ShadingGeometry g;
  g.width = e.Sirka;
  g.height = e.Vyska;
  g.tilt = e.Sklon;
  g.orientation = e.Orient;
  g.azimuth = azimuth;
  g.overhang = e.Over;
  g.overhangDepth = e.DOver;
  g.overhangDistance = e.LOver;
  g.leftFin = e.LFin;
  g.leftDepth = e.DlF;
  g.leftDistance = e.LlF;
  g.rightFin = e.RFin;
  g.rightDepth = e.DrF;
  g.rightDistance = e.LrF;
  g.obstruction = e.Build;
  g.obstructionDistance = e.Db;
  g.obstructionHeight = e.Lb;
  // Only the value 1 switches a sector on; any other value leaves it off.
  for (std::size_t s = 0; s < 8; ++s) g.sectors[s] = e.Segment[s] == 1;
  return g;
}

// Fsun of one element that receives sun; `irradiance` on its plane.
template <class Element>
float ShadingFactor(const Element& e, const ShadingGeometry& geometry, const SunOfHour& sun,
                    const PlaneIrradiance& irradiance) {
  // A factor entered by the user wins over the geometry. Zero is a valid entry (fully shaded), so
  // a negative value is what marks "calculate it".
  if (e.FsunIn >= 0.0f) return e.FsunIn;
  const float total = irradiance.direct + irradiance.diffuse;
  // Guards the division below; the negated test also catches NaN.
  if (!(total > 0.0f)) return 1.0f;
  const float f = SunlitFraction(geometry, sun.altitude, sun.azimuth);
  // Only the direct part is shaded, the diffuse part arrives in full. With diffuse 100, direct 300
  // and a sunlit fraction of 0.5 the factor is (100 + 150) / 400 = 0.625.
  return (irradiance.diffuse + irradiance.direct * f) / total;
}

// Entry j belongs to element j, so `azimuths` must hold at least `count` entries in the same
// order.
template <class Element>
std::vector<ShadingGeometry> GeometriesOf(const Element* elements, int count, std::span<const float> azimuths) {
  std::vector<ShadingGeometry> geometries;
  for (int j = 0; j < count; ++j) geometries.push_back(GeometryOf(elements[j], azimuths[static_cast<std::size_t>(j)]));
  return geometries;
}

// The index element j has in `indexes` (its plane or window kind), -1 when it has none.
int IndexAt(std::span<const int> indexes, int j) {
  return static_cast<std::size_t>(j) < indexes.size() ? indexes[static_cast<std::size_t>(j)] : -1;
}

// Writes Fsun into the elements themselves and the plane irradiance into `out`, both by element
// position. The azimuths and geometries must come from the same element list, unfiltered.
template <class Element>
void ShadeElements(RunContext& rc, const HourSun& hour_sun, Element* elements, int count,
                   std::span<const float> azimuths, std::span<const ShadingGeometry> geometries,
                   bool (*receives_sun)(int), std::vector<PlaneIrradiance>& out, const HourPlanes* hour,
                   std::span<const int> plane_of) {
  // Every element gets an entry, zero unless it is filled below, so positions stay aligned for the
  // gains. The max keeps a negative count from turning into a huge size.
  out.assign(static_cast<std::size_t>(std::max(count, 0)), PlaneIrradiance{});
  if (!(hour_sun.globalHorizontal > 0.0f)) {
    // Without sun the factor is still written, otherwise the value of the last sunny hour would
    // stay in the record.
    for (int j = 0; j < count; ++j) elements[j].Fsun = 0.0f;
    return;
  }
  if (hour != nullptr && !hour->sunny) hour = nullptr;  // not this hour's
  const SunOfHour sun = hour != nullptr ? SunOfHour{hour->sunAltitude, hour->sunAzimuth} : SunAt(rc, hour_sun);
  // The elements of a zone ask the same hour one after another: the hour is looked up once, and only
  // when an element's plane is not among those the day loop worked out.
  std::optional<HourIrradiance> planes;
  for (int j = 0; j < count; ++j) {
    Element& e = elements[j];
    if (!receives_sun(e.Typ)) {
      e.Fsun = 0.0f;
      continue;
    }
    const float azimuth = azimuths[static_cast<std::size_t>(j)];
    // The plane's tilt and azimuth go along with its index. A null answer, as well as having no
    // hour at all, leads to the calculation from `planes`, which is set up at most once per call.
    const PlaneIrradiance* known = hour != nullptr ? hour->Of(IndexAt(plane_of, j), e.Sklon, azimuth) : nullptr;
    if (known == nullptr && !planes)
      planes.emplace(rc, hour_sun.month, hour_sun.dayOfMonth, hour_sun.hour, hour_sun.globalHorizontal);
    const PlaneIrradiance irradiance = known != nullptr ? *known : planes->On(e.Sklon, azimuth);
    out[static_cast<std::size_t>(j)] = irradiance;
    e.Fsun = ShadingFactor(e, geometries[static_cast<std::size_t>(j)], sun, irradiance);
  }
}

// Parsed separately from the hourly work, so that a caller can keep the result and pass it in for
// many hours.
template <class Element>
std::vector<float> AzimuthsOf(const Element* elements, int count) {
  std::vector<float> azimuths;
  for (int j = 0; j < count; ++j) azimuths.push_back(solar::ParseAzimuth(elements[j].Orient, elements[j].Azimut));
  return azimuths;
}

// The type codes differ between the two element lists: 2 and 3 receive sun among opaque elements,
// only 2 among windows. WindowSolarGains tests the window code itself, so the two must change
// together.
bool OpaqueReceivesSun(int type) { return type == 2 || type == 3; }
bool WindowReceivesSun(int type) { return type == 2; }

// Registers the plane of each element that receives sun and returns its index; the others get -1
// instead of being left out, which keeps entry j with element j.
template <class Element>
std::vector<int> PlanesOf(const Element* elements, int count, std::span<const float> azimuths,
                          bool (*receives_sun)(int), PassPlanes& planes) {
  std::vector<int> indexes;
  for (int j = 0; j < count; ++j) {
    const Element& e = elements[j];
    indexes.push_back(receives_sun(e.Typ) ? planes.IndexOf(e.Sklon, azimuths[static_cast<std::size_t>(j)]) : -1);
  }
  return indexes;
}

// The window's angle dependence factor at the incidence on its plane: the hour's for its kind (the same
// glazing at the same incidence), else worked out.
float AngleFactor(const TransparentConstruction& w, float incidence, const HourPlanes* hour, int kind) {
  if (hour != nullptr) {
    if (const float* known = hour->AngleFactorOf(kind, {0, w.VlivDopadu, w.PocetSkel, w.TypPokoveni}, incidence))
      return *known;
  }
  return solar::AngleDependenceFactor(w.VlivDopadu, w.PocetSkel, w.TypPokoveni, incidence);
}

}  // namespace

PlaneIrradiance IrradianceOnPlane(const RunContext& rc, const HourSun& sun, float tilt, float azimuth) {
  return SurfaceIrradianceOfHour(rc, sun.month, sun.dayOfMonth, sun.hour, sun.globalHorizontal, tilt, azimuth);
}

// Shadows are treated as bands: overhang and obstacle take from the height, fins from the width,
// and the lit rectangle is divided by the whole face. With width 2, height 1.5, overhang shadow
// 0.3, obstacle shadow 0.2 and left fin shadow 0.5 the result is 1.0 * 1.5 / 3.0 = 0.5.
float SunlitFraction(const ShadingGeometry& g, float sun_altitude, float sun_azimuth) {
  const float azimuth_difference = g.azimuth - sun_azimuth;  // not wrapped
  const float tilt_difference = g.tilt - sun_altitude;
  if (azimuth_difference < -90.0f || azimuth_difference > 90.0f || tilt_difference < -90.0f ||
      tilt_difference > 90.0f) {
    return 0.0f;
  }
  const SunAngles sun{sun_altitude, sun_azimuth};
  // The vertical extent of the tilted element: height 2 at tilt 30 gives 1.0. A horizontal element
  // (tilt 0) would give 0, so it keeps its full height.
  float h = g.height * std::sin(static_cast<float>(solar::ToRadians(g.tilt)));
  if (!(h > 0.0f)) h = g.height;
  h = std::min(h, g.height);
  float overhang = 0, left = 0, right = 0, obstruction = 0;
  if (g.overhang == 1 && g.overhangDepth > 0.0f) {
    // Each shadow is capped at the face, as a low sun can cast one far longer than the element.
    overhang = std::min(OverhangShadowHeight(sun, g.azimuth, g.overhangDistance, g.overhangDepth), h);
  }
  if (g.leftFin == 1 && g.leftDepth > 0.0f) {
    // The second argument picks the side: 1 for the left fin, 2 for the right one below.
    left = std::min(FinShadowWidth(sun, 1, g.azimuth, g.leftDistance, g.leftDepth), g.width);
  }
  if (g.rightFin == 1 && g.rightDepth > 0.0f) {
    right = std::min(FinShadowWidth(sun, 2, g.azimuth, g.rightDistance, g.rightDepth), g.width);
  }
  if (g.obstruction == 1 && g.obstructionHeight > 0.0f && g.obstructionDistance > 0.0f) {
    obstruction =
        std::min(ObstacleShadowHeight(sun, g.orientation, g.sectors, g.obstructionDistance, g.obstructionHeight), h);
  }
  const float face = g.width * h;
  // An element without area counts as unshaded, which also avoids dividing by zero.
  if (!(face > 0.0f)) return 1.0f;
  // Each band is capped alone, but two together can exceed the face: with h 1.5, 1.0 and 0.8 would
  // leave -0.3, hence the floor at 0.
  const float sunlit_height = std::max(0.0f, h - overhang - obstruction);
  const float sunlit_width = std::max(0.0f, g.width - left - right);
  return sunlit_height * sunlit_width / face;
}

// Depends on the zone's elements only, not on the hour, so it holds until their orientation or
// number changes.
ElementAzimuths ElementAzimuthsOf(const Zone& zone) {
  return {AzimuthsOf(zone.NK.First(zone.PocetNK).data(), zone.PocetNK), AzimuthsOf(zone.PK.First(zone.PocetPK).data(), zone.PocetPK)};
}

// `azimuths` must come from ElementAzimuthsOf for the same zone.
ElementShadingGeometry ElementShadingGeometryOf(const Zone& zone, const ElementAzimuths& azimuths) {
  return {GeometriesOf(zone.NK.First(zone.PocetNK).data(), zone.PocetNK, azimuths.opaque),
          GeometriesOf(zone.PK.First(zone.PocetPK).data(), zone.PocetPK, azimuths.windows)};
}

void OpaqueShadingFactors(RunContext& rc, const HourSun& sun, int zone, std::span<const float> azimuths,
                          const ElementShadingGeometry& geometry, std::vector<PlaneIrradiance>& out,
                          const HourPlanes* hour, std::span<const int> plane_of) {
  Zone& z = rc.Zones.At(zone);
  ShadeElements(rc, sun, z.NK.First(z.PocetNK).data(), z.PocetNK, azimuths, geometry.opaque, OpaqueReceivesSun, out, hour, plane_of);
}

// Has to run before WindowSolarGains in the same hour: that one reads the Fsun stored here and
// takes `out` as its irradiance.
void WindowShadingFactors(RunContext& rc, const HourSun& sun, int zone, std::span<const float> azimuths,
                          const ElementShadingGeometry& geometry, std::vector<PlaneIrradiance>& out,
                          const HourPlanes* hour, std::span<const int> plane_of) {
  Zone& z = rc.Zones.At(zone);
  ShadeElements(rc, sun, z.PK.First(z.PocetPK).data(), z.PocetPK, azimuths, geometry.windows, WindowReceivesSun, out, hour,
                plane_of);
}

// The opaque elements register their planes first, then the windows. The window kinds come last
// because a kind includes the plane index.
ElementPlanes IndexElementPlanes(const Zone& zone, const ElementAzimuths& azimuths, PassPlanes& planes) {
  ElementPlanes indexed{PlanesOf(zone.NK.First(zone.PocetNK).data(), zone.PocetNK, azimuths.opaque, OpaqueReceivesSun, planes),
                        PlanesOf(zone.PK.First(zone.PocetPK).data(), zone.PocetPK, azimuths.windows, WindowReceivesSun, planes), {}};
  for (std::size_t k = 0; k < indexed.windows.size(); ++k) {
    const TransparentConstruction& w = zone.PK[k];
    const int plane = indexed.windows[k];
    // A window without a plane gets no kind either; its -1 keeps the two lists the same length.
    indexed.windowKinds.push_back(plane < 0 ? -1 : planes.KindOf({plane, w.VlivDopadu, w.PocetSkel, w.TypPokoveni}));
  }
  return indexed;
}

// Works out azimuths and geometry anew on each call; a loop over hours does better with the
// overload that takes them prepared.
std::vector<PlaneIrradiance> OpaqueShadingFactors(RunContext& rc, const HourSun& sun, int zone) {
  std::vector<PlaneIrradiance> out;
  const Zone& z = rc.Zones.At(zone);
  const ElementAzimuths azimuths = ElementAzimuthsOf(z);
  OpaqueShadingFactors(rc, sun, zone, azimuths.opaque, ElementShadingGeometryOf(z, azimuths), out);
  return out;
}

std::vector<PlaneIrradiance> WindowShadingFactors(RunContext& rc, const HourSun& sun, int zone) {
  std::vector<PlaneIrradiance> out;
  const Zone& z = rc.Zones.At(zone);
  const ElementAzimuths azimuths = ElementAzimuthsOf(z);
  WindowShadingFactors(rc, sun, zone, azimuths.windows, ElementShadingGeometryOf(z, azimuths), out);
  return out;
}

// Expects the shading factors and irradiance of this same hour. Stores each window's gain in its
// record and returns the zone's sum.
float WindowSolarGains(RunContext& rc, const HourSun& sun, int zone, const std::vector<PlaneIrradiance>& irradiance,
                       const HourPlanes* hour, std::span<const int> kind_of) {
  Zone& z = rc.Zones.At(zone);
  if (hour != nullptr && !hour->sunny) hour = nullptr;
  double sum = 0;
  for (int k = 0; k < z.PocetPK; ++k) {
    TransparentConstruction& w = z.PK[static_cast<std::size_t>(k)];
    // Cleared before the skip below, so a window without sun does not keep an earlier hour's gain.
    w.Fi_sol = 0.0f;
    if (w.Typ != 2 || !(sun.globalHorizontal > 0.0f) || static_cast<std::size_t>(k) >= irradiance.size()) continue;
    const PlaneIrradiance& i = irradiance[static_cast<std::size_t>(k)];
    const float fw = AngleFactor(w, i.incidence, hour, IndexAt(kind_of, k));
    // Diffuse radiation takes the fixed 0.9, direct radiation the angle factor. With A 2, Fg 0.7,
    // Fsun 0.5, g 0.6, diffuse 100, direct 300 and fw 0.8 the gain is 0.42 * (90 + 240) = 138.6.
    w.Fi_sol = w.A * w.Fg * w.Fsun * w.g * (0.9f * i.diffuse + fw * i.direct);
    sum += w.Fi_sol;
  }
  return static_cast<float>(sum);
}

}  // namespace calc
