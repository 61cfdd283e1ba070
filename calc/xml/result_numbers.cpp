// result_numbers.cpp: the general number form, the tolerant number reader and the text form.
#include "calc/xml/result_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/text/decimal_text.h"

namespace calc {
namespace {

// Sets both the rounding and the upper limit of the fixed form: a number with up to 15 integer
// digits is written out, a longer one gets an exponent.
constexpr int kSignificantDigits = 15;

struct Decimal {
  std::string digits;  // significant digits, no trailing zeros, at least one
  int exponent = 0;    // value = d.ddd x 10^exponent
};

// |value| rounded to 15 significant digits (the exact binary value rounded correctly, in any locale).
Decimal RoundedDecimal(double magnitude) {
  // The count passed is of decimals after the leading digit, hence one less than the significant
  // digits.
  const std::string text = platform::text::scientific_decimal(magnitude, kSignificantDigits - 1);
  const auto e = text.find('e');
  Decimal d;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  // The exponent is read from the already rounded text, so a carry is included: 999999999999999.9
  // rounds to digits "1" with exponent 15 and becomes "1E15".
  d.exponent = std::atoi(text.c_str() + e + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Places the separator by the exponent. Digits "25" give "0.025" for exponent -2, "2.5" for 0 and
// "2500" for 3, where zeros fill up the integer part and no separator is written.
std::string FixedForm(const Decimal& d, char separator) {
  const int integer_digits = d.exponent + 1;
  if (integer_digits <= 0) return std::string("0") + separator + std::string(-integer_digits, '0') + d.digits;
  const auto count = static_cast<std::size_t>(integer_digits);
  if (d.digits.size() <= count) return d.digits + std::string(count - d.digits.size(), '0');
  return d.digits.substr(0, count) + separator + d.digits.substr(count);
}

std::string ScientificForm(const Decimal& d, char separator) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += separator + d.digits.substr(1);
  return text + "E" + std::to_string(d.exponent);
}

// The parameter is unsigned so that the bytes of UTF-8 letters, all 0x80 or above, are not
// mistaken for control characters.
bool IsBlankOrControl(unsigned char c) { return c <= 0x20 || c == 0x7F; }

}  // namespace

std::string GeneralText(double value, char decimal_separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Negative zero also compares equal here, so it is written without a sign.
  if (value == 0.0) return "0";
  const Decimal d = RoundedDecimal(std::fabs(value));
  const bool scientific = d.exponent < -5 || d.exponent >= kSignificantDigits;
  const std::string body = scientific ? ScientificForm(d, decimal_separator) : FixedForm(d, decimal_separator);
  return value < 0 ? "-" + body : body;
}

std::optional<double> ParseResultNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  // Both separators become a point before parsing, so "65,3" reads as 65.3. Grouped digits are not
  // supported: "1,234.5" turns into "1.234.5" and is refused.
  std::string swapped(text);
  for (char& c : swapped)
    if (c == ',') c = '.';
  const char* first = swapped.data();
  const char* last = first + swapped.size();
  if (*first == '+') ++first;  // from_chars refuses a plus sign
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // The whole text must be consumed, so a number followed by a unit is refused, as is one out of
  // range.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

float xml::TextToFloat(std::string_view text) {
  const auto value = ParseResultNumber(text);
  return value ? static_cast<float>(*value) : 0.0f;
}

std::string ResultText(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlankOrControl(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && IsBlankOrControl(static_cast<unsigned char>(text[end - 1]))) --end;
  std::string result(text.substr(begin, end - begin));
  // Inner characters are replaced one for one, so a line break of two characters leaves two
  // blanks.
  for (char& c : result)
    if (IsBlankOrControl(static_cast<unsigned char>(c))) c = ' ';
  return result;
}

}  // namespace calc
