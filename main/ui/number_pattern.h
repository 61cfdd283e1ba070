// number_pattern.h: numbers shown by the data pages' format patterns ("###0.0#", "####0.00", "###0"):
// no grouping, at least one digit before the separator, between `min_decimals` and `max_decimals`
// decimals (rounded), the locale's separator. Independent of the process locale.
#pragma once

#include <string>

namespace pages {

[[nodiscard]] std::string PatternText(double value, int min_decimals, int max_decimals, char separator);

}  // namespace pages
