/*
 * Searches the limits table from its start for an exact field name.
 */
#include "main/catalogues/boundary/value_limits.h"

namespace boundary {

std::optional<ValueLimits> LimitsOf(std::string_view field) {
  for (const ValueLimits& limits : kValueLimits)
    if (limits.field == field) return limits;
  return std::nullopt;
}

bool BreaksLimits(std::string_view field, float value) {
  const auto limits = LimitsOf(field);
  // A field without limits breaks none; txtFi passes at 100, not at 101.
  return limits && (value < limits->lower || value > limits->upper);
}

}  // namespace boundary
