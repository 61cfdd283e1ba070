#include "main/pages/zone/number_pattern.h"

#include <charconv>
#include <cmath>

#include "common/number_text.h"

namespace pages::zone {

std::string FormatByPattern(double value, std::string_view pattern, char separator) {
  if (pattern.empty()) return common::PlainNumberText(value, separator);
  const std::size_t point = pattern.find('.');
  int min_decimals = 0, max_decimals = 0;
  if (point != std::string_view::npos) {
    for (char c : pattern.substr(point + 1)) {
      if (c == '0') ++min_decimals;
      if (c == '0' || c == '#') ++max_decimals;
    }
  }
  if (!std::isfinite(value)) value = 0;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, max_decimals);
  std::string text(buf, res.ptr);
  // Optional decimals ("#") are dropped when they are zeros.
  if (max_decimals > min_decimals) {
    std::size_t keep = text.size();
    int dropped = 0;
    while (dropped < max_decimals - min_decimals && keep > 0 && text[keep - 1] == '0') {
      --keep;
      ++dropped;
    }
    text.resize(keep);
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  if (const auto dot = text.find('.'); dot != std::string::npos) text[dot] = separator;
  return text;
}

}  // namespace pages::zone
