// cp1250.h: conversion between code page 1250 (the task files' encoding on disk) and UTF-8 (every
// text in memory). Fixed-width record fields built on this are in fixed_text.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

// Bytes in code page 1250 -> UTF-8. The five bytes the code page leaves undefined (0x81, 0x83, 0x88,
// 0x90, 0x98) become "?", so damaged text never stops a reader.
std::string utf8_from_cp1250(std::string_view bytes);

// As utf8_from_cp1250, but an undefined byte makes the whole conversion fail.
std::optional<std::string> utf8_from_cp1250_strict(std::string_view bytes);

// UTF-8 -> code page 1250, one byte per character. A superscript digit or minus the code page lacks
// becomes its plain form ("m³" -> "m3"), any other missing character "?", and so does each byte of a
// malformed UTF-8 sequence.
std::string cp1250_from_utf8(std::string_view utf8);

// True when every character of the UTF-8 text exists in code page 1250.
bool fits_cp1250(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text; malformed bytes count one each.
std::size_t utf8_length(std::string_view utf8);

}  // namespace platform::text
