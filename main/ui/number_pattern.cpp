#include "main/ui/number_pattern.h"

#include <cmath>

#include "platform/text/decimal_text.h"

namespace pages {

std::string PatternText(double value, int min_decimals, int max_decimals, char separator) {
  // Halves round away from zero, as the format patterns do (0.125 -> "0.13").
  const double scale = std::pow(10.0, max_decimals);
  std::string text = platform::text::fixed_decimal(std::round(value * scale) / scale, max_decimals);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    const std::size_t keep = point + 1 + static_cast<std::size_t>(min_decimals);
    while (text.size() > keep && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    const std::size_t sep_at = text.find('.');
    if (sep_at != std::string::npos) text[sep_at] = separator;
  }
  // A value that rounds to zero carries no sign.
  if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.,") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace pages
