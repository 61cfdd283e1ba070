// collector_gain.cpp: collector angles and steady-state heat output (see the header).
#include "common/solar/collector_gain.h"

#include <algorithm>
#include <cmath>

#include "common/solar/solar_plane.h"

namespace common::solar {

// A tilt of 45° gives 59.7 − 6.246 + 3.031, about 56.5°.
float CollectorDiffuseAngle(float tilt) { return 59.7f - 0.1388f * tilt + 0.001497f * tilt * tilt; }

float CollectorGroundAngle(float tilt) { return 90.0f - 0.5788f * tilt + 0.002693f * tilt * tilt; }

BiaxialAngles CollectorBiaxialAngles(float zenith, float sun_azimuth, float incidence, float plane_azimuth,
                                     float tilt) {
  // Only the plane's azimuth is converted, because the sun's already comes in radians.
  const double relative = SolarDegToRad(plane_azimuth) - static_cast<double>(sun_azimuth);
  const double longitudinal = SolarRadToDeg(static_cast<float>(std::atan(std::tan(zenith) * std::cos(relative))));
  const double cos_theta = std::cos(static_cast<double>(incidence));
  const double transverse =
      cos_theta == 0 ? 90.0 : SolarRadToDeg(static_cast<float>(std::atan(std::sin(zenith) * std::sin(relative) / cos_theta)));
  // The tilt is subtracted in degrees, after the conversion, and the magnitude is taken last, so a
  // sun on either side of the collector's normal reads the same point of the curve.
  return {static_cast<float>(std::fabs(longitudinal - tilt)), static_cast<float>(std::fabs(transverse))};
}

CollectorIrradiance CollectorShadedParts(const PlaneIrradianceParts& p, int shading_mode, float factor) {
  CollectorIrradiance g{p.beam, p.isotropic + p.circumsolar + p.horizon, p.ground};
  if (shading_mode == kPlaneBeamBlocked) {
    g.beam = 0;
    // The circumsolar part comes from around the sun and is lost with the beam: 100 + 40 + 10
    // becomes 110. The ground part stays, and a mode that matches neither branch leaves all parts
    // unreduced.
    g.diffuse = p.isotropic + p.horizon;
  } else if (shading_mode == kPlaneReducedByFactor) {
    g.beam *= factor;
    g.diffuse *= factor;
    g.ground *= factor;
  }
  return g;
}

// Incidence is computed in radians once; the flat case only converts it to degrees, while the
// biaxial case needs it in radians for the transverse angle.
CollectorBeamAngles CollectorBeamModifierAngles(const SolarSystemInstant& t, const SolarPlane& plane, bool biaxial) {
  const float incidence = PlaneIncidenceAngle(t, plane);
  if (!biaxial) return {false, SolarRadToDeg(incidence), 0};
  const BiaxialAngles a = CollectorBiaxialAngles(SunZenithAngle(t), SunAzimuth(t), incidence, plane.azimuth, plane.tilt);
  return {true, a.longitudinal, a.transverse};
}

double CollectorHeatOutput(const CollectorConstants& c, const CollectorIrradiance& g, float outdoor) {
  // The difference is negative when the fluid is colder than the air, and the a1 term then adds
  // heat: −10 K with a1 = 4 and a2 = 0.01 adds 40 − 1 = 39 W/m². Only the final result is held at
  // 0.
  const double dt = static_cast<double>(c.mean_fluid_temperature) - outdoor;
  const double absorbed = g.beam_modifier * g.beam + g.diffuse_modifier * g.diffuse + g.ground_modifier * g.ground;
  return std::max(0.0, c.aperture * (c.eta0 * absorbed - c.a1 * dt - c.a2 * dt * dt));
}

}  // namespace common::solar
