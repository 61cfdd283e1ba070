// number_pattern.h: numbers shown by the data pages' format patterns ("###0.0#", "####0.00", "###0"):
// no grouping, at least one digit before the separator, between `min_decimals` and `max_decimals`
// decimals, the locale's separator. Independent of the process locale.
#pragma once

#include <string>

namespace pages {

// The pages show the stored single-precision value, so they round exactly as the protocols do: this is
// common::FormatNumberMask with the mask "0." + min "0" + (max - min) "#" (7 significant digits first,
// a halfway digit away from zero: 2.675 -> "2,68", 20.345 -> "20,35"). A NaN or infinite value, which
// a page may still hold while the user types, is shown as the plain text of the value.
[[nodiscard]] std::string PatternText(double value, int min_decimals, int max_decimals, char separator);

}  // namespace pages
