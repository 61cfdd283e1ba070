// element_fixed_shading.h: the fixed shading of an element as the envelope pages give it: either the
// product of three shading factors, or (with the geometry flag) an overhang, two side fins and an
// obstruction in front of the element from which the hourly solution computes the factor each hour
// (FsunIn -1). The same rule serves opaque elements, windows and curtain walls.
#pragma once

#include <array>
#include <cstdint>

#include "calc/model/run_context.h"
#include "calc/zones/element_common.h"

namespace calc {

// The shading fields of one page record [m]; the obstruction's sectors as stored (0 or 1).
struct FixedShadingInput {
  bool shaded = false;    // the record's shading flag is set
  bool geometry = false;  // the shading is given by its geometry
  float factor1 = 1.0f, factor2 = 1.0f, factor3 = 1.0f;
  float overhang_depth = 0.0f, overhang_distance = 0.0f;
  float right_fin_depth = 0.0f, right_fin_distance = 0.0f;
  float left_fin_depth = 0.0f, left_fin_distance = 0.0f;
  float obstruction_height = 0.0f, obstruction_distance = 0.0f;
  std::array<float, 8> sectors{};
};

// Sets FsunIn and, with the geometry flag, the overhang, fins and obstruction of an opaque or a
// transparent element. Without the flag the geometry fields are left as they are.
template <class Element>
void ApplyFixedShading(Element& e, const FixedShadingInput& s, const FloatRounding& rounding) {
  if (!s.shaded) {
    e.FsunIn = 1.0f;
    return;
  }
  if (!s.geometry) {
    e.FsunIn = rounding.ToSingle(static_cast<double>(s.factor1) * s.factor2 * s.factor3);
    return;
  }
  e.FsunIn = -1.0f;
  const bool overhang = s.overhang_depth > 0.0f;
  e.Over = overhang ? 1 : 0;
  e.DOver = overhang ? s.overhang_depth : 0.0f;
  e.LOver = overhang ? s.overhang_distance : 0.0f;
  const bool right = s.right_fin_depth > 0.0f;
  e.RFin = right ? 1 : 0;
  e.DrF = right ? s.right_fin_depth : 0.0f;
  e.LrF = right ? s.right_fin_distance : 0.0f;
  const bool left = s.left_fin_depth > 0.0f;
  e.LFin = left ? 1 : 0;
  e.DlF = left ? s.left_fin_depth : 0.0f;
  e.LlF = left ? s.left_fin_distance : 0.0f;
  const bool obstruction = s.obstruction_height > 0.0f && s.obstruction_distance > 0.0f;
  e.Build = obstruction ? 1 : 0;
  e.Db = obstruction ? s.obstruction_distance : 0.0f;
  e.Lb = obstruction ? s.obstruction_height : 0.0f;
  if (!obstruction) return;
  for (std::size_t k = 0; k < 8; ++k) {
    e.Segment[k] = static_cast<uint8_t>(RoundedInteger(s.sectors[k], rounding) & 0xFF);
  }
}

}  // namespace calc
