// air_layer_resistance.h: the thermal resistance of a closed air layer in a construction by the three
// methods of EN ISO 6946: the table of common cases, the detailed convective and radiative formula, and
// the formula for small or divided cavities; a slightly ventilated layer counts half, at most 0.15. This is the one implementation: the layer
// conductivity window uses it too.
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

// The convective coefficient ha and the radiative coefficient hr of a cavity [W/(m²K)], the two
// terms of R = 1/(ha + hr).
struct CavityCoefficients {
  double ha = 0, hr = 0;
};

// R [m²K/W] of each method; nullopt when its inputs cannot be used (a thickness, emissivity or width
// that is not positive, or emissivities for which the radiative coefficient has no value).
[[nodiscard]] std::optional<double> TableResistance(const AirLayer& layer);
[[nodiscard]] std::optional<double> DetailedResistance(const AirLayer& layer, const CavitySurfaces& s);
[[nodiscard]] std::optional<double> SmallCavityResistance(const AirLayer& layer, const CavitySurfaces& s, float width);

// The coefficients of the detailed and the small-cavity method; nullopt as for their resistances.
[[nodiscard]] std::optional<CavityCoefficients> DetailedCoefficients(const AirLayer& layer, const CavitySurfaces& s);
[[nodiscard]] std::optional<CavityCoefficients> SmallCavityCoefficients(const AirLayer& layer, const CavitySurfaces& s,
                                                                       float width);
// R from the coefficients, a slightly ventilated layer counted half (at most 0.15). The detailed
// method takes 0.1 for a sum that is not above zero; a small cavity only for a zero sum and refuses a
// negative one, which would be a negative resistance.
[[nodiscard]] std::optional<double> DetailedFromCoefficients(const CavityCoefficients& c, bool slightlyVentilated);
[[nodiscard]] std::optional<double> SmallCavityFromCoefficients(const CavityCoefficients& c, bool slightlyVentilated);

// The convective coefficient ha and the black-body radiative coefficient hr0 [W/(m²K)].
[[nodiscard]] double ConvectiveCoefficient(float thickness, float temperatureDifference, HeatFlow flow);
[[nodiscard]] double BlackBodyRadiation(float meanTemperature);

}  // namespace airlayer
