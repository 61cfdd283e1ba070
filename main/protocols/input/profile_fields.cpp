#include "main/protocols/input/profile_fields.h"

#include <cstring>
#include <stdexcept>

namespace protocols {
namespace {

using common::records::Field;
using common::records::FieldType;
using common::records::UsageProfileRecord;
using common::records::UsageProfileRecordLayout;

std::span<const char> Element(const UsageProfileRecord& r, std::string_view name, FieldType type, std::size_t i) {
  const std::size_t index = common::records::find_field(UsageProfileRecordLayout::kFields, name);
  if (index == std::size(UsageProfileRecordLayout::kFields)) throw std::logic_error("no profile field " + std::string(name));
  const Field& f = UsageProfileRecordLayout::kFields[index];
  if (f.type != type || i >= f.count) throw std::logic_error("profile field of another kind: " + std::string(name));
  return r.bytes().subspan(f.offset + i * f.element_bytes(), f.element_bytes());
}

}  // namespace

float ProfileSingle(const UsageProfileRecord& r, std::string_view field, std::size_t i) {
  float v;
  std::memcpy(&v, Element(r, field, FieldType::Single, i).data(), sizeof v);
  return v;
}

std::uint8_t ProfileByte(const UsageProfileRecord& r, std::string_view field, std::size_t i) {
  return static_cast<std::uint8_t>(Element(r, field, FieldType::Byte, i)[0]);
}

}  // namespace protocols
