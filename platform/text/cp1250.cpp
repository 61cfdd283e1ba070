/*
 * Converts text between UTF-8 and code page 1250 by means of one table for the upper 128 bytes;
 * the lower 128 are the same in both. Decoding indexes the table directly, encoding searches it
 * backwards. The plain conversions always give a result and put a replacement where a character
 * has no counterpart, so a caller who must not lose text uses the strict decoder or asks
 * fits_cp1250 first.
 */
#include "platform/text/cp1250.h"

#include "platform/text/utf8.h"

#include <array>
#include <cstdint>

namespace platform::text {
namespace {

// Unicode of the bytes 0x80..0xFF; 0 marks the bytes the code page leaves undefined.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Code page 1250 byte of a code point, or 0 when the code page lacks it.
unsigned char byte_of(char32_t cp) {
  // ASCII is returned as it is, so code point 0 also gives 0, the value that otherwise means
  // missing. Callers have to test for it separately.
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    // The position gives the byte: 0x20AC stands at index 0 and becomes 0x80.
    if (kHighHalf[i] != 0 && kHighHalf[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return 0;
}

// The byte written for a code point the code page lacks: the plain digit or minus of a superscript
// (catalogue names say "kg/m³", which the task files keep as "kg/m3"), "?" for anything else.
char stand_in_of(char32_t cp) {
  switch (cp) {
    case 0x00B9: return '1';
    case 0x00B2: return '2';
    case 0x00B3: return '3';
    case 0x207B: return '-';
    default: break;
  }
  // The superscripts 0 and 4 to 9 lie in one run, so 0x2074 gives '0' + 4 = '4'. One, two and
  // three are encoded elsewhere and have their own cases above.
  if (cp == 0x2070 || (cp >= 0x2074 && cp <= 0x2079)) return static_cast<char>('0' + (cp - 0x2070));
  return '?';
}

}  // namespace

std::string utf8_from_cp1250(std::string_view bytes) {
  std::string out;
  // The extra quarter is only a guess at the growth from characters of several bytes; the string
  // still grows if it is too small.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else if (const char16_t u = kHighHalf[b - 0x80]; u != 0) {
      append_utf8(out, u);
    } else {
      out += '?';
    }
  }
  return out;
}

// Checks the whole input before converting, so a single undefined byte gives no result, where
// utf8_from_cp1250 would write "?".
std::optional<std::string> utf8_from_cp1250_strict(std::string_view bytes) {
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && kHighHalf[b - 0x80] == 0) return std::nullopt;
  }
  return utf8_from_cp1250(bytes);
}

std::string cp1250_from_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    // The loop has no step of its own; next_code_point moves pos past what it read, also when it
    // returns nothing.
    const auto cp = next_code_point(utf8, pos);
    const unsigned char b = cp ? byte_of(*cp) : 0;
    if (!cp) out += '?';
    else out += (*cp == 0 || b != 0) ? static_cast<char>(b) : stand_in_of(*cp);
  }
  return out;
}

// True only when cp1250_from_utf8 would need no replacement. "m³" does not fit, although it would
// be written as the readable "m3".
bool fits_cp1250(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto cp = next_code_point(utf8, pos);
    if (!cp || (*cp != 0 && byte_of(*cp) == 0)) return false;
  }
  return true;
}

// Counts code points, not bytes or visible characters: a letter followed by a combining accent
// counts as two. An unreadable sequence adds one for each step taken over it.
std::size_t utf8_length(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++n) next_code_point(utf8, pos);
  return n;
}

}  // namespace platform::text
