// criterion.cpp: evaluation of FindFirst criteria against field values.
#include "platform/db/criterion.h"

namespace platform::db {
namespace {

char32_t lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c >= 0x100 && c <= 0x12F) return c | 1;
  if ((c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  return c;
}

void append_utf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

bool holds(int order, Compare compare) {
  switch (compare) {
    case Compare::Equal: return order == 0;
    case Compare::NotEqual: return order != 0;
    case Compare::Less: return order < 0;
    case Compare::LessOrEqual: return order <= 0;
    case Compare::Greater: return order > 0;
    case Compare::GreaterOrEqual: return order >= 0;
  }
  return false;
}

bool is_numeric(const Value& v) {
  return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v);
}

}  // namespace

std::string fold_case(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // Two-byte sequences cover every letter folded here; anything else is copied as it stands.
    if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
      const char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
      append_utf8(lower(c), out);
      i += 2;
    } else {
      out += b < 0x80 ? static_cast<char>(lower(b)) : utf8[i];
      ++i;
    }
  }
  return out;
}

bool satisfies(const Value& field, Compare compare, const Value& criterion) {
  if (is_null(field) || is_null(criterion)) return false;
  if (is_numeric(field) || is_numeric(criterion)) {
    const std::optional<double> a = to_number(field);
    const std::optional<double> b = to_number(criterion);
    if (!a || !b) return false;
    return holds(sign(*a - *b), compare);
  }
  const std::string a = fold_case(to_text(field));
  const std::string b = fold_case(to_text(criterion));
  return holds(a.compare(b) < 0 ? -1 : (a == b ? 0 : 1), compare);
}

}  // namespace platform::db
