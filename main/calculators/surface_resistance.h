// surface_resistance.h: the surface heat transfer resistances Rsi and Rse by EN ISO 6946:2017, Annex
// C.1, in single precision as the construction types store them.
#pragma once

namespace calculators {

// Direction of the heat flow at an internal surface.
enum class HeatFlow { None = -1, Upward = 0, Horizontal = 1, Downward = 2 };

// Rsi [m²·K/W] for the mean temperature t [°C] of the surface and its surroundings and the surface's
// emissivity; 1.0 when hr + hc is 0.
[[nodiscard]] float InternalSurfaceResistance(float t, float emissivity, HeatFlow flow);

// Rse [m²·K/W] for the mean temperature t [°C], the emissivity and the wind speed v [m/s].
[[nodiscard]] float ExternalSurfaceResistance(float t, float emissivity, float wind);

}  // namespace calculators
