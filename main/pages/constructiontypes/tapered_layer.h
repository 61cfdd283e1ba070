// tapered_layer.h: a layer whose thickness varies over the plan, as a set of partial areas of four plan
// shapes. Each partial area gets the effective thickness of the tapered-layer method of EN ISO 6946
// (the surface resistances of the method taken as 0.14 m²K/W); the whole layer gets the area-weighted
// mean conductivity and the thickness that reproduces the area-weighted mean resistance.
#pragma once

#include <optional>
#include <vector>

namespace constructiontypes {

enum class TaperShape {
  RectangleMonoPitch = 0,  // rectangle, the slope rising from one edge to the opposite one
  TriangleApexHigh = 1,    // triangle, the slope's height at the apex
  TriangleApexLow = 2,     // triangle, the slope's height along the side opposite the apex
  TriangleThreeHeights = 3,  // triangle with the heights 0, d1 and d2 at its vertices
};

struct TaperInput {
  TaperShape shape = TaperShape::RectangleMonoPitch;
  float b = 0, h = 0;      // plan width and depth [m]
  float d0 = 0;            // base thickness under the slope [m]
  float d1 = 0, d2 = 0;    // additional thicknesses of the slope [m]
  float lambda = 0;        // [W/(m·K)]
};

struct TaperPart {
  float area = 0;          // A [m²]
  float thickness = 0;     // effective thickness of the layer over the part, base included [m]
  float lambda = 0;
};

// Why a partial area cannot be computed: a dimension, base, slope or conductivity not above 0 (the
// fourth shape's d2 included), or the fourth shape's d2 not above d1.
enum class TaperInputFault { None, NotPositive, SecondSlopeNotAboveFirst };
[[nodiscard]] TaperInputFault CheckTaperInput(const TaperInput& in);

// One partial area; call only with an input that passes CheckTaperInput.
[[nodiscard]] TaperPart ComputeTaperPart(const TaperInput& in);

struct TaperLayer {
  float thickness = 0;  // d_P [m]
  float lambda = 0;     // λ_P [W/(m·K)]
};
// The whole layer; nullopt when the result is not positive (no parts, or areas summing to 0).
[[nodiscard]] std::optional<TaperLayer> ComputeTaperLayer(const std::vector<TaperPart>& parts);

}  // namespace constructiontypes
