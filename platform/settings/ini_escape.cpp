// ini_escape.cpp: escaping of names and values in settings files.
#include "platform/settings/ini_escape.h"

namespace platform::settings {
namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

// The unsigned parameter keeps the table index within 0 to 15: 0x7F gives 7 and 15, written as
// "\x7F".
void append_hex(std::string& out, unsigned char c) {
  out += "\\x";
  out.push_back(hex_digits[c >> 4]);
  out.push_back(hex_digits[c & 0x0F]);
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool must_escape(std::string_view text, std::size_t i, std::string_view special) {
  // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the test for control
  // characters below.
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x20 || c == 0x7F || c == '\\') return true;
  if (special.find(static_cast<char>(c)) != std::string_view::npos) return true;
  // At the start of a key, the first three would make parse skip the line or take it for a section
  // line.
  if (i == 0 && (c == ';' || c == '#' || c == '[' || c == ' ')) return true;
  return i + 1 == text.size() && c == ' ';
}

}  // namespace

std::string ini_escape(std::string_view text, std::string_view special) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!must_escape(text, i, special)) {
      out.push_back(c);
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      // Control characters without a short form, the special characters and the outer blanks end
      // here; "]" becomes "\x5D".
      append_hex(out, static_cast<unsigned char>(c));
    }
  }
  return out;
}

std::string ini_unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // A backslash at the very end has nothing to combine with and is copied.
    if (c != '\\' || i + 1 >= text.size()) {
      out.push_back(c);
    } else if (next == '\\' || next == 'n' || next == 'r' || next == 't') {
      out.push_back(next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : '\\');
      // Stepping over the second character keeps an escaped backslash followed by "n" from being
      // read as a line break.
      ++i;
    } else if (next == 'x' && i + 3 < text.size() && hex_value(text[i + 2]) >= 0 &&
               hex_value(text[i + 3]) >= 0) {
      // For "\x3D" this is 3 * 16 + 13 = 61, the "=" character.
      out.push_back(static_cast<char>(hex_value(text[i + 2]) * 16 + hex_value(text[i + 3])));
      i += 3;
    } else {
      out.push_back(c);  // not an escape we write: keep it
    }
  }
  return out;
}

}  // namespace platform::settings
