// utf8.h: the UTF-8 primitives every text-handling module needs: encoding and decoding one code point,
// and upper/lower case of the Latin letters of the system's languages (ASCII, Latin-1 and Latin
// Extended-A, which hold every Czech and Slovak letter). Code page 1250 is in cp1250.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

// Appends the UTF-8 form of one code point; a surrogate or a number beyond U+10FFFF appends U+FFFD.
void append_utf8(std::string& out, char32_t code_point);

// Decodes the code point at `pos` and moves `pos` past it. A malformed or cut sequence gives nullopt
// and moves `pos` one byte on, so callers can treat each bad byte on its own.
std::optional<char32_t> next_code_point(std::string_view utf8, std::size_t& pos);

// Case of one code point; letters outside the covered blocks are returned unchanged.
char32_t upper_code_point(char32_t c);
char32_t lower_code_point(char32_t c);

// Whole texts; malformed bytes are copied as they stand.
std::string to_upper(std::string_view utf8);
std::string to_lower(std::string_view utf8);

// True when the texts differ at most in letter case ("Šťáva" equals "ŠŤÁVA").
bool equal_ignoring_case(std::string_view a, std::string_view b);

// The number of characters (code points) of a text, and its first n characters, as the system counts
// the characters of a name it shortens (continuation bytes do not count).
std::size_t character_count(std::string_view utf8);
std::string first_characters(std::string_view utf8, std::size_t n);
// The rest of a text behind its first n characters (empty when it has no more), as a type's name is
// taken from behind the two-character marker of its list entry.
std::string_view after_first_characters(std::string_view utf8, std::size_t n);

}  // namespace platform::text
