/*
 * Formats a number by a digit mask, working on decimal digits instead of binary arithmetic. The
 * value becomes a digit string with a point position, is rounded on that string, and is then laid
 * out as integer part, separator and fraction. ValueThroughMask reads the result back, giving the
 * number that the masked text shows.
 */
#include "common/number_mask.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "common/number_text.h"
#include "platform/text/decimal_text.h"

namespace common {
namespace {

// A non-negative decimal 0.d1d2d3... x 10^point, its digits without leading zeros (empty for zero).
struct DecimalDigits {
  std::string digits;
  int point = 0;
};

// The value's text of 7 significant digits ("1.5e+10", "0.000125", "123.4567") as digits and point.
DecimalDigits SevenDigits(double magnitude) {
  const std::string text = platform::text::general_decimal(magnitude, 7);
  const std::size_t e = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  const std::size_t dot = mantissa.find('.');
  DecimalDigits d;
  d.digits = mantissa.substr(0, dot) + (dot == std::string::npos ? "" : mantissa.substr(dot + 1));
  // "1.5e+10" gives digits "15" and point 1 + 10 = 11; "0.000125" ends as "125" with point -3 once
  // its four leading zeros are gone.
  d.point = static_cast<int>(dot == std::string::npos ? mantissa.size() : dot) + exponent;
  std::size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  d.digits.erase(0, lead);
  d.point -= static_cast<int>(lead);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounded to `decimals` places, a 5 in the first dropped place rounding up (away from zero).
void RoundToDecimals(DecimalDigits& d, int decimals) {
  // Count of digits that stay; it is zero or negative when the value starts beyond the last
  // decimal kept.
  const int keep = d.point + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  // With keep 0 the first digit still decides: 0.006 to two decimals becomes 0.01. Below 0 the
  // value vanishes.
  const bool up = keep >= 0 && d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) d.digits[static_cast<std::size_t>(i)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      // The carry ran through every kept digit: 9.996 to two decimals turns "999" into "1000" and
      // moves the point from 1 to 2, giving 10.00.
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
}

// Digit i of 0.d1d2d3... (i from 0), or 0 beyond the digits held.
char DigitAt(const DecimalDigits& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

}  // namespace

std::string FormatNumberMask(float value, std::string_view mask, char decimal_separator) {
  if (!std::isfinite(value)) throw std::domain_error("nekonečné číslo nemá text");
  const std::size_t dot = mask.find('.');
  const std::string_view int_mask = mask.substr(0, dot);
  const std::string_view dec_mask = dot == std::string_view::npos ? std::string_view{} : mask.substr(dot + 1);
  const int decimals = static_cast<int>(dec_mask.size());
  const std::size_t last_zero = dec_mask.find_last_of('0');
  const int required_decimals = last_zero == std::string_view::npos ? 0 : static_cast<int>(last_zero) + 1;
  int required_integer_digits = 0;
  for (char c : int_mask) required_integer_digits += c == '0' ? 1 : 0;

  // Seven digits come first so that binary error can't tip a half: 1.005f is stored slightly below
  // 1.005, yet "0.00" gives 1.01.
  DecimalDigits d = SevenDigits(std::fabs(static_cast<double>(value)));
  RoundToDecimals(d, decimals);

  std::string integer;
  for (int i = 0; i < d.point; ++i) integer += DigitAt(d, i);
  if (static_cast<int>(integer.size()) < required_integer_digits)
    integer.insert(0, static_cast<std::size_t>(required_integer_digits) - integer.size(), '0');
  std::string fraction;
  // A negative index reads as 0, which supplies the zeros after the point: 0.01 has digits "1" and
  // point -1.
  for (int i = 0; i < decimals; ++i) fraction += DigitAt(d, d.point + i);
  while (static_cast<int>(fraction.size()) > required_decimals && fraction.back() == '0') fraction.pop_back();

  // The sign is decided after rounding, so -0.004 under "0.00" is "0.00".
  std::string text = (value < 0 && !d.digits.empty()) ? "-" : "";
  text += integer;
  if (!fraction.empty()) text += decimal_separator + fraction;
  return text;
}

float ValueThroughMask(float value, std::string_view mask) {
  if (!std::isfinite(value)) return 0.0f;
  // Writing and reading use the same '.', so the result doesn't depend on the user's separator.
  return TextToNumber(FormatNumberMask(value, mask, '.'), '.');
}

}  // namespace common
