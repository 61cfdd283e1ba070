// decimal_cell.h: a cell that holds a plain decimal number, as a table keeps it without its text.
// A plain decimal is an optional "-", a whole part without leading zeros ("0" alone where it is zero),
// and optionally the separator ("." or ",") with 1 to 3 digits: "-12.345", "8760", "0,00", "-0.000".
// Such a text is one of a limited set, so it comes back from its code byte for byte; every other text
// ("+1", "007", "1.", "1e5", blanks, quotes) is kept as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::csv {

// The number of a plain decimal: value = (negative ? -1 : 1) * digits / 10^decimals.
struct Decimal {
  std::uint32_t digits = 0;   // every digit of the text read as one whole number
  std::uint8_t decimals = 0;  // 0..kMaxDecimals
  bool negative = false;
  char separator = '.';  // '.' or ','; meaningless without decimals
};

enum class DecimalRead : std::uint8_t { no, empty, number };

inline constexpr int kMaxDecimals = 3;
inline constexpr std::uint32_t kMaxDecimalDigits = (std::uint32_t{1} << 28) - 1;
// Longest text of a decimal: sign, 9 digits, separator.
inline constexpr std::size_t kDecimalTextRoom = 16;

// True when no decimal's text holds the delimiter (so none needs quotes in a line of it).
[[nodiscard]] inline bool decimal_delimiter(char delimiter) {
  return delimiter != '-' && delimiter != '.' && delimiter != ',' && static_cast<unsigned>(delimiter - '0') >= 10U;
}

// True when the number can be held as a decimal cell in a line of this delimiter.
[[nodiscard]] inline bool decimal_fits(const Decimal& d, char delimiter) {
  return d.digits <= kMaxDecimalDigits && d.decimals <= kMaxDecimals && decimal_delimiter(delimiter) &&
         (d.decimals == 0 || d.separator == '.' || d.separator == ',');
}

// The text as a decimal; false for any text that is not a plain decimal or does not fit (decimal_fits).
[[nodiscard]] bool decimal_of_text(std::string_view text, char delimiter, Decimal& value);

// Writes the decimal's text into out (kDecimalTextRoom bytes at least); the length. Up to 9 decimals.
std::size_t decimal_text(const Decimal& value, char* out);

// The 32-bit code of a cell in a decimal line: all ones for an empty cell, else the sign in bit 30, the
// decimals in bits 28-29 and the digits below. The separator belongs to the line.
inline constexpr std::uint32_t kEmptyDecimalCode = 0xFFFFFFFFu;

[[nodiscard]] inline std::uint32_t decimal_code(const Decimal& d) {
  return (d.negative ? std::uint32_t{1} << 30 : 0u) | (std::uint32_t{d.decimals} << 28) | d.digits;
}

[[nodiscard]] inline Decimal decimal_of_code(std::uint32_t code, char separator) {
  Decimal d;
  d.digits = code & kMaxDecimalDigits;
  d.decimals = static_cast<std::uint8_t>((code >> 28) & 3u);
  d.negative = (code >> 30) & 1u;
  d.separator = separator;
  return d;
}

}  // namespace platform::csv
