/*
 * Both readers pass the field name and element index straight to the record layer, which does the
 * lookup by name.
 */
#include "main/protocols/input/profile_fields.h"

namespace protocols {

float ProfileSingle(const common::records::UsageProfileRecord& r, std::string_view field, std::size_t i) {
  return common::records::profile_single(r, field, i);
}

std::uint8_t ProfileByte(const common::records::UsageProfileRecord& r, std::string_view field, std::size_t i) {
  return common::records::profile_byte(r, field, i);
}

}  // namespace protocols
