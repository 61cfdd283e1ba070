/*
 * Moves text between UTF-8 strings and blank-padded code page 1250 fields in the caller's memory.
 * Both reads trim the raw bytes first and decode afterwards, so they differ only in how they take
 * an undefined byte.
 */
#include "platform/text/fixed_text.h"

#include <algorithm>

#include "platform/text/cp1250.h"

namespace platform::text {
namespace {

std::string_view trimmed_field(std::span<const char> field) {
  std::string_view s(field.data(), field.size());
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

void write_fixed_text(std::span<char> field, std::string_view utf8) {
  const std::string bytes = cp1250_from_utf8(utf8);
  const std::size_t n = std::min(bytes.size(), field.size());
  std::copy_n(bytes.begin(), n, field.begin());
  // The tail must be overwritten, since the field may still hold a longer text: "Kůň" in six bytes
  // becomes three letters and three blanks.
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
}

std::string read_fixed_text(std::span<const char> field) {
  return utf8_from_cp1250(trimmed_field(field));
}

std::optional<std::string> read_fixed_text_strict(std::span<const char> field) {
  return utf8_from_cp1250_strict(trimmed_field(field));
}

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace platform::text
