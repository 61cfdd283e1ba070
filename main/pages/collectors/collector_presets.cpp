/*
 * Holds fixed tables of collectors and modifier curves and does the arithmetic and drawing on
 * them. A name leads through FindCollectorPreset to a preset, and a collector type leads to one
 * row in each estimate table. DrawModifierCurve takes its vertical mapping from
 * ModifierCurveScale, so two canvases drawn with own and other swapped stay comparable. Nothing
 * here keeps changing state, and the returned pointers refer to constants that live as long as the
 * program.
 */
#include "main/pages/collectors/collector_presets.h"

#include <cmath>

#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::collectors {
namespace {

namespace draw = platform::draw;

// One row per collector type 0..3, one column per 10° from 0° to 90°. The row index is the type,
// so rows must not be reordered.
constexpr std::array<ModifierCurve, 4> kLongitudinal{{
    {1.00f, 1.00f, 0.99f, 0.98f, 0.96f, 0.92f, 0.86f, 0.72f, 0.36f, 0.00f},
    {1.00f, 1.00f, 0.99f, 0.97f, 0.95f, 0.90f, 0.82f, 0.54f, 0.27f, 0.00f},
    {1.00f, 1.00f, 1.00f, 0.99f, 0.97f, 0.93f, 0.86f, 0.72f, 0.36f, 0.00f},
    {1.00f, 1.00f, 1.00f, 1.00f, 0.99f, 0.97f, 0.91f, 0.79f, 0.40f, 0.00f},
}};
// Row 0 equals the longitudinal row 0. The other rows may exceed 1, up to 1.49 for type 2 at 50°,
// so a drawing scale cannot assume 1 as its top.
constexpr std::array<ModifierCurve, 4> kTransverse{{
    {1.00f, 1.00f, 0.99f, 0.98f, 0.96f, 0.92f, 0.86f, 0.72f, 0.36f, 0.00f},
    {1.00f, 1.01f, 1.03f, 1.05f, 1.04f, 0.98f, 0.85f, 0.56f, 0.28f, 0.00f},
    {1.00f, 1.02f, 1.08f, 1.17f, 1.32f, 1.49f, 1.47f, 1.11f, 0.56f, 0.00f},
    {1.00f, 0.99f, 0.95f, 0.89f, 0.86f, 0.96f, 1.12f, 1.09f, 0.55f, 0.00f},
}};

constexpr double kLeft = 100, kRight = 900, kTop = 50, kBase = 540;

}  // namespace

// The names double as lookup keys: they must differ even when letter case is ignored, because the
// first match wins, and carry no outer blanks, because only the searched text is trimmed.
const std::array<CollectorPreset, 17> kCollectorPresets{{
    {"plochý kolektor Logasol SKS 4.0-s (Buderus)", 0, 2.10f, 2, 0.851f, 4.036f, 0.0108f, 4},
    {"plochý kolektor Logasol SKS 4.0-w (Buderus)", 0, 2.09f, 2, 0.851f, 4.036f, 0.0108f, 4},
    {"plochý kolektor Vitosol 200-FM (Viessmann)", 0, 2.33f, 2, 0.760f, 4.410f, 0.023f, 3},
    {"trubkový kolektor OEM Vario 3000-30 hp (Ako Tec)", 1, 4.438f, 3, 0.794f, 1.338f, 0.000f, 3},
    {"trubkový kolektor OWR 12 (AMK-COLLECTRA)", 2, 1.12f, 2, 0.808f, 1.123f, 0.0115f, 4},
    {"trubkový kolektor VS 15 T (VacuSol)", 1, 0.85f, 2, 0.790f, 1.117f, 0.004f, 3},
    {"plochý kolektor KPG1+ (Regulus)", 0, 2.392f, 3, 0.786f, 3.747f, 0.0048f, 4},
    {"plochý kolektor KPW 1 (Regulus)", 0, 2.373f, 3, 0.854f, 3.370f, 0.010f, 3},
    {"trubkový kolektor RoL 30 (Centrum solární energie)", 2, 2.791f, 3, 0.850f, 1.771f, 0.0192f, 4},
    {"plochý kolektor Wagner EURO L20 (Wagner + Co)", 0, 2.39f, 2, 0.848f, 3.460f, 0.0165f, 4},
    {"trubkový kolektor HP 65/30 (AUDRY CZ)", 2, 3.20f, 2, 0.826f, 1.730f, 0.0011f, 4},
    {"trubkový kolektor RVT II 21 (Reflex CZ)", 1, 1.30f, 2, 0.836f, 1.230f, 0.009f, 3},
    {"plochý kolektor RMX 25 (Reflex CZ)", 0, 2.32f, 2, 0.820f, 3.290f, 0.023f, 3},
    {"trubkový kolektor KSG PT 15 (Galmet)", 2, 1.407f, 3, 0.679f, 1.696f, 0.009f, 3},
    {"trubkový kolektor KSG PT 20 (Galmet)", 2, 1.880f, 3, 0.679f, 1.696f, 0.009f, 3},
    {"plochý kolektor Therma Solarex (SOLAREX)", 0, 1.70f, 2, 0.880f, 4.140f, 0.0086f, 4},
    {"trubkový kolektor SCM20 (Zhejiang Shentai Solar Energy)", 2, 1.876f, 3, 0.679f, 1.696f, 0.0099f, 4},
}};

