// number_text.h: numbers typed by the user, read by the rules of the user's locale. The locale is
// reduced to its decimal separator ("." or ","), which the main window detects once and passes on.
// Numeric helpers that work on numbers only (powers, hourly sums) are in numeric.h.
#pragma once

#include <string>
#include <string_view>

namespace common {

// The text as a single-precision number: optional blanks, an optional sign, digits with at most one
// `decimal_separator`, an optional exponent (e/E with sign and digits), optional blanks. Lenient by
// design: an empty text, or any text that does not convert (the other separator included), reads as 0.
float TextToNumber(std::string_view text, char decimal_separator);

// Replaces the first separator of the wrong kind by `decimal_separator`; changes at most one character.
void FixDecimalSeparator(std::string& text, char decimal_separator);

// True when the value is above `upper` or not at least `lower` (so a NaN value is outside).
bool IsOutsideLimits(float value, float lower, float upper);

// The value rounded to four decimals through its "####0.0000" text; 0 when that fails (NaN, infinity).
float RoundToFourDecimals(float value);

// A number as plain decimal text with up to seven significant digits and the locale's separator, as
// the value-limit warning writes its limits: 0.1 -> "0,1", 1200 -> "1200", 1e-8 -> "0,00000001".
std::string PlainNumberText(double value, char decimal_separator);

}  // namespace common
