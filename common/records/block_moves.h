// block_moves.h: how a record of an older layout maps onto the current one. A move names a field of
// the older layout and the field of the current layout where its bytes begin; the bytes are copied
// unchanged (texts as their characters, numbers bit for bit). A field range names the first and the
// last field of a stretch of one layout (for files whose layout kept its positions).
//
// Both are checked at compile time: every name must exist, and a move must end on a field boundary
// of the current layout, so a misplaced block does not compile.
#pragma once

#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>

#include "common/records/record.h"

namespace common::records {

struct BlockMove {
  std::string_view from;  // field of the older layout
  std::string_view to;    // field of the current layout where the bytes start
};

struct FieldRange {
  std::string_view first;
  std::string_view last;  // inclusive
};

namespace detail {
template <class L>
constexpr const Field& field_named(std::string_view name) {
  const std::size_t i = find_field(L::kFields, name);
  if (i == std::size(L::kFields)) throw std::logic_error("pole tohoto jména ve skladbě záznamu není");
  return L::kFields[i];
}

template <class L>
constexpr bool ends_on_boundary(std::size_t end) {
  if (end == L::kLength) return true;
  for (const Field& f : L::kFields)
    if (f.offset == end) return true;
  return false;
}
}  // namespace detail

// True when every move names existing fields and lands on whole fields of the current layout.
template <class Old, class New, std::size_t N>
consteval bool moves_are_sound(const BlockMove (&moves)[N]) {
  for (const BlockMove& m : moves) {
    const Field& from = detail::field_named<Old>(m.from);
    const Field& to = detail::field_named<New>(m.to);
    if (to.offset + from.bytes() > New::kLength) return false;
    if (!detail::ends_on_boundary<New>(to.offset + from.bytes())) return false;
  }
  return true;
}

template <class L, std::size_t N>
consteval bool ranges_are_sound(const FieldRange (&ranges)[N]) {
  for (const FieldRange& r : ranges)
    if (detail::field_named<L>(r.first).offset > detail::field_named<L>(r.last).offset) return false;
  return true;
}

// Copies each moved block of `old_record` into `record`.
template <class Old, class New>
void apply_moves(const Record<Old>& old_record, Record<New>& record, std::span<const BlockMove> moves) {
  for (const BlockMove& m : moves) {
    const Field& from = detail::field_named<Old>(m.from);
    const Field& to = detail::field_named<New>(m.to);
    std::memcpy(record.mutable_bytes().data() + to.offset, old_record.bytes().data() + from.offset, from.bytes());
  }
}

// Copies the bytes of each range from `source` to the same place in `record` (one layout).
template <class L>
void copy_ranges(const Record<L>& source, Record<L>& record, std::span<const FieldRange> ranges) {
  for (const FieldRange& r : ranges) {
    const std::size_t begin = detail::field_named<L>(r.first).offset;
    const std::size_t end = detail::field_named<L>(r.last).end();
    std::memcpy(record.mutable_bytes().data() + begin, source.bytes().data() + begin, end - begin);
  }
}

// Copies the first `count` elements of an array field (the slots an older version used).
template <class L>
void copy_elements(const Record<L>& source, Record<L>& record, std::string_view field, std::size_t first,
                   std::size_t count) {
  const Field& f = detail::field_named<L>(field);
  if (first + count > f.count) throw std::out_of_range("rozsah prvků za koncem pole");
  const std::size_t begin = f.offset + first * f.element_bytes();
  std::memcpy(record.mutable_bytes().data() + begin, source.bytes().data() + begin, count * f.element_bytes());
}

}  // namespace common::records
