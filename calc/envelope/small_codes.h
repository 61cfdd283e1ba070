// small_codes.h: small code look-ups of the calculation: orientation texts, the factor of a reduction
// code and the design external temperature of the unheated spaces.
#pragma once

#include <optional>
#include <string>

namespace calc {

// Orientation text of code 0..9: "V", "JV", "J", "JZ", "Z", "SZ", "S", "SV" (east, then clockwise in
// steps of 45 degrees), 8 "H" (horizontal), 9 "?". Nothing for any other code.
[[nodiscard]] std::optional<std::string> OrientationCode(int code);

// 0.83 for code 1, 0.54 for code 2, 1 otherwise.
[[nodiscard]] float FactorByCode(int code);

// The task's design external temperature [degC], or -15 when the stored value is above -5.
[[nodiscard]] float DesignExternalTemperature2(float stored);

}  // namespace calc
