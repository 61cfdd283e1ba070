// record.h: typed access to one fixed-length record over its byte buffer. A record type is
// `Record<XyzLayout>`, where the layout struct (one header per record type in this folder) provides
//
//   static constexpr std::string_view kName;     // e.g. "TaskRecord"
//   static constexpr std::size_t kLength;        // bytes per record
//   static constexpr Field kFields[];            // the field table, in file order
//
// Field names are checked at compile time: `rec.text("NazevBudovy")` does not compile when the layout
// has no text field of that name. Numbers are little-endian; texts go through code page 1250 (cut to
// the field's bytes, blank-padded, "?" for characters the code page lacks, trimmed on read). Bytes the
// caller never sets (reserved blocks) are carried exactly as read.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/layout.h"
#include "platform/text/fixed_text.h"

namespace common::records {

static_assert(std::endian::native == std::endian::little, "record access assumes a little-endian host");

namespace detail {
// Compile-time lookup; a missing name or a type mismatch throws inside a constant expression, which
// turns a misspelt field into a compile error.
template <class L>
consteval std::size_t field_index(std::string_view name, FieldType type) {
  const std::size_t i = find_field(L::kFields, name);
  if (i == std::size(L::kFields)) throw std::logic_error("pole tohoto jména ve skladbě záznamu není");
  if (L::kFields[i].type != type) throw std::logic_error("pole je jiného typu");
  return i;
}
}  // namespace detail

// A field name checked against layout L and type T at compile time.
template <class L, FieldType T>
struct FieldName {
  std::size_t index;
  template <std::size_t N>
  consteval FieldName(const char (&name)[N]) : index(detail::field_index<L>(std::string_view(name, N - 1), T)) {}
  constexpr const Field& field() const { return L::kFields[index]; }
};

template <class L>
class Record {
 public:
  using Layout = L;
  static constexpr std::size_t kLength = L::kLength;
  static_assert(is_contiguous(L::kFields, L::kLength), "layout has a gap, an overlap or a wrong length");
  static_assert(duplicate_name(L::kFields).empty(), "layout names a field twice");

  // A record of zero bytes (what a page starts from before it sets its defaults).
  Record() : bytes_(kLength, '\0') {}

  // A record over bytes read from a file; `raw` must hold exactly kLength bytes.
  static Record from_bytes(std::span<const char> raw) {
    if (raw.size() != kLength) throw std::invalid_argument("bajty záznamu mají špatnou délku");
    Record r;
    std::memcpy(r.bytes_.data(), raw.data(), kLength);
    return r;
  }

  static constexpr LayoutView layout() { return {L::kName, L::kLength, L::kFields}; }

  std::span<const char> bytes() const { return bytes_; }
  std::span<char> mutable_bytes() { return bytes_; }

  using U8 = FieldName<L, FieldType::Byte>;
  using I16 = FieldName<L, FieldType::Int16>;
  using I32 = FieldName<L, FieldType::Int32>;
  using F32 = FieldName<L, FieldType::Single>;
  using F64 = FieldName<L, FieldType::Double>;
  using Txt = FieldName<L, FieldType::Text>;
  using Raw = FieldName<L, FieldType::Bytes>;

  uint8_t u8(U8 f, std::size_t i = 0) const { return load<uint8_t>(f.field(), i); }
  int16_t i16(I16 f, std::size_t i = 0) const { return load<int16_t>(f.field(), i); }
  int32_t i32(I32 f, std::size_t i = 0) const { return load<int32_t>(f.field(), i); }
  float f32(F32 f, std::size_t i = 0) const { return load<float>(f.field(), i); }
  double f64(F64 f, std::size_t i = 0) const { return load<double>(f.field(), i); }
  std::string text(Txt f, std::size_t i = 0) const {
    return platform::text::read_fixed_text(element(f.field(), i));
  }
  // The text as stored, or nullopt when it holds bytes that are not code page 1250 text.
  std::optional<std::string> text_strict(Txt f, std::size_t i = 0) const {
    return platform::text::read_fixed_text_strict(element(f.field(), i));
  }
  std::span<const char> raw(Raw f) const { return element(f.field(), 0); }

  void set_u8(U8 f, uint8_t v, std::size_t i = 0) { store(f.field(), i, v); }
  void set_i16(I16 f, int16_t v, std::size_t i = 0) { store(f.field(), i, v); }
  void set_i32(I32 f, int32_t v, std::size_t i = 0) { store(f.field(), i, v); }
  void set_f32(F32 f, float v, std::size_t i = 0) { store(f.field(), i, v); }
  void set_f64(F64 f, double v, std::size_t i = 0) { store(f.field(), i, v); }
  void set_text(Txt f, std::string_view utf8, std::size_t i = 0) {
    platform::text::write_fixed_text(element(f.field(), i), utf8);
  }
  std::span<char> raw(Raw f) { return element(f.field(), 0); }

  // Element count of an array field (1 for a plain field).
  static constexpr std::size_t count(std::string_view name) {
    return L::kFields[find_field(L::kFields, name)].count;
  }

  // Blank-pads every text field, as a page stores an empty form; the text fields named in `except`
  // (reserved text blocks a new record carries as zero bytes) are left as they are.
  void blank_all_texts(std::initializer_list<std::string_view> except = {}) {
    for (const Field& f : L::kFields) {
      if (f.type != FieldType::Text || std::find(except.begin(), except.end(), f.name) != except.end()) continue;
      for (std::size_t i = 0; i < f.count; ++i) platform::text::write_fixed_text(element(f, i), "");
    }
  }

  bool operator==(const Record& o) const { return bytes_ == o.bytes_; }

 private:
  std::span<const char> element(const Field& f, std::size_t i) const {
    check_index(f, i);
    return std::span<const char>(bytes_).subspan(f.offset + i * f.element_bytes(), f.element_bytes());
  }
  std::span<char> element(const Field& f, std::size_t i) {
    check_index(f, i);
    return std::span<char>(bytes_).subspan(f.offset + i * f.element_bytes(), f.element_bytes());
  }
  static void check_index(const Field& f, std::size_t i) {
    if (i >= f.count) throw std::out_of_range(std::string("index prvku za koncem pole ") + std::string(f.name));
  }
  template <class T>
  T load(const Field& f, std::size_t i) const {
    T v;
    std::memcpy(&v, element(f, i).data(), sizeof v);
    return v;
  }
  template <class T>
  void store(const Field& f, std::size_t i, T v) {
    std::memcpy(element(f, i).data(), &v, sizeof v);
  }

  std::vector<char> bytes_;
};

}  // namespace common::records
