/*
 * Converts one element of a record field between the record's raw bytes and a number or a text,
 * choosing the width from the field's type at run time. FieldByName supplies the field, and
 * FieldSlot::at() gives the byte position that the four accessors share. A slot holds a reference
 * to its field, so the layout's field array must outlive it.
 */
#include "main/ui/record_field_slot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/text/fixed_text.h"

namespace pages {
namespace {

// A number whose whole part the integer type holds; an overflow stores nothing, so the field keeps
// what it held instead of a wrapped value.
template <class Int>
bool Fits(double value) {
  // Dropping the fraction first lets 32767.9 into an Int16 as 32767, while 32768 is refused. NaN
  // fails both comparisons, so it is refused too.
  const double whole = std::trunc(value);
  return whole >= static_cast<double>(std::numeric_limits<Int>::min()) &&
         whole <= static_cast<double>(std::numeric_limits<Int>::max());
}

}  // namespace

using common::records::Field;
using common::records::FieldType;

const Field& FieldByName(std::span<const Field> fields, std::string_view name) {
  const std::size_t i = common::records::find_field(fields, name);
  if (i == fields.size()) throw std::logic_error("control table names an unknown field: " + std::string(name));
  return fields[i];
}

double FieldSlot::number(std::span<const char> r) const {
  // The caller must pass a record that holds the whole element. The wider types are copied with
  // memcpy because a field's offset need not suit their alignment.
  const char* p = r.data() + at();
  switch (field.type) {
    case FieldType::Byte: return static_cast<unsigned char>(*p);
    case FieldType::Int16: { int16_t v; std::memcpy(&v, p, 2); return v; }
    case FieldType::Int32: { int32_t v; std::memcpy(&v, p, 4); return v; }
    case FieldType::Single: { float v; std::memcpy(&v, p, 4); return v; }
    case FieldType::Double: { double v; std::memcpy(&v, p, 8); return v; }
    default: return 0;
  }
}

void FieldSlot::setNumber(std::span<char> r, double value) const {
  char* p = r.data() + at();
  switch (field.type) {
    // The cast drops the fraction after the clamp: 300 gives 255, -5 gives 0 and 12.7 gives 12.
    case FieldType::Byte: *p = static_cast<char>(static_cast<unsigned char>(std::clamp(value, 0.0, 255.0))); break;
    case FieldType::Int16:
      if (Fits<int16_t>(value)) { const auto v = static_cast<int16_t>(value); std::memcpy(p, &v, 2); }
      break;
    case FieldType::Int32:
      if (Fits<int32_t>(value)) { const auto v = static_cast<int32_t>(value); std::memcpy(p, &v, 4); }
      break;
    case FieldType::Single: { const auto v = static_cast<float>(value); std::memcpy(p, &v, 4); break; }
    case FieldType::Double: std::memcpy(p, &value, 8); break;
    default: break;
  }
}

std::string FieldSlot::text(std::span<const char> r) const {
  return platform::text::read_fixed_text(r.subspan(at(), field.element_bytes()));
}

void FieldSlot::setText(std::span<char> r, std::string_view value) const {
  platform::text::write_fixed_text(r.subspan(at(), field.element_bytes()), value);
}

}  // namespace pages
