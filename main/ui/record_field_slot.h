// record_field_slot.h: one element of a record field found by its layout name at run time, read and
// written over the record's bytes as a number or a text. The pages whose controls come from a table
// (control, field name, element) show and gather their records through it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "common/records/layout.h"

namespace pages {

// The field of `fields` named `name`; an unknown name throws std::logic_error (a table fault).
[[nodiscard]] const common::records::Field& FieldByName(std::span<const common::records::Field> fields,
                                                        std::string_view name);

struct FieldSlot {
  const common::records::Field& field;
  std::size_t element;

  [[nodiscard]] std::size_t at() const { return field.offset + element * field.element_bytes(); }
  // Byte, Integer, Long, Single or Double as a number; 0 for other types.
  [[nodiscard]] double number(std::span<const char> r) const;
  // Stored in the field's type (a Byte clamped to 0..255, integers truncated; a number an integer
  // field cannot hold leaves the field as it was).
  void setNumber(std::span<char> r, double value) const;
  [[nodiscard]] std::string text(std::span<const char> r) const;
  void setText(std::span<char> r, std::string_view value) const;
};

}  // namespace pages
