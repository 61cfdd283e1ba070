// number_pattern.h: a number of the zone page shown by its format pattern ("####0.0", "#####0.0#")
// through the shared number mask, or in the plain form (up to seven significant digits) when the
// pattern is empty; the locale's separator, independent of the process locale.
#pragma once

#include <string>
#include <string_view>

namespace pages::zone {

[[nodiscard]] std::string FormatByPattern(double value, std::string_view pattern, char separator);

}  // namespace pages::zone
