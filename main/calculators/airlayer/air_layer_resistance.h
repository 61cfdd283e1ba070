// air_layer_resistance.h: the thermal resistance of a closed air layer in a construction by the three
// methods of EN ISO 6946: the table of common cases, the detailed convective and radiative formula, and
// the formula for small or divided cavities; a slightly ventilated layer counts half, at most 0.15.
#pragma once

#include <optional>

namespace airlayer {

enum class HeatFlow { Upward = 0, Horizontal = 1, Downward = 2 };

struct AirLayer {
  float thickness = 0;          // d [m]
  HeatFlow flow = HeatFlow::Upward;
  bool slightlyVentilated = false;
};

struct CavitySurfaces {
  float emissivity1 = 0.9f, emissivity2 = 0.9f;
  float meanTemperature = 10;   // Tm [°C]
  float temperatureDifference = 5;  // ΔT of the surfaces [K]
};

// R [m²K/W] of each method; nullopt when its inputs cannot be used (a thickness, emissivity or width
// that is not positive, or emissivities for which the radiative coefficient has no value).
[[nodiscard]] std::optional<double> TableResistance(const AirLayer& layer);
[[nodiscard]] std::optional<double> DetailedResistance(const AirLayer& layer, const CavitySurfaces& s);
[[nodiscard]] std::optional<double> SmallCavityResistance(const AirLayer& layer, const CavitySurfaces& s, float width);

// The convective coefficient ha and the black-body radiative coefficient hr0 [W/(m²K)].
[[nodiscard]] double ConvectiveCoefficient(float thickness, float temperatureDifference, HeatFlow flow);
[[nodiscard]] double BlackBodyRadiation(float meanTemperature);

}  // namespace airlayer
