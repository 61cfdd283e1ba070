#include "common/file_paths.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "platform/text/fixed_text.h"

namespace common {
namespace fs = std::filesystem;
namespace {

constexpr char kSep = static_cast<char>(fs::path::preferred_separator);

char32_t upper_code_point(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  // Latin Extended-A: upper and lower letters alternate; the parity flips at U+0139 and U+0179.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 1) ? c - 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
  return c;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool is_plain_file(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  const auto name = path.filename().string();
  return !name.empty() && name.front() != '.';
}

std::vector<char> read_bytes(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ok = !in.bad() && in.is_open();
  return bytes;
}

}  // namespace

bool FileExists(const fs::path& path) {
  if (path.empty()) return false;
  std::error_code ec;
  const auto st = fs::status(path, ec);
  return !ec && fs::exists(st) && !fs::is_directory(st);
}

bool DirectoryExists(const fs::path& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::uintmax_t FileSize(const fs::path& path) {
  if (!FileExists(path)) return 0;
  std::error_code ec;
  const auto n = fs::file_size(path, ec);
  return ec ? 0 : n;
}

bool FilesAreEqual(const fs::path& first, const fs::path& second, bool compare_bytes) {
  if (!is_plain_file(first) || !is_plain_file(second)) return false;
  std::error_code ec1, ec2;
  const auto n1 = fs::file_size(first, ec1);
  const auto n2 = fs::file_size(second, ec2);
  if (ec1 || ec2 || n1 != n2) return false;
  if (!compare_bytes) return true;
  bool ok1 = false, ok2 = false;
  const auto a = read_bytes(first, ok1);
  const auto b = read_bytes(second, ok2);
  return ok1 && ok2 && a == b;
}

void DeleteFileIfExists(const fs::path& path) {
  if (!FileExists(path)) return;
  std::error_code ec;
  fs::remove(path, ec);
}

void MoveFileReplacing(const std::string& source, const std::string& target) {
  if (SamePathText(source, target)) return;
  if (!FileExists(source)) return;
  std::error_code ec;
  if (FileExists(target)) {
    fs::remove(target, ec);
    if (ec) return;
  }
  fs::rename(source, target, ec);
}

std::string JoinPath(const std::string& file_name, const std::string& directory) {
  if (!directory.empty() && directory.back() == kSep) return directory + file_name;
  return directory + kSep + file_name;
}

SplitPathResult SplitPath(const std::string& path) {
  const auto pos = path.rfind(kSep);
  if (pos == std::string::npos) return {path, ""};
  return {path.substr(pos + 1), path.substr(0, pos)};
}

std::string UpperCaseText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      append_utf8(out, upper_code_point(b));
      ++i;
    } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
      const char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
      append_utf8(out, upper_code_point(c));
      i += 2;
    } else {
      out += text[i++];  // longer sequences and stray bytes are kept as they stand
    }
  }
  return out;
}

bool SamePathText(std::string_view a, std::string_view b) {
  return UpperCaseText(platform::text::trim_blanks(a)) == UpperCaseText(platform::text::trim_blanks(b));
}

}  // namespace common
