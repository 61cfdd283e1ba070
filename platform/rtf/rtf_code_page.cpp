/*
 * Converts UTF-8 RTF source to code page 1250 bytes and escapes plain text for placing in that
 * source. The escaping has to come first, on the text alone: the conversion passes backslashes and
 * braces through, so it cannot tell a user's brace from a group's.
 */
#include "platform/rtf/rtf_code_page.h"

#include <cstdint>

#include "platform/text/cp1250.h"
#include "platform/text/utf8.h"

namespace platform::rtf {
namespace {

void append_unit(std::string& out, char32_t unit) {
  out += "\\u";
  out += std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit)));
  out += '?';
}

}  // namespace

std::string escape_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\\' || c == '{' || c == '}') out += '\\';
    out += c;
  }
  return out;
}

std::string unicode_escape(char32_t c) {
  std::string out;
  if (c >= 0x10000) {
    const char32_t v = c - 0x10000;
    append_unit(out, 0xD800 + (v >> 10));
    append_unit(out, 0xDC00 + (v & 0x3FF));
  } else {
    append_unit(out, c);
  }
  return out;
}

std::string rtf_bytes_from_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    // next_code_point moves pos on, so the start is kept to cut out the character's own bytes.
    const std::size_t start = pos;
    const auto c = text::next_code_point(utf8, pos);
    if (!c) {
      out += '?';
      continue;
    }
    const std::string_view one = utf8.substr(start, pos - start);
    if (text::fits_cp1250(one)) {
      out += text::cp1250_from_utf8(one);
    } else {
      out += unicode_escape(*c);
    }
  }
  return out;
}

}  // namespace platform::rtf
