// file_number.cpp: the number rule of the system's files.
#include "common/file_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace common {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::optional<float> ShortDecimal(std::string_view text, bool comma_too) {
  float value = 0.0f;
  if (detail::ShortDecimal(text, comma_too, value)) return value;
  return std::nullopt;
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

std::optional<float> detail::PlainFileNumberByConversion(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, value);
  if (text.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace common
