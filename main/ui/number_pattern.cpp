/*
 * Turns the two decimal limits into a digit mask and leaves rounding and text to the shared mask
 * formatter.
 */
#include "main/ui/number_pattern.h"

#include <algorithm>
#include <cmath>

#include "common/number_mask.h"
#include "platform/text/decimal_text.h"

namespace pages {

std::string PatternText(double value, int min_decimals, int max_decimals, char separator) {
  if (!std::isfinite(value)) return platform::text::fixed_decimal(value, 0);
  // Limits out of order still give a mask: min 2 and max 1 make both 2, hence "0.00", and `at_most
  // - shown` never goes negative.
  const int shown = std::max(0, min_decimals);
  const int at_most = std::max(shown, max_decimals);
  std::string mask = "0";
  if (at_most > 0) {
    mask += '.';
    mask.append(static_cast<std::size_t>(shown), '0');
    mask.append(static_cast<std::size_t>(at_most - shown), '#');
  }
  return common::FormatNumberMask(static_cast<float>(value), mask, separator);
}

}  // namespace pages