// Compares whole names in upper case, so a beginning such as "plochý kolektor KPW" finds nothing.
const CollectorPreset* FindCollectorPreset(std::string_view name) {
  const std::string wanted = platform::text::to_upper(platform::text::trim_blanks(name));
  for (const CollectorPreset& preset : kCollectorPresets)
    if (platform::text::to_upper(preset.name) == wanted) return &preset;
  return nullptr;
}

// The range test comes before the cast, since a negative type would turn into a huge index.
const ModifierCurve* LongitudinalEstimate(int type) {
  return type >= 0 && type < 4 ? &kLongitudinal[static_cast<std::size_t>(type)] : nullptr;
}

const ModifierCurve* TransverseEstimate(int type) {
  return type >= 0 && type < 4 ? &kTransverse[static_cast<std::size_t>(type)] : nullptr;
}

std::optional<std::array<double, 7>> DeriveLongitudinalFrom50(double k50) {
  // At 1 the curve would be flat and at 0 or below it has no meaning, so neither is derived.
  if (k50 <= 0 || k50 >= 1) return std::nullopt;
  const double b0 = (1 - k50) / (1 / std::cos(0.873) - 1);
  const auto at = [b0](double angle) { return 1 - b0 * (1 / std::cos(angle) - 1); };
  // Below about 0.71 at 50° this value turns negative and is cut to 0. The angles up to 40° stay
  // positive for every accepted k50, so they need no cut.
  const double k70 = std::max(0.0, at(1.222));
  return std::array<double, 7>{at(0.175), at(0.349), at(0.524), at(0.698), std::max(0.0, at(1.047)), k70, k70 / 2};
}

ModifierScale ModifierCurveScale(const ModifierCurve& own, const ModifierCurve& other) {
  double max = -1e6, min = 1e6;
  for (std::size_t i = 0; i < own.size(); ++i)
    for (const double v : {static_cast<double>(own[i]), static_cast<double>(other[i])}) {
      max = std::max(max, v);
      min = std::min(min, v);
    }
  if (max < 1) max = 1;
  // After the raise to 1 this holds only when all twenty values are equal and at least 1. All ones
  // give -1..3, which avoids a division by zero.
  if (max == min) {
    max += 2;
    min -= 2;
  }
  // The 1.01 keeps the highest point just below the frame's top: for 0..1.49 it gives about 325.6
  // units per 1.0, and the peak lies about 485 of the 490 units up.
  return {min, (kBase - kTop) / (max - min) / 1.01};
}

// Only own is drawn; other merely widens the scale.
void DrawModifierCurve(draw::Canvas& canvas, const ModifierCurve& own, const ModifierCurve& other,
                       draw::Color colour) {
  const draw::Color black = draw::rgb(0, 0, 0), grey = draw::rgb(192, 192, 192);
  canvas.setBackColor(draw::rgb(255, 255, 255));
  canvas.cls();
  canvas.scale(0, 0, 1000, 600);
  canvas.setDrawWidth(1);
  canvas.box(kLeft, kTop, kRight, kBase, black);
  for (int k = 1; k <= 8; ++k) {
    const double x = kLeft + (kRight - kLeft) * k / 9;
    canvas.line(x, kTop, x, kBase, grey);
  }
  // The lines mark tenths of the frame's height (490 / 10), not round modifier values.
  for (int k = 1; k <= 9; ++k) canvas.line(kLeft, kBase - 49 * k, kRight, kBase - 49 * k, grey);
  canvas.line(kLeft, kBase, kRight, kBase, black);
  canvas.line(kLeft, kTop, kLeft, kBase, black);
  const ModifierScale scale = ModifierCurveScale(own, other);
  const auto x = [](std::size_t j) { return kLeft + (kRight - kLeft) * static_cast<double>(j) / 9; };
  const auto y = [&scale](float v) { return kBase - (v - scale.min) * scale.unitsPerValue; };
  canvas.setDrawWidth(2);
  for (std::size_t j = 0; j + 1 < own.size(); ++j) canvas.line(x(j), y(own[j]), x(j + 1), y(own[j + 1]), colour);
  canvas.setDrawWidth(1);
  // The frame is drawn again because the thick curve may run along its edge, as at a 90° value of
  // 0.
  canvas.box(kLeft, kTop, kRight, kBase, black);
}

}  // namespace pages::collectors
