/*
 * Encodes and decodes single code points and builds whole-text case mapping on them: each
 * character is decoded, mapped and encoded again, while a byte that does not decode is copied.
 * Counting and cutting skip the decoder and look only for bytes that are not continuation bytes
 * (10xxxxxx).
 */
#include "platform/text/utf8.h"

namespace platform::text {

void append_utf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;  // no character: never malformed UTF-8
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// `pos` must lie inside the text, since its byte is read before any length check; callers loop
// while pos < size. The lead byte gives the number of continuation bytes and the top bits of the
// code point.
std::optional<char32_t> next_code_point(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++pos;
    return std::nullopt;
  }
  // With "\xE2\x82" at position 0, two more bytes are needed and 0 + 2 reaches the size 2, so the
  // sequence is cut.
  if (pos + static_cast<std::size_t>(extra) >= s.size()) {
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) {
      // Moving one byte, not past the whole sequence, lets the offending byte start a character of
      // its own in the next call.
      ++pos;
      return std::nullopt;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

namespace {

// Latin Extended-A pairs: upper case on the even code point in these two runs ...
bool even_upper_pair(char32_t c) { return (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177); }
// ... and on the odd one in these (the parity flips at U+0139 and U+0179).
bool odd_upper_pair(char32_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }

template <class Map>
std::string map_text(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t start = pos;
    if (const auto cp = next_code_point(s, pos)) {
      append_utf8(out, map(*cp));
    } else {
      // `start` is needed because the decoder has already moved `pos` past the bad byte.
      out += s[start];
    }
  }
  return out;
}

}  // namespace

char32_t upper_code_point(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  // The capital of ÿ is not 0x20 below it, where ß stands, but in Latin Extended-A.
  if (c == 0xFF) return 0x178;
  // Clearing the lowest bit turns ř (U+0159) into Ř (U+0158) and leaves a capital as it is.
  if (even_upper_pair(c)) return c & ~char32_t{1};
  // Here the capital is the odd one: ž (U+017E) becomes Ž (U+017D).
  if (odd_upper_pair(c)) return (c % 2 == 0) ? c - 1 : c;
  return c;
}

char32_t lower_code_point(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if (even_upper_pair(c)) return c | 1;
  if (odd_upper_pair(c)) return (c % 2 == 1) ? c + 1 : c;
  return c;
}

std::string to_upper(std::string_view utf8) { return map_text(utf8, upper_code_point); }
std::string to_lower(std::string_view utf8) { return map_text(utf8, lower_code_point); }

bool equal_ignoring_case(std::string_view a, std::string_view b) { return to_lower(a) == to_lower(b); }

std::size_t character_count(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

namespace {

// The bytes of the first n characters.
std::size_t first_characters_length(std::string_view utf8, std::size_t n) {
  std::size_t count = 0, at = 0;
  while (at < utf8.size() && count < n) {
    // The first byte is taken whatever it is, so the loop advances even when the text begins with
    // a continuation byte.
    ++at;
    while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
    ++count;
  }
  return at;
}

}  // namespace

std::string first_characters(std::string_view utf8, std::size_t n) {
  return std::string(utf8.substr(0, first_characters_length(utf8, n)));
}

// The result is a view into the caller's text and lives no longer than that text.
std::string_view after_first_characters(std::string_view utf8, std::size_t n) {
  return utf8.substr(first_characters_length(utf8, n));
}

}  // namespace platform::text
