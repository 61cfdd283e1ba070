#include "main/pages/zone/number_pattern.h"

#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"

namespace pages::zone {

std::string FormatByPattern(double value, std::string_view pattern, char separator) {
  if (!std::isfinite(value)) return "0";  // a damaged value shows as nothing typed
  if (pattern.empty()) return common::PlainNumberText(value, separator);
  return common::FormatNumberMask(static_cast<float>(value), pattern, separator);
}

}  // namespace pages::zone
