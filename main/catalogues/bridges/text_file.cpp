// text_file.cpp
#include "main/catalogues/bridges/text_file.h"

#include <charconv>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/file_paths.h"
#include "common/number_text.h"
#include "platform/text/cp1250.h"
#include "platform/text/utf8.h"

namespace bridges {

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> ReadTextLines(const fs::path& path) {
  const std::optional<std::string> bytes = common::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  const std::string text = platform::text::utf8_from_cp1250(*bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Empty lines inside the text are kept, as callers address lines by number, but a final line
  // break adds no extra line. An empty file gives an empty list, not nullopt.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

bool WriteFileAtomically(const fs::path& path, std::string_view content) {
  // The temporary file lies beside the target, so the rename stays within one folder and the old
  // content remains until the new is fully written.
  const fs::path temp = fs::path(path).concat(".tmp~");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      // Saved first, because closing and removing the file can overwrite errno.
      const int err = errno;  // the cause, for the caller's file-error prompt
      std::error_code ec;
      out.close();
      fs::remove(temp, ec);
      errno = err;
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (!ec) return true;
  const int err = ec.value();
  fs::remove(temp, ec);
  errno = err;
  return false;
}

bool WriteTextLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets its line break too; ReadTextLines gives the same list back.
  for (const std::string& l : lines) text += l + "\r\n";
  return WriteFileAtomically(path, platform::text::cp1250_from_utf8(text));
}

// Copies the bytes as they are, with no code page conversion.
bool CopyFileAtomically(const fs::path& from, const fs::path& to) {
  const std::optional<std::string> bytes = common::ReadFileBytes(from);
  if (!bytes) return false;
  return WriteFileAtomically(to, *bytes);
}

// Accepts a decimal comma: "1,5" gives 1.5. Only the first comma is replaced, so "1,2,3" is
// refused.
std::optional<float> ParseNumber(std::string_view text) {
  std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  if (const auto comma = t.find(','); comma != std::string::npos) t[comma] = '.';
  // std::from_chars takes a minus sign but no leading plus, so that is stepped over.
  const char* first = t.data() + (t[0] == '+' ? 1 : 0);
  float v = 0;
  const auto r = std::from_chars(first, t.data() + t.size(), v);
  // The whole text must be a number within float's range; "12 mm" gives nullopt rather than 12.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

std::string Trim(std::string_view text) {
  const auto b = text.find_first_not_of(" \t");
  // Text of blanks and tabs alone gives an empty string, which ParseNumber turns into nullopt.
  if (b == std::string_view::npos) return {};
  const auto e = text.find_last_not_of(" \t");
  return std::string(text.substr(b, e - b + 1));
}

std::string Upper(std::string_view text) { return platform::text::to_upper(text); }
std::string Lower(std::string_view text) { return platform::text::to_lower(text); }

float RoundFour(float value) { return common::RoundToFourDecimals(value); }

}  // namespace bridges
