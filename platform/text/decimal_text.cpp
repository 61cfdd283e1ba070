// decimal_text.cpp: locale-free decimal texts through std::to_chars and std::from_chars.
#include "platform/text/decimal_text.h"

#include <charconv>
#include <cmath>

namespace platform::text {
namespace {

std::string format(double value, std::chars_format form, int precision) {
  char buffer[400];  // the longest fixed text of a double with a few decimals fits
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, form, precision);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

// A number's decimal text of seven significant digits as mantissa × 10^exponent (|mantissa| < 10^7).
struct SevenDigits {
  long long mantissa = 0;
  int exponent = 0;
};

std::optional<SevenDigits> seven_digit_parts(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const std::string text = format(value, std::chars_format::scientific, 6);  // "-3.600000e-01"
  SevenDigits parts;
  std::size_t i = text[0] == '-' ? 1 : 0;
  for (; i < text.size() && text[i] != 'e'; ++i)
    if (text[i] != '.') parts.mantissa = parts.mantissa * 10 + (text[i] - '0');
  if (text[0] == '-') parts.mantissa = -parts.mantissa;
  if (i + 1 >= text.size()) return std::nullopt;
  std::size_t e = i + 1;
  if (text[e] == '+') ++e;  // from_chars takes no plus sign
  int exponent = 0;
  const auto [end, error] = std::from_chars(text.data() + e, text.data() + text.size(), exponent);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  parts.exponent = exponent - 6;
  return parts;
}

}  // namespace

std::string fixed_decimal(double value, int decimals) { return format(value, std::chars_format::fixed, decimals); }

std::string scientific_decimal(double value, int precision) {
  return format(value, std::chars_format::scientific, precision);
}

std::string general_decimal(double value, int significant) {
  return format(value, std::chars_format::general, significant);
}

double scaled_decimal_text(double value, int decimals) {
  const auto seven_digits = [](double v) { return parse_decimal(general_decimal(v, 7)).value_or(v); };
  // Seven digits of the value, then of the value moved by the places: the second only moves the point,
  // so a 5 after the last place stays an exact half.
  return seven_digits(seven_digits(value) * std::pow(10.0, decimals));
}

double round_decimal_text(double value, int decimals, HalfRounding half) {
  const double scaled = scaled_decimal_text(value, decimals);
  return (half == HalfRounding::kToEven ? std::nearbyint(scaled) : std::round(scaled)) / std::pow(10.0, decimals);
}

bool not_above_decimal_product(double value, double factor, double reference) {
  const std::optional<SevenDigits> v = seven_digit_parts(value);
  const std::optional<SevenDigits> f = seven_digit_parts(factor);
  const std::optional<SevenDigits> r = seven_digit_parts(reference);
  if (!v || !f || !r) return value <= factor * reference;
  __extension__ using Wide = __int128;  // 10^7 × 10^23 and 10^14 × 10^23 both fit
  Wide a = v->mantissa;
  Wide b = static_cast<Wide>(f->mantissa) * r->mantissa;
  const int shift = v->exponent - (f->exponent + r->exponent);
  // Numbers so far apart that no power fits differ by far more than any rounding: compare them as they are.
  if (shift > 23 || shift < -23) return value <= factor * reference;
  for (int k = 0; k < shift; ++k) a *= 10;
  for (int k = 0; k < -shift; ++k) b *= 10;
  return a <= b;
}

std::optional<double> parse_decimal(std::string_view text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::string with_decimal_separator(std::string text, char separator) {
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

}  // namespace platform::text
