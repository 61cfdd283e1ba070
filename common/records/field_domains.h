// field_domains.h: the physical domain and the defined codes of record fields, as one table. The
// readers refuse a record whose value lies outside (record_value_check.h); a page that writes the
// field can check its input against the same entry.
//
// An entry refuses only what cannot be: a code the record layout does not define, a negative
// thickness, area, volume, conductivity or flow, an area, length, U or psi beyond what a building or
// a construction can have, a share outside 0 to 100 %, a temperature no climate or set point reaches,
// a latitude beyond the poles. Every value a real building can have passes; values that are merely
// unusual are the pages' value-limit warnings, not this table. A number field without an entry of its
// own still has one: 16-bit codes and counts within -1..9999, quantities within ±10¹² (field_domain).
#pragma once

#include <span>
#include <string_view>

#include "common/records/layout.h"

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

// The domain that holds for the field: its own entry, else the one of every code (16-bit integers)
// or every quantity (Single, Double); nullptr for bytes, colours (32-bit), texts and raw blocks.
// The gate of the records and a page's limit check of the field use this one accessor.
[[nodiscard]] const FieldDomain* field_domain(std::string_view layout, const Field& field);

// True when the value lies inside the domain (false for NaN).
[[nodiscard]] constexpr bool inside(const FieldDomain& d, double value) {
  return value >= d.lowest && value <= d.highest;
}

}  // namespace common::records
