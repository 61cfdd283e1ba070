// collector_presets.h: what the collector page knows about collectors: the 17 presets its name list
// offers (type and efficiency parameters), the estimates of the incidence-angle modifier curves by
// collector type, the longitudinal curve derived from its 50° value, and the drawing of a modifier
// curve on the scale both curves share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/draw/canvas.h"

namespace pages::collectors {

struct CollectorPreset {
  std::string_view name;
  int16_t type;           // cmbTypKolektoru: 0 flat glazed, 1..3 tube collectors
  float aperture;         // m2
  int apertureDecimals;   // shown with 2 or 3 decimals
  float eta0, a1, a2;     // eta0 and a1 shown with 3 decimals
  int a2Decimals;         // 3 or 4
};
extern const std::array<CollectorPreset, 17> kCollectorPresets;
// The preset the name names (trimmed, letter case ignored, the Czech letters included); nullptr for none.
[[nodiscard]] const CollectorPreset* FindCollectorPreset(std::string_view name);

using ModifierCurve = std::array<float, 10>;  // modifiers at 0°, 10°, ..., 90°
// The estimates by collector type 0..3; nullptr for another type.
[[nodiscard]] const ModifierCurve* LongitudinalEstimate(int type);
[[nodiscard]] const ModifierCurve* TransverseEstimate(int type);

// The longitudinal values of elements 1, 2, 3, 4, 6, 7 and 8 (in that order) derived from the 50° value
// K50 by K = 1 − b0 (1/cos a − 1), b0 = (1 − K50)/(1/cos 0.873 − 1); negative values of 60° and 70° as 0,
// 80° half the 70° value. nullopt when K50 ≤ 0 or K50 ≥ 1: the elements are then set to "0".
inline constexpr std::array<int, 7> kDerivedElements{1, 2, 3, 4, 6, 7, 8};
[[nodiscard]] std::optional<std::array<double, 7>> DeriveLongitudinalFrom50(double k50);

// The vertical scale both curves share: the bottom of the frame is `min`, `unitsPerValue` user units per
// unit of modifier (max at least 1; equal extremes spread by 2 each way).
struct ModifierScale {
  double min;
  double unitsPerValue;
};
[[nodiscard]] ModifierScale ModifierCurveScale(const ModifierCurve& own, const ModifierCurve& other);

// Draws the curve `own` with its frame and grid on the 1000 x 600 user scale of a cleared canvas.
void DrawModifierCurve(platform::draw::Canvas& canvas, const ModifierCurve& own, const ModifierCurve& other,
                       platform::draw::Color colour);

}  // namespace pages::collectors
