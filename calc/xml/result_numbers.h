// result_numbers.h: number texts of the results file. The writers use the "general" form (the stored
// Single widened exactly, 15 significant digits, exponent form below 1e-5 and from 1e15) and the fixed
// form of the protocols (calc/model/protocol_texts.h), each with the decimal separator passed in
// (normally UserDecimalSeparator()). The readers accept either separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The general form: 15 significant digits, trailing zeros and a trailing separator dropped, "0" for
// zero, a leading "-" for negative values; below 1e-5 or from 1e15 in magnitude mantissa + "E" +
// exponent ("1.5E-6", "1E20"). "NAN", "INF" and "-INF" for values that are not finite.
[[nodiscard]] std::string GeneralText(double value, char decimal_separator);
// A stored Single in the general form (widened exactly: 0.3f gives 0.300000011920929).
[[nodiscard]] inline std::string GeneralText(float value, char decimal_separator) {
  return GeneralText(static_cast<double>(value), decimal_separator);
}

// A number text of the results file with "," or "." as separator, blanks around it allowed; nullopt
// for any other text.
[[nodiscard]] std::optional<double> ParseResultNumber(std::string_view text);
namespace xml {
// The writers' conversion: the number of the text as a Single, 0 for a text that is not a number. Its
// own namespace keeps it apart from calc::TextToFloat(text, separator) of the protocol texts, which
// reports a text that is not a number.
[[nodiscard]] float TextToFloat(std::string_view text);
}  // namespace xml

// A name or other text as the results file holds it: leading and trailing blanks and control
// characters removed, a control character inside written as a blank (it would make the file invalid).
[[nodiscard]] std::string ResultText(std::string_view text);

}  // namespace calc
