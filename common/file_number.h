// file_number.h: the one rule for a number read from one of the system's files (hourly zone,
// climate and profile files, cells that hold numbers). A number is optional blanks, an optional sign,
// digits with "." or "," as the decimal separator, an optional exponent and optional blanks, and its
// value is finite in single precision. "nan", "inf" and "infinity" are texts, not numbers, and so is
// a value beyond the range of a Single: none of them may ever reach a result.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

namespace detail {

inline constexpr float kShortDecimalTens[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// The value of a short decimal from its digits read as one whole number, its count of decimals and its
// sign; false (value left alone) when the digits exceed 2^24 or the decimals 10, where the rule below
// does not hold.
inline bool ShortDecimalValue(std::uint32_t digits, int decimals, bool negative, float& value) {
  constexpr int kTens = static_cast<int>(sizeof kShortDecimalTens / sizeof kShortDecimalTens[0]);
  if (digits > (1U << 24) || decimals < 0 || decimals >= kTens) return false;
  // Most cells are whole numbers: dividing those by 1 only waits for the divider.
  const float whole_number = static_cast<float>(digits);
  const float magnitude = decimals == 0 ? whole_number : whole_number / kShortDecimalTens[decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

// The digits of a short decimal read as one whole number, its count of decimals and its sign.
struct ShortDecimalParts {
  std::uint32_t digits = 0;
  int decimals = 0;
  bool negative = false;
};

// Reads an optional "-", digits and optionally "." (or "," with comma_too) and more digits from p on,
// and leaves p at the first byte after them; false when they do not form a short decimal (no digits
// before or after the separator, more digits than 2^24 holds). The caller decides what may follow: a
// text ends there, a cell of a line its delimiter. Inline, as it runs for tens of millions of cells.
inline bool ReadShortDecimalParts(const char*& p, const char* end, bool comma_too, ShortDecimalParts& parts) {
  constexpr std::uint32_t kExactLimit = 1U << 24;
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  std::uint32_t digits = 0;
  const char* const whole_start = p;
  for (; p != end && static_cast<unsigned>(*p - '0') < 10U; ++p) {
    if (digits > kExactLimit) return false;
    digits = digits * 10U + static_cast<std::uint32_t>(*p - '0');
  }
  if (p == whole_start) return false;
  int decimals = 0;
  if (p != end && (*p == '.' || (comma_too && *p == ','))) {
    ++p;
    const char* const decimals_start = p;
    for (; p != end && static_cast<unsigned>(*p - '0') < 10U; ++p) {
      if (digits > kExactLimit) return false;
      digits = digits * 10U + static_cast<std::uint32_t>(*p - '0');
    }
    if (p == decimals_start) return false;
    decimals = static_cast<int>(p - decimals_start);
  }
  parts.digits = digits;
  parts.decimals = decimals;
  parts.negative = negative;
  return true;
}

// Nearly every cell is a short decimal ("-12.345", "-12,345" where the comma is the separator): its
// digits as a whole number up to 2^24 and a power of ten up to 1e10 are both exact floats, so their
// quotient, rounded once, is the nearest float to the text, which is the value from_chars gives. False
// for every other text. Inline, because it runs for tens of millions of cells a run and a result
// handed back through memory across a call stalls on every one of them.
inline bool ShortDecimal(std::string_view text, bool comma_too, float& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  ShortDecimalParts parts;
  return ReadShortDecimalParts(p, end, comma_too, parts) && p == end &&
         ShortDecimalValue(parts.digits, parts.decimals, parts.negative, value);
}

// PlainFileNumber past its short-decimal way.
[[nodiscard]] std::optional<float> PlainFileNumberByConversion(std::string_view text);

}  // namespace detail

// For a number already split into digits, decimals and sign (a table's decimal cell).
using detail::ShortDecimalValue;

// The number of the text; nullopt for a blank text or any text that is no number by the rule above.
[[nodiscard]] std::optional<float> FileNumber(std::string_view text);

// The quick way for the cells of the hourly files, nearly all of which are plain numbers: the number of
// a text std::from_chars takes whole and finite, which is the value FileNumber gives it (such a text has
// no blanks, sign, comma, quotes or words); nullopt for every other text, which FileNumber then decides.
[[nodiscard]] inline std::optional<float> PlainFileNumber(std::string_view text) {
  float value = 0.0f;
  if (detail::ShortDecimal(text, false, value)) return value;
  return detail::PlainFileNumberByConversion(text);
}

// The quickest way, for a short decimal alone ("-12.345" or "-12,345": up to 2^24 as a whole number of
// its digits, up to 10 decimals): the value FileNumber gives it; nullopt for every other text.
// The same as a flag and the value in `value` (left alone when false): for the loops over millions of
// cells, where an optional handed back through memory stalls the reader on every cell.
[[nodiscard]] inline bool ReadShortFileNumber(std::string_view text, float& value) {
  return detail::ShortDecimal(text, true, value);
}
// PlainFileNumber's short-decimal way alone, in the same form.
[[nodiscard]] inline bool ReadShortPlainNumber(std::string_view text, float& value) {
  return detail::ShortDecimal(text, false, value);
}

[[nodiscard]] inline std::optional<float> ShortFileNumber(std::string_view text) {
  float value = 0.0f;
  if (detail::ShortDecimal(text, true, value)) return value;
  return std::nullopt;
}

}  // namespace common
