/*
 * Maps a requirement-type code to its standard settings and turns these into a pair of surface
 * resistances. SettingsOfCode finds the code's row in a constant table; StandardResistances then
 * applies that row's rule to the double-shell value or the heat-flow index.
 */
#include "main/pages/constructiontypes/requirement_code_settings.h"

#include <array>
#include <initializer_list>

#include "platform/text/fixed_text.h"

namespace constructiontypes {
namespace {

using Rule = CodeSettings::Rule;

struct Row {
  std::initializer_list<std::string_view> codes;
  CodeSettings settings;
};

// The first row holding a code wins, so a code belongs in one row only. A zero rse in a
// DoubleShell row and both zeros in the HeatFlow row are not returned; StandardResistances
// supplies those values.
const std::array kRows{
    Row{{"WallExtH11", "WallExtH22", "WallExtL11", "WallExtL22", "WallTemE11"}, {Rule::DoubleShell, 0.13f, 0, true}},
    Row{{"RoofSlop11", "RoofSlop22", "RoofFlat11", "RoofFlat22", "CeilTemE11"}, {Rule::DoubleShell, 0.10f, 0, true}},
    Row{{"FloorExt11", "FloorExt22"}, {Rule::DoubleShell, 0.17f, 0, false}},
    Row{{"FloorAtt11", "FloorAtt22"}, {Rule::Fixed, 0.10f, 0.10f, true}},
    Row{{"WallAttH11", "WallAttH22", "WallAttL11", "WallAttL22"}, {Rule::Fixed, 0.13f, 0.13f, true}},
    Row{{"FloorGro11", "FloorGro22", "FloorTeG11"}, {Rule::Fixed, 0.17f, 0.0f, false}},
    Row{{"WallGrou11", "WallGrou22", "WallTemG11"}, {Rule::Fixed, 0.13f, 0.0f, false}},
    Row{{"FloorCrw22"}, {Rule::Fixed, 0.17f, 0.17f, false}},
    Row{{"CeilIntU11", "Ceil_IUh22", "Ceil_IUu22", "CeilIntT11", "Ceil_10C11", "Ceil_10C22", "Ceil_5C_11", "Ceil_5C_22"},
        {Rule::HeatFlow, 0, 0, false}},
    Row{{"WallIntU11", "Wall_IUh22", "Wall_IUu22", "WallIntT11", "WallNeig11", "WallNeig22", "Wall_10C11", "Wall_10C22",
         "Wall_5C_11", "Wall_5C_22"},
        {Rule::Fixed, 0.13f, 0.13f, false}},
    Row{{"CoolCham11", "IndivInput"}, {Rule::General, 0.13f, 0.04f, true}},
};

}  // namespace

std::optional<CodeSettings> SettingsOfCode(std::string_view code) {
  const std::string_view trimmed = platform::text::trim_blanks(code);
  for (const Row& row : kRows)
    for (const std::string_view c : row.codes)
      if (c == trimmed) return row.settings;
  return std::nullopt;
}

SurfaceResistances StandardResistances(const CodeSettings& s, int doubleShell, int heatFlow) {
  switch (s.rule) {
    // For WallExtH11 a box value of 0 gives 0.13 and 0.04, and any other value gives 0.13 on both
    // sides.
    case Rule::DoubleShell: return {s.rsi, doubleShell == 0 ? 0.04f : s.rsi};
    // Every index but 0 and 1, also -1 for none chosen, gives 0.17 and 0.10.
    case Rule::HeatFlow: return heatFlow == 0 ? SurfaceResistances{0.17f, 0.17f}
                              : heatFlow == 1 ? SurfaceResistances{0.10f, 0.10f} : SurfaceResistances{0.17f, 0.10f};
    case Rule::Fixed:
    case Rule::General: return {s.rsi, s.rse};
  }
  return {s.rsi, s.rse};
}

}  // namespace constructiontypes
