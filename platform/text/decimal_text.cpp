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

}  // namespace

std::string fixed_decimal(double value, int decimals) { return format(value, std::chars_format::fixed, decimals); }

std::string scientific_decimal(double value, int precision) {
  return format(value, std::chars_format::scientific, precision);
}

std::string general_decimal(double value, int significant) {
  return format(value, std::chars_format::general, significant);
}

double round_decimal_text(double value, int decimals, HalfRounding half) {
  const auto seven_digits = [](double v) { return parse_decimal(general_decimal(v, 7)).value_or(v); };
  // Seven digits of the value, then of the value moved by the places: the second only moves the point,
  // so a 5 after the last place stays an exact half.
  const double scale = std::pow(10.0, decimals);
  const double scaled = seven_digits(seven_digits(value) * scale);
  return (half == HalfRounding::kToEven ? std::nearbyint(scaled) : std::round(scaled)) / scale;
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
