// file_number.cpp: the number rule of the system's files.
#include "common/file_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

namespace common {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

constexpr float kFloatTens[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// Nearly every cell is a short decimal ("-12.345", "-12,345" where the comma is the separator): its digits as a whole number up to 2^24 and a power
// of ten up to 1e10 are both exact floats, so their quotient, rounded once, is the nearest float to the
// text, which is the value from_chars gives. nullopt for every other text.
std::optional<float> ShortDecimal(std::string_view text, bool comma_too) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  constexpr std::uint32_t kExactLimit = 1U << 24;
  std::uint32_t digits = 0;
  auto read_digits = [&](int& count) {
    for (; p != end && static_cast<unsigned>(*p - '0') < 10U; ++p, ++count) {
      if (digits > kExactLimit) return false;
      digits = digits * 10U + static_cast<std::uint32_t>(*p - '0');
    }
    return true;
  };
  int whole = 0;
  int decimals = 0;
  if (!read_digits(whole) || whole == 0) return std::nullopt;
  if (p != end && (*p == '.' || (comma_too && *p == ','))) {
    ++p;
    if (!read_digits(decimals) || decimals == 0) return std::nullopt;
  }
  if (p != end || digits > kExactLimit || decimals >= static_cast<int>(std::size(kFloatTens))) return std::nullopt;
  const float value = static_cast<float>(digits) / kFloatTens[decimals];
  return negative ? -value : value;
}

}  // namespace

std::optional<float> FileNumber(std::string_view text) {
  if (const auto quick = ShortDecimal(text, true)) return quick;
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);  // from_chars takes no plus sign
  if (text.empty()) return std::nullopt;
  // from_chars would take these words; the system's files never hold them as numbers.
  for (const char c : text)
    if (c == 'n' || c == 'N' || c == 'i' || c == 'I') return std::nullopt;
  // The first comma becomes the decimal point, in a copy on the stack for the short texts of numbers.
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return PlainFileNumber(text);
  char buffer[64];
  if (text.size() > sizeof buffer) {
    std::string normal(text);
    normal[comma] = '.';
    return PlainFileNumber(normal);
  }
  std::copy(text.begin(), text.end(), buffer);
  buffer[comma] = '.';
  return PlainFileNumber(std::string_view(buffer, text.size()));
}

std::optional<float> PlainFileNumber(std::string_view text) {
  if (const auto quick = ShortDecimal(text, false)) return quick;
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, value);
  if (text.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<float> ShortFileNumber(std::string_view text) { return ShortDecimal(text, true); }

}  // namespace common
