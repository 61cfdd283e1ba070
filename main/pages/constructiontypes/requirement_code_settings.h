// requirement_code_settings.h: what a requirement-type code sets on the construction-type page: the
// standard surface resistances Rsi and Rse (by a fixed pair, the double-shell rule or the heat-flow
// rule), whether the double-shell box or the heat-flow direction is offered, whether the exterior
// surface properties apply, and whether the code is a general type with the user's own values.
#pragma once

#include <optional>
#include <string_view>

namespace constructiontypes {

struct CodeSettings {
  enum class Rule { Fixed, DoubleShell, HeatFlow, General };
  Rule rule = Rule::Fixed;
  float rsi = 0, rse = 0;  // Fixed: the pair; DoubleShell: rsi is a
  bool surfaceProperties = true;
};

// The row of a code (trimmed, letter case counts); nullopt for a code in no row.
[[nodiscard]] std::optional<CodeSettings> SettingsOfCode(std::string_view code);

// Rsi and Rse of a row for the double-shell box value and the heat-flow list index (-1: none chosen).
struct SurfaceResistances {
  float rsi, rse;
};
[[nodiscard]] SurfaceResistances StandardResistances(const CodeSettings& s, int doubleShell, int heatFlow);

}  // namespace constructiontypes
