// The value of one hexadecimal digit of a picture's data, shared by the reader and the picture decoder.
#pragma once

namespace platform::rtf {

// 0..15 for a hexadecimal digit (either letter case), -1 for any other character.
inline int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace platform::rtf
