#include "common/number_format.h"

#include <cmath>

#include "platform/text/decimal_text.h"

namespace common {
namespace {

struct Digits {
  int min_integer = 0;
  int min_decimals = 0;
  int max_decimals = 0;
};

Digits ParsePattern(std::string_view pattern) {
  if (pattern == "fixed") pattern = "0.00";
  Digits d;
  const std::size_t point = pattern.find('.');
  const std::string_view whole = pattern.substr(0, point);
  if (whole.find('0') != std::string_view::npos) d.min_integer = 1;
  if (point == std::string_view::npos) return d;
  for (const char c : pattern.substr(point + 1)) {
    if (c == '0') ++d.min_decimals;
    if (c == '0' || c == '#') ++d.max_decimals;
  }
  return d;
}

// Half away from zero at `decimals` places, on the decimal text of the value (which holds the binary
// value exactly enough for the places shown).
double RoundHalfAway(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const std::string digits = platform::text::fixed_decimal(std::fabs(value) * scale, 6);
  const double scaled = std::floor(*platform::text::parse_decimal(digits) + 0.5);
  return std::copysign(scaled / scale, value);
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern, char decimal_separator) {
  const Digits d = ParsePattern(pattern);
  if (!std::isfinite(value)) return platform::text::general_decimal(value, 7);
  const double rounded = RoundHalfAway(value, d.max_decimals);
  std::string text = platform::text::fixed_decimal(rounded == 0 ? 0.0 : rounded, d.max_decimals);
  if (d.max_decimals > d.min_decimals) {
    std::size_t keep = text.size() - static_cast<std::size_t>(d.max_decimals - d.min_decimals);
    while (text.size() > keep && text.back() == '0') text.pop_back();
  }
  if (!text.empty() && text.back() == '.') text.pop_back();
  const bool negative = text.front() == '-';
  std::string_view body(text);
  if (negative) body.remove_prefix(1);
  if (d.min_integer == 0 && body.substr(0, 2) == "0.") body.remove_prefix(1);
  if (d.min_integer == 0 && body == "0") body = std::string_view();
  std::string out = (negative ? "-" : "") + std::string(body);
  return platform::text::with_decimal_separator(out, decimal_separator);
}

std::string SingleText(float value, char decimal_separator) {
  std::string text = platform::text::general_decimal(static_cast<double>(value), 7);
  if (const std::size_t e = text.find('e'); e != std::string::npos) text[e] = 'E';
  if (text == "-0") text = "0";
  return platform::text::with_decimal_separator(text, decimal_separator);
}

}  // namespace common
