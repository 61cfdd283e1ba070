// thermal_resistance.h: the thermal resistance of an opaque construction from up to 15 layers, with
// the additional resistance of an adjacent unheated space (EN ISO 6946, simplified method of 6.10)
// and a reduction for systematic thermal bridges. Surface resistances are not part of R.
#pragma once

#include <array>
#include <optional>

namespace calculators {

inline constexpr int kResistanceLayerCount = 15;

struct ResistanceLayerValues {
  bool included = false;
  float d = 0;       // thickness [m]
  float lambda = 0;  // thermal conductivity [W/(m.K)]
};

enum class UnheatedSpaceKind { None = 0, RoofSpace = 1, OtherSpace = 2 };

struct ThermalResistanceInput {
  std::array<ResistanceLayerValues, kResistanceLayerCount> layers{};
  UnheatedSpaceKind space = UnheatedSpaceKind::None;
  int roofKind = 0;  // 0..3, see RoofSpaceResistance
  float ai = 0;      // area between interior and the unheated space [m2]
  float ae = 0;      // area between exterior and the unheated space [m2]
  float volume = 0;  // volume of the unheated space [m3]
  float deltaR = 0;  // reduction for systematic thermal bridges [m2K/W]
};

struct ThermalResistanceResult {
  float r = 0;              // never below 0
  bool inputError = false;  // an included layer, area or volume not above 0, or a sum out of range
};

// Ru of a roof space by its kind of roof: 0.06, 0.2, 0.3, 0.3.
[[nodiscard]] float RoofSpaceResistance(int roofKind);

// Only included layers are read; d/λ summed in single precision. A sum that leaves the float range
// counts as an input error, so R is never infinite or NaN.
[[nodiscard]] ThermalResistanceResult CalculateResistance(const ThermalResistanceInput& in);

// The reduction ΔR that corresponds to a correction ΔU of a composition with layer resistance rLayers
// and surface resistances rs1 + rs2: U = 1/(rs1 + rs2 + R) + ΔU, R' = 1/U - rs1 - rs2, ΔR = R - R'.
// Nothing when the total resistance or the corrected U is not positive; 0 when R' equals R exactly.
[[nodiscard]] std::optional<float> ReductionForCorrection(float rLayers, float rs1, float rs2, float deltaU);

}  // namespace calculators
