// number_format.h: numbers shown in the user's notation by the digit patterns the windows use
// ("###0.000#", "####0.0", "0.00" ...) and as the standard text of a single-precision number. No
// thousands separator is ever written; the decimal separator is the one passed in.
#pragma once

#include <string>
#include <string_view>

namespace common {

// The value by a digit pattern: "0" before the point asks for at least one integer digit, the "0"s
// after it are decimals always written and the "#"s after them decimals written only when not zero.
// "fixed" is "0.00". The rounding is FormatNumberMask's on the single-precision value (seven
// significant digits first, a halfway digit away from zero); a value that rounds to zero keeps no minus
// sign; a NaN or infinite value is written as its plain text.
std::string FormatPattern(double value, std::string_view pattern, char decimal_separator);

// The standard text of a single-precision number: at most seven significant digits, no trailing
// zeros, the exponent form ("1E-08") only for very small or large magnitudes.
std::string SingleText(float value, char decimal_separator);

}  // namespace common
