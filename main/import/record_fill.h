// record_fill.h: filling a whole field of a record by a name composed at run time ("<Block>.<Member>"),
// for the converters that set the same members in every schedule block.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/records/block_moves.h"

namespace import_previous {

inline std::string Member(std::string_view block, std::string_view member) {
  return std::string(block) + "." + std::string(member);
}

// Every byte of the field.
template <class L>
void FillBytes(common::records::Record<L>& r, const std::string& name, std::uint8_t byte) {
  const auto& f = common::records::detail::field_named<L>(name);
  std::memset(r.mutable_bytes().data() + f.offset, byte, f.bytes());
}

// Every element of a Single field.
template <class L>
void FillSingles(common::records::Record<L>& r, const std::string& name, float value) {
  const auto& f = common::records::detail::field_named<L>(name);
  if (f.type != common::records::FieldType::Single) throw std::logic_error("not a Single field: " + name);
  for (std::size_t i = 0; i < f.count; ++i) std::memcpy(r.mutable_bytes().data() + f.offset + 4 * i, &value, 4);
}

// The first byte of a Byte field.
template <class L>
std::uint8_t ByteOf(const common::records::Record<L>& r, const std::string& name) {
  return static_cast<std::uint8_t>(r.bytes()[common::records::detail::field_named<L>(name).offset]);
}

// The first element of a Single field, read and written by a run-time name.
template <class L>
float SingleOf(const common::records::Record<L>& r, const std::string& name) {
  float v;
  std::memcpy(&v, r.bytes().data() + common::records::detail::field_named<L>(name).offset, 4);
  return v;
}
template <class L>
void SetSingle(common::records::Record<L>& r, const std::string& name, float v) {
  std::memcpy(r.mutable_bytes().data() + common::records::detail::field_named<L>(name).offset, &v, 4);
}

}  // namespace import_previous
