// record_value_check.cpp: the number gate of the fixed records.
#include "common/records/record_value_check.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace common::records {

namespace {

bool IsReserved(std::string_view name) { return name.starts_with("Reserv") || name.starts_with("Rezerv"); }

template <class T>
double Load(std::span<const char> bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return static_cast<double>(value);
}

// The element as a number; nullopt for texts and raw blocks.
std::optional<double> NumberAt(const Field& f, std::span<const char> bytes, std::size_t i) {
  const std::size_t offset = f.offset + i * f.element_bytes();
  switch (f.type) {
    case FieldType::Byte: return Load<uint8_t>(bytes, offset);
    case FieldType::Int16: return Load<int16_t>(bytes, offset);
    case FieldType::Int32: return Load<int32_t>(bytes, offset);
    case FieldType::Single: return Load<float>(bytes, offset);
    case FieldType::Double: return Load<double>(bytes, offset);
    case FieldType::Text:
    case FieldType::Bytes: return std::nullopt;
  }
  return std::nullopt;
}

// `before` empty: every element is checked; else only the elements whose bytes differ from it.
std::optional<RecordValueFault> CheckField(std::string_view layout, const Field& f, std::span<const char> bytes,
                                           std::span<const char> before) {
  if (IsReserved(f.name)) return std::nullopt;
  const FieldDomain* domain = field_domain(layout, f);
  for (std::size_t i = 0; i < f.count; ++i) {
    const std::size_t at = f.offset + i * f.element_bytes();
    if (!before.empty() && std::memcmp(bytes.data() + at, before.data() + at, f.element_bytes()) == 0) continue;
    const auto value = NumberAt(f, bytes, i);
    if (!value) return std::nullopt;
    if (!std::isfinite(*value)) return RecordValueFault{f.name, i, f.count, *value, nullptr};
    if (domain && !inside(*domain, *value)) return RecordValueFault{f.name, i, f.count, *value, domain};
  }
  return std::nullopt;
}

}  // namespace

std::optional<RecordValueFault> check_record_values(const LayoutView& layout, std::span<const char> bytes) {
  if (bytes.size() < layout.length) return std::nullopt;  // a short record is the length check's to refuse
  for (const Field& f : layout.fields)
    if (auto fault = CheckField(layout.name, f, bytes, {})) return fault;
  return std::nullopt;
}

std::optional<RecordValueFault> check_changed_record_values(const LayoutView& layout, std::span<const char> bytes,
                                                            std::span<const char> before) {
  if (bytes.size() < layout.length) return std::nullopt;
  if (before.size() < layout.length) return check_record_values(layout, bytes);
  for (const Field& f : layout.fields)
    if (auto fault = CheckField(layout.name, f, bytes, before)) return fault;
  return std::nullopt;
}

}  // namespace common::records
