// fixed_text.h: the fixed-width text fields of the record files. A field of N bytes holds N characters
// of code page 1250, padded with blanks. Conversion of whole texts is in cp1250.h.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::text {

// Writes `utf8` into `field`: converted to code page 1250 ("?" for missing characters), cut to the
// field's size, padded with blanks.
void write_fixed_text(std::span<char> field, std::string_view utf8);

// Reads a field as UTF-8 with leading and trailing blanks (and trailing NULs of never-written fields)
// removed, as the system reads its fields. Undefined code page bytes read as "?".
std::string read_fixed_text(std::span<const char> field);

// As read_fixed_text, but nullopt when the field holds bytes that are not code page 1250 text.
std::optional<std::string> read_fixed_text_strict(std::span<const char> field);

// Removes leading and trailing blanks (the system's Trim).
std::string_view trim_blanks(std::string_view s);

}  // namespace platform::text
