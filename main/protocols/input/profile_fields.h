// profile_fields.h: the fields of a usage profile by name at run time. The profile repeats one set of
// fields per quantity ("Occupancy.Weekday", "HeatingSetpoint.Weekday", ...), and the profiles protocol
// walks its quantities from a table, so it names the fields with the quantity joined in. The names are
// looked up in the record's layout; a name the layout lacks is a programming error (std::logic_error).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/usage_profile_record.h"

namespace protocols {

[[nodiscard]] float ProfileSingle(const common::records::UsageProfileRecord& r, std::string_view field,
                                  std::size_t i = 0);
[[nodiscard]] std::uint8_t ProfileByte(const common::records::UsageProfileRecord& r, std::string_view field,
                                       std::size_t i = 0);

// "Quantity.Field".
[[nodiscard]] inline std::string Of(std::string_view quantity, std::string_view field) {
  return std::string(quantity) + "." + std::string(field);
}

}  // namespace protocols
