// field_domains.h: the physical domain and the defined codes of record fields, as one table. The
// readers refuse a record whose value lies outside (record_value_check.h); a page that writes the
// field can check its input against the same entry.
//
// An entry refuses only what cannot be: a code the record layout does not define, a negative
// thickness, area, volume, conductivity or flow, a share outside 0 to 100 %, a temperature below
// absolute zero, a latitude beyond the poles. Every value a real building can have passes; values
// that are merely unusual are the pages' value-limit warnings, not this table.
#pragma once

#include <span>
#include <string_view>

namespace common::records {

struct FieldDomain {
  std::string_view layout;  // the layout's name (TaskRecord, ZoneRecord, ...)
  std::string_view field;   // the field's name; the domain holds for every element of an array
  double lowest;            // inclusive
  double highest;           // inclusive
  std::string_view why;     // Czech: the domain as the user reads it in the message
};

[[nodiscard]] std::span<const FieldDomain> field_domains();

// The entry of the field, or nullptr when the field has none.
[[nodiscard]] const FieldDomain* find_field_domain(std::string_view layout, std::string_view field);

// True when the value lies inside the domain (false for NaN).
[[nodiscard]] constexpr bool inside(const FieldDomain& d, double value) {
  return value >= d.lowest && value <= d.highest;
}

}  // namespace common::records
