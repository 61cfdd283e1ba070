// number_pattern.h: a number shown by one of the page's format patterns ("####0.0", "#####0.0#",
// "######0.0##"): no grouping, at least one digit before the separator, as many decimals as the
// pattern's zeros after the point at least and its places after the point at most (rounded), the
// locale's separator. An empty pattern is the plain form (up to seven significant digits). Independent
// of the process locale.
#pragma once

#include <string>
#include <string_view>

namespace pages::zone {

[[nodiscard]] std::string FormatByPattern(double value, std::string_view pattern, char separator);

}  // namespace pages::zone
