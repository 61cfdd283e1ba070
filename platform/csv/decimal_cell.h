// decimal_cell.h: a cell that holds a plain decimal number, as a table keeps it without its text.
// A plain decimal is an optional "-", a whole part without leading zeros ("0" alone where it is zero),
// and optionally the separator ("." or ",") with 1 to 3 digits: "-12.345", "8760", "0,00", "-0.000".
// Such a text is one of a limited set, so it comes back from its code byte for byte; every other text
// ("+1", "007", "1.", "1e5", blanks, quotes) is kept as text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// A cell of a row written in one go (CsvTable::set_decimal_cells): a number, or an empty cell.
struct DecimalCell {
  int column = 0;
  Decimal value{};
  bool empty = false;
};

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

namespace detail {

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// "000" to "999", four bytes each (the fourth unused): three digits are copied as one 4-byte word.
inline constexpr auto kDigitTriples = [] {
  std::array<char, 4000> t{};
  for (std::size_t i = 0; i < 1000; ++i) {
    t[4 * i] = static_cast<char>('0' + i / 100);
    t[4 * i + 1] = static_cast<char>('0' + i / 10 % 10);
    t[4 * i + 2] = static_cast<char>('0' + i % 10);
  }
  return t;
}();

// The digits of n (below 1000) without its leading zeros ("0" for zero) at p; the position after them.
// Writes 4 bytes.
[[gnu::always_inline]] inline char* short_digits(std::uint32_t n, char* p) {
  const std::uint32_t skipped = (n < 10U ? 1U : 0U) + (n < 100U ? 1U : 0U);
  std::memcpy(p, kDigitTriples.data() + 4 * n + skipped, 4);
  return p + 3 - skipped;
}

// The three digits of n (below 1000), leading zeros included, at p; the position after them. Writes 4 bytes.
[[gnu::always_inline]] inline char* three_digits(std::uint32_t n, char* p) {
  std::memcpy(p, kDigitTriples.data() + 4 * n, 4);
  return p + 3;
}

// The digits of whole (below 10^10) at p; the position after them. Writes at most 12 bytes. Nearly every
// whole part of a result cell lies below a million: three digits at a time, without a loop.
[[gnu::always_inline]] inline char* whole_digits(std::uint32_t whole, char* p) {
  if (whole < 1000U) return short_digits(whole, p);
  if (whole < 1000000U) {
    const std::uint32_t thousands = whole / 1000U;
    return three_digits(whole - thousands * 1000U, short_digits(thousands, p));
  }
  char buffer[2 * kDecimalTextRoom];
  char* const end = buffer + kDecimalTextRoom;
  char* first = end;
  while (whole >= 100U) {
    first -= 2;
    std::memcpy(first, kDigitPairs + 2 * (whole % 100U), 2);
    whole /= 100U;
  }
  if (whole >= 10U) {
    first -= 2;
    std::memcpy(first, kDigitPairs + 2 * whole, 2);
  } else {
    *--first = static_cast<char>('0' + whole);
  }
  // At most 10 digits: the copy of a fixed size stays inside the buffer (and inside the caller's room).
  std::memcpy(p, first, 12);
  return p + (end - first);
}

}  // namespace detail

// Writes the decimal's text into out (kDecimalTextRoom bytes at least); the length. Up to 9 decimals.
// Every cell of a saved result file passes here, most of them zeros: inline (forced: the compiler would
// otherwise call it from the loop that writes a line), the whole part three digits at a time, the usual
// counts of decimals by constant divisions.
[[gnu::always_inline]] inline std::size_t decimal_text(const Decimal& value, char* out) {
  static constexpr std::uint32_t kTens[] = {1,      10,      100,      1000,      10000,
                                            100000, 1000000, 10000000, 100000000, 1000000000};
  char* p = out;
  if (value.negative) *p++ = '-';
  switch (value.decimals) {
    case 0: return static_cast<std::size_t>(detail::whole_digits(value.digits, p) - out);
    case 2: {
      p = detail::whole_digits(value.digits / 100U, p);
      *p = value.separator;
      std::memcpy(p + 1, detail::kDigitPairs + 2 * (value.digits % 100U), 2);
      return static_cast<std::size_t>(p + 3 - out);
    }
    case 3: {
      const std::uint32_t whole = value.digits / 1000U;
      p = detail::whole_digits(whole, p);
      *p = value.separator;
      return static_cast<std::size_t>(detail::three_digits(value.digits - whole * 1000U, p + 1) - out);
    }
    default: break;
  }
  const int decimals = value.decimals < 10 ? value.decimals : 9;
  p = detail::whole_digits(value.digits / kTens[decimals], p);
  *p++ = value.separator;
  std::uint32_t fraction = value.digits % kTens[decimals];
  for (int i = decimals - 1; i >= 0; --i) {
    p[i] = static_cast<char>('0' + fraction % 10U);
    fraction /= 10U;
  }
  return static_cast<std::size_t>(p + decimals - out);
}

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
