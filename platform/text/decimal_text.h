// decimal_text.h: numbers as decimal text and back, the same in every process locale. The C library's
// printf and strtod follow LC_NUMERIC, which a desktop toolkit sets from the user's environment; every
// number written into or read from a file goes through these instead. The text is always written with
// "."; a caller that wants the user's separator passes it to with_decimal_separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

// The value with exactly `decimals` places (as "%.*f" in the C locale): 2.5, 1 -> "2.5".
std::string fixed_decimal(double value, int decimals);

// One digit, `precision` decimals and a signed two-digit exponent (as "%.*e"): "2.980232e-08".
std::string scientific_decimal(double value, int precision);

// At most `significant` digits, exponent form only for very small or large magnitudes, no trailing
// zeros (as "%.*g"): 0.5 -> "0.5", 1e-8 -> "1e-08".
std::string general_decimal(double value, int significant);

// The whole text as a number written with "." (an optional sign, digits, an optional exponent, or
// "inf"/"nan"); nullopt when any character is left over or the text is empty.
std::optional<double> parse_decimal(std::string_view text);

// How a half of the last place rounds in `round_decimal_text`.
enum class HalfRounding { kAwayFromZero, kToEven };

// `value`'s decimal text of seven significant digits with its point moved `decimals` places right, as
// the double nearest it: 1234.565 (a single a hair below) with two gives 123456.5, a half as the text
// reads it, where the binary product would give 123456.494.
double scaled_decimal_text(double value, int decimals);

// `value` rounded to `decimals` places as its decimal text of seven significant digits reads (the digits a
// single holds): 0.775 is a half although its binary value lies a hair below, so a hand calculation and
// the program agree. A half goes away from zero (as a display pattern rounds) or to the even digit.
double round_decimal_text(double value, int decimals, HalfRounding half);

// Whether `value` does not exceed `factor` × `reference`, each read as its decimal text of seven
// significant digits (the digits a single holds) and the product formed exactly in decimal: 0.36 against
// 0.9 × 0.40 is equal, as a hand calculation finds, although the binary product lies a hair below 0.36.
// A value or factor that is not finite compares as the binary numbers do.
bool not_above_decimal_product(double value, double factor, double reference);

// The text with its "." replaced by `separator`.
std::string with_decimal_separator(std::string text, char separator);

}  // namespace platform::text
