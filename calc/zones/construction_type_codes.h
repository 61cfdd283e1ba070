// construction_type_codes.h: what the calculation reads from a construction's ten-character requirement
// type code (WallExtH11, RoofFlat22, ...): its surface resistances, the caption of its group in the
// protocol and its short group code. Codes are trimmed of surrounding blanks and compared exactly
// (case-sensitive); codes ending in 11 and 22 behave alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Surface resistances [m2 K/W].
struct SurfaceResistances {
  float Rsi = 0.0f;
  float Rse = 0.0f;
};

// Resistances of a composition of this code. `heat_flow_direction` (0, 1 or other) decides those of
// horizontal interior constructions (0: 0.17/0.17, 1: 0.10/0.10, other: 0.17/0.10);
// `ventilated_cavity` (non-zero: a strongly ventilated double skin) makes the external resistance equal
// the internal one on constructions to the exterior. Nothing for window, door and curtain-wall codes and
// unknown codes: the caller keeps its preset values.
[[nodiscard]] std::optional<SurfaceResistances> SurfaceResistancesForType(std::string_view code,
                                                                          int heat_flow_direction,
                                                                          int ventilated_cavity);

// Caption of the construction group ("Stěny vnější", "Střechy", ...); empty for CoolCham11, IndivInput
// and unknown codes.
[[nodiscard]] std::string ConstructionGroupCaption(std::string_view code);

// Group code "EXT", "NEVYT", "ZEM" or "SOUS"; empty for CoolCham11, IndivInput and unknown codes.
[[nodiscard]] std::string ConstructionGroupCode(std::string_view code);

}  // namespace calc
