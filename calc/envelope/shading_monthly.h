// shading_monthly.h: monthly shading of an element by the table-driven model: the unshaded share of
// its area under an overhang, between side fins and facing obstacles, from regression coefficients
// (a function of latitude minus the month's mean declination and of depth and distance ratios) and
// per-sector sun altitudes and weights, scaled by the month's share of beam radiation, since only
// beam radiation is shaded. Shading entered directly as three factors passes through as a total.
#pragma once

#include <array>

#include "common/records/curtain_wall_record.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"

namespace calc {

// Shading inputs of an element, taken from its record. Lengths [m], tilt [deg].
struct ElementShadingInput {
  int code = 0;                  // orientation code 0..9
  bool shaded = false;           // fixed shading entered at all
  bool by_factors = false;       // method flag 0: the three factors below
  std::array<float, 3> factors{1, 1, 1};
  float width = 0, height = 0, tilt = 90;
  float overhang_depth = 0, overhang_distance = 0;
  float left_fin_depth = 0, left_fin_distance = 0;
  float right_fin_depth = 0, right_fin_distance = 0;
  float obstacle_height = 0, obstacle_distance = 0;
  std::array<bool, 8> sectors{};  // sectors 1..8 with obstacles
};

// Either beam ≥ 0 with total = −1 (F_b = u R: the beam share times the unshaded area share) or beam = −1
// with total ≥ 0 (F_d: a factor entered by the user, applied to all radiation).
struct MonthlyShading {
  float beam = -1;   // F_b
  float total = -1;  // F_d
};

// Monthly shading of an element for month 1..12 at the task's latitude [deg, north positive]. Zero
// or negative widths, heights and depths skip the step they feed (R = 1 when the area is not
// positive); the result is always finite.
[[nodiscard]] MonthlyShading MonthlyElementShading(const ElementShadingInput& element, int month, float latitude);

// The inputs of a window record (fields of the openings file) and of an opaque-construction record.
[[nodiscard]] ElementShadingInput WindowShadingInput(const common::records::TransparentRecord& window);
[[nodiscard]] ElementShadingInput OpaqueShadingInput(const common::records::OpaqueRecord& construction);

[[nodiscard]] MonthlyShading MonthlyWindowShading(const common::records::TransparentRecord& window, int month,
                                                  float latitude);
[[nodiscard]] MonthlyShading MonthlyOpaqueShading(const common::records::OpaqueRecord& construction, int month,
                                                  float latitude);

// A curtain wall is shaded as two bands of the same width (section width x section count): the upper
// band is its transparent area directly under the overhang, the lower band its opaque area beneath it.
// The upper band sees the obstacles above the lower band (obstacle height less the lower band's
// height); the lower band sees the overhang from further away (distance plus the upper band's height).
// A wall without a positive width has no height either, so it counts as unshaded by geometry.
enum class CurtainWallBand { Upper, Lower };
[[nodiscard]] ElementShadingInput CurtainWallShadingInput(const common::records::CurtainWallRecord& wall,
                                                          CurtainWallBand band);

[[nodiscard]] MonthlyShading MonthlyCurtainWallUpperShading(const common::records::CurtainWallRecord& wall, int month,
                                                            float latitude);
[[nodiscard]] MonthlyShading MonthlyCurtainWallLowerShading(const common::records::CurtainWallRecord& wall, int month,
                                                            float latitude);

}  // namespace calc
