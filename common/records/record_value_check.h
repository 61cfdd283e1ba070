// record_value_check.h: the number gate of the fixed records. Every Single and Double field of a
// record holds a finite number and lies inside the domain the table gives the field (field_domains.h). Reserved fields (named "Reserv..." or "Rezerv...") are carried as read and never
// used, so they are not checked. Readers that compute with a record check it once after reading.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "common/records/field_domains.h"
#include "common/records/layout.h"

namespace common::records {

struct RecordValueFault {
  std::string_view field;               // the field's name in its layout
  std::size_t element = 0;              // 0-based element of an array field
  std::size_t count = 1;                // elements of the field (1: no array)
  double value = 0;                     // the value read (NaN or infinite when not finite)
  const FieldDomain* domain = nullptr;  // nullptr: the value is not a finite number
};

// The first bad value of the record in field order, or nullopt. `bytes` holds one whole record.
[[nodiscard]] std::optional<RecordValueFault> check_record_values(const LayoutView& layout,
                                                                  std::span<const char> bytes);

// As above, but an element whose bytes equal those of `before` (a whole record of the same layout:
// the record as it was read) is not checked: the first bad value that differs from it.
[[nodiscard]] std::optional<RecordValueFault> check_changed_record_values(const LayoutView& layout,
                                                                          std::span<const char> bytes,
                                                                          std::span<const char> before);

}  // namespace common::records
