/*
 * Turns numbers into display text: one path goes through the digit masks of number_mask.h, the
 * other writes up to seven significant digits, and both take the decimal separator from the
 * caller.
 */
#include "common/number_format.h"

#include <cmath>

#include "common/number_mask.h"
#include "platform/text/decimal_text.h"

namespace common {

std::string FormatPattern(double value, std::string_view pattern, char decimal_separator) {
  // FormatNumberMask throws on NaN and infinity, so these values leave before the call.
  if (!std::isfinite(value)) return platform::text::general_decimal(value, 7);
  // The windows show stored single-precision values: the protocols' one rounding rule decides.
  return FormatNumberMask(static_cast<float>(value), pattern == "fixed" ? std::string_view("0.00") : pattern,
                          decimal_separator);
}

std::string SingleText(float value, char decimal_separator) {
  std::string text = platform::text::general_decimal(static_cast<double>(value), 7);
  if (const std::size_t e = text.find('e'); e != std::string::npos) text[e] = 'E';
  if (text == "-0") text = "0";
  return platform::text::with_decimal_separator(text, decimal_separator);
}

}  // namespace common
