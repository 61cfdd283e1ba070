// hourly_cell.cpp: cell numbers of the hourly CSV files.
#include "common/hourly_cell.h"

#include <cmath>
#include <string>

#include "common/number_text.h"

namespace common {

float HourlyCellNumber(std::string_view text) {
  // Normalising to "." and converting with "." reads both separators, whatever the user's locale.
  std::string normalised(text);
  FixDecimalSeparator(normalised, '.');
  return TextToNumber(normalised, '.');
}

std::optional<unsigned char> HourlyCellByte(std::string_view text) {
  const double rounded = std::nearbyint(static_cast<double>(HourlyCellNumber(text)));
  if (!std::isfinite(rounded) || rounded < 0.0 || rounded > 255.0) return std::nullopt;
  return static_cast<unsigned char>(rounded);
}

}  // namespace common
