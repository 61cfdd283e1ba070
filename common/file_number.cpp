// file_number.cpp: the number rule of the system's files.
#include "common/file_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace common {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<float> FileNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);  // from_chars takes no plus sign
  if (text.empty()) return std::nullopt;
  std::string normal(text);
  if (const auto comma = normal.find(','); comma != std::string::npos) normal[comma] = '.';
  // from_chars would take these words; the system's files never hold them as numbers.
  for (const char c : normal)
    if (c == 'n' || c == 'N' || c == 'i' || c == 'I') return std::nullopt;
  float value = 0.0f;
  const char* end = normal.data() + normal.size();
  const auto [ptr, ec] = std::from_chars(normal.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<float> PlainFileNumber(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, value);
  if (text.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace common
