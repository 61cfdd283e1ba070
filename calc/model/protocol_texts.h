// protocol_texts.h: numbers as the protocols and the XML results print them (fixed decimals, dashes or
// a substitute for a value that is practically zero, fewer decimals for large values, a unit behind),
// XML text helpers and the display names of the standard usage profiles. The decimal separator is the
// user's ("," on Czech systems), passed in.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/csv/decimal_cell.h"

namespace calc {

// |x| below 1e-5.
[[nodiscard]] bool IsPracticallyZero(float x);

// x in fixed notation with `decimals` decimals, rounded first to 7 significant digits and then those
// digits to the decimals, a half away from zero (10.125 with two decimals is 10.13); a value with more
// than 7 digits before the decimal point in exponent notation.
[[nodiscard]] std::string FixedText(float x, int decimals, char decimal_separator);
// The same text through the seven-digit text itself: slower, and where FixedText turns for the cases its
// quick way cannot decide.
[[nodiscard]] std::string FixedTextByConversion(float x, int decimals, char decimal_separator);

namespace detail {
// FixedDecimalCode of a number other than zero with 0..kMaxDecimals decimals.
[[nodiscard]] std::uint32_t NonZeroFixedDecimalCode(float x, int decimals);
}  // namespace detail

// FixedDecimal's number as the code of its cell (platform::csv::decimal_code; the separator is the
// line's), kEmptyDecimalCode where FixedDecimal gives none. A code in a register, not a decimal in memory:
// a result line's writer passes some ten million numbers a run, and a decimal built field by field on the
// stack and read back whole kept each of them waiting. Inline for a zero of either sign ("0,00" or
// "-0,00" as the exact conversion writes it), which most result cells of most hours hold.
[[nodiscard]] inline std::uint32_t FixedDecimalCode(float x, int decimals) {
  if (static_cast<unsigned>(decimals) > static_cast<unsigned>(platform::csv::kMaxDecimals))
    return platform::csv::kEmptyDecimalCode;
  if (x != 0.0f) return detail::NonZeroFixedDecimalCode(x, decimals);
  return platform::csv::decimal_code({0, static_cast<std::uint8_t>(decimals), std::signbit(x), '.'});
}

// FixedText's number as the digits of its text, for a table's decimal cell; false where that text is no
// such decimal (more than 3 decimals, too many digits, exponent notation, not finite) or only the exact
// conversion can tell: the caller then writes FixedText.
[[nodiscard]] inline bool FixedDecimal(float x, int decimals, char decimal_separator, platform::csv::Decimal& value) {
  const std::uint32_t code = FixedDecimalCode(x, decimals);
  if (code == platform::csv::kEmptyDecimalCode) return false;
  value = platform::csv::decimal_of_code(code, decimal_separator);
  return true;
}

[[nodiscard]] std::string FormatOrDashes3(float x, char decimal_separator);
[[nodiscard]] std::string FormatOrDashes2(float x, char decimal_separator);
[[nodiscard]] std::string FormatOrDashes(std::string_view unit, float x, char decimal_separator);
[[nodiscard]] std::string FormatOrText(std::string_view substitute, float x, char decimal_separator);
[[nodiscard]] std::string FormatIntOrDashes(std::string_view unit, float x, char decimal_separator);
// 3, 2, 1 or 0 decimals below 99999, 999999, 9999999 and above.
[[nodiscard]] std::string FormatValueUnit(std::string_view unit, std::string_view substitute, float x,
                                          char decimal_separator);
// 3, 2, 1 or 0 decimals below 100, 1000, 10000 and above.
[[nodiscard]] std::string FormatValueUnit2(std::string_view unit, std::string_view substitute, float x,
                                           char decimal_separator);

// The number a text gives, read with the user's decimal separator (blanks around it allowed, a sign,
// digits, the separator and an exponent); nothing for a text that is not a number.
[[nodiscard]] std::optional<double> TextToFloat(std::string_view text, char decimal_separator);

// Every apostrophe replaced by a double quote.
[[nodiscard]] std::string EscapeQuotes(std::string_view text);
// The first comma replaced by a point; later commas stay.
[[nodiscard]] std::string CommaToPoint(std::string_view text);

// Display names of the standard profiles 0..45; the caller's text stays as it is for any other number.
void UsageProfileName(int number, std::string& name);
void ResidentialProfileName(int number, std::string& name);

}  // namespace calc
