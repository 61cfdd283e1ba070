// collector_gain.h: the hourly heat of one solar thermal collector from the irradiance on its plane: the
// effective incidence angles of sky-diffuse and ground-reflected irradiance, the longitudinal and
// transverse angles of a biaxial incidence-angle modifier, and the steady-state collector equation
// (EN ISO 9806 quadratic efficiency). Pure functions; the plane's irradiance comes from solar_plane.h
// and the modifiers from the collector record's curves.
#pragma once

#include "common/solar/solar_plane.h"

namespace common::solar {

// Effective incidence angle of sky-diffuse irradiance [deg] at tilt β [deg]: 59.7 − 0.1388 β + 0.001497 β².
[[nodiscard]] float CollectorDiffuseAngle(float tilt);
// Effective incidence angle of ground-reflected irradiance [deg]: 90 − 0.5788 β + 0.002693 β².
[[nodiscard]] float CollectorGroundAngle(float tilt);

// Longitudinal and transverse incidence angles [deg] of a biaxial modifier.
struct BiaxialAngles {
  float longitudinal = 0;  // θL = |deg(arctan(tan θz cos(γ − γs))) − β|
  float transverse = 0;    // θT = |deg(arctan(sin θz sin(γ − γs) / cos θ))|
};
// zenith θz, sun azimuth γs and incidence θ in [rad]; plane azimuth γ and tilt β in [deg] (γ and γs
// both from south, west positive). cos θ = 0 gives θT = 90°. The transverse angle is taken by its
// magnitude: a modifier curve is symmetric, and a signed angle would give the morning sun on a south
// collector no transverse loss at all (a curve reads 1 at 0° and below).
[[nodiscard]] BiaxialAngles CollectorBiaxialAngles(float zenith, float sun_azimuth, float incidence,
                                                   float plane_azimuth, float tilt);

// Irradiance on the collector by part and the modifier of each part.
struct CollectorIrradiance {
  float beam = 0, diffuse = 0, ground = 0;                           // [W/m²]
  float beam_modifier = 1, diffuse_modifier = 1, ground_modifier = 1;  // [-]
};

// The parts of the plane's irradiance that enter the collector equation, by the shading mode: none
// (beam, isotropic + circumsolar + horizon, ground), beam blocked (no beam and no circumsolar part), or
// every part times the factor. The modifiers are left at 1.
[[nodiscard]] CollectorIrradiance CollectorShadedParts(const PlaneIrradianceParts& p, int shading_mode, float factor);

// The angles [deg] at which the beam's modifier reads the curves: the longitudinal curve at the
// incidence angle (flat collector), or for a biaxial modifier (tube collector) the longitudinal curve
// at θL times the transverse curve at θT.
struct CollectorBeamAngles {
  bool biaxial = false;
  float longitudinal = 0;  // incidence angle, or θL
  float transverse = 0;    // θT; unused without a biaxial modifier
};
[[nodiscard]] CollectorBeamAngles CollectorBeamModifierAngles(const SolarSystemInstant& t, const SolarPlane& plane,
                                                              bool biaxial);

// The collector's constants: aperture A [m²], η0 [-], a1 [W/(m²K)], a2 [W/(m²K²)], mean fluid
// temperature Tm [°C].
struct CollectorConstants {
  float aperture = 0, eta0 = 0, a1 = 0, a2 = 0, mean_fluid_temperature = 0;
};

// Heat of one collector [W]: A (η0 (Kb Gb + Kd Gd + Kg Gg) − a1 (Tm − θe) − a2 (Tm − θe)²), at least 0.
[[nodiscard]] double CollectorHeatOutput(const CollectorConstants& c, const CollectorIrradiance& g, float outdoor);

}  // namespace common::solar
