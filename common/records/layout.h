// layout.h: how a fixed-record layout is described. Every record type of the task files is a table of
// fields (name as in the record tables, byte offset, type, bytes per element, element count); this is
// the only place in the system where offsets exist. record.h gives typed access over such a table.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

namespace common::records {

enum class FieldType {
  Byte,    // 8-bit unsigned (the system's Byte fields: small codes and percentages)
  Int16,   // 16-bit signed, little-endian (also check boxes and list indexes)
  Int32,   // 32-bit signed, little-endian
  Single,  // 32-bit IEEE 754, little-endian
  Double,  // 64-bit IEEE 754, little-endian
  Text,    // fixed text of `size` bytes in code page 1250, blank-padded, no terminator
  Bytes,   // raw bytes (reserved blocks), carried as read
};

constexpr std::size_t element_size(FieldType t, std::size_t text_size) {
  switch (t) {
    case FieldType::Byte: return 1;
    case FieldType::Int16: return 2;
    case FieldType::Int32: return 4;
    case FieldType::Single: return 4;
    case FieldType::Double: return 8;
    case FieldType::Text: return text_size;
    case FieldType::Bytes: return text_size;
  }
  return 0;
}

// One field. For Text and Bytes `size` is the bytes of one element; for numbers it is ignored
// (pass 0) and the element size follows from the type. `count` > 1 makes an array (a control array
// or a per-month table), elements stored one after the other.
struct Field {
  std::string_view name;
  std::size_t offset;
  FieldType type;
  std::size_t size = 0;
  std::size_t count = 1;

  constexpr std::size_t element_bytes() const { return element_size(type, size); }
  constexpr std::size_t bytes() const { return element_bytes() * count; }
  constexpr std::size_t end() const { return offset + bytes(); }
};

// A layout without its type, for code that walks any record (tests, dumps, generic checks).
struct LayoutView {
  std::string_view name;
  std::size_t length;
  std::span<const Field> fields;
};

// Shorthands for the layout tables.
constexpr Field u8(std::string_view n, std::size_t off, std::size_t count = 1) {
  return {n, off, FieldType::Byte, 0, count};
}
constexpr Field i16(std::string_view n, std::size_t off, std::size_t count = 1) {
  return {n, off, FieldType::Int16, 0, count};
}
constexpr Field i32(std::string_view n, std::size_t off, std::size_t count = 1) {
  return {n, off, FieldType::Int32, 0, count};
}
constexpr Field f32(std::string_view n, std::size_t off, std::size_t count = 1) {
  return {n, off, FieldType::Single, 0, count};
}
constexpr Field f64(std::string_view n, std::size_t off, std::size_t count = 1) {
  return {n, off, FieldType::Double, 0, count};
}
constexpr Field text(std::string_view n, std::size_t off, std::size_t size, std::size_t count = 1) {
  return {n, off, FieldType::Text, size, count};
}
constexpr Field bytes(std::string_view n, std::size_t off, std::size_t size) {
  return {n, off, FieldType::Bytes, size, 1};
}

// True when the fields follow one another from offset 0 without gap or overlap and end exactly at
// `length`. Every layout is checked with this at compile time.
constexpr bool is_contiguous(std::span<const Field> fields, std::size_t length) {
  std::size_t next = 0;
  for (const Field& f : fields) {
    if (f.offset != next || f.bytes() == 0) return false;
    next = f.end();
  }
  return next == length;
}

// The first field whose name is not unique, or an empty view when all names are unique.
constexpr std::string_view duplicate_name(std::span<const Field> fields) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    for (std::size_t j = i + 1; j < fields.size(); ++j)
      if (fields[i].name == fields[j].name) return fields[i].name;
  return {};
}

// Index of the field called `name`, or fields.size() when there is none.
constexpr std::size_t find_field(std::span<const Field> fields, std::string_view name) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == name) return i;
  return fields.size();
}

}  // namespace common::records
