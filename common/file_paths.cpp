/*
 * Wraps std::filesystem and file streams so that an error ends in false, 0, nullopt or a silent
 * return; the file system calls take an std::error_code and so do not throw for such errors.
 * FileExists guards sizing, deleting and the source of a move, so a folder or a missing path is
 * turned away there. Joining, splitting and comparing work on the text and never touch the disk.
 */
#include "common/file_paths.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace common {
namespace fs = std::filesystem;
namespace {

// Just this one character counts as a separator below, so where it is a backslash, "/" does not
// split a path.
constexpr char kSep = static_cast<char>(fs::path::preferred_separator);

bool is_plain_file(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  const auto name = path.filename().string();
  return !name.empty() && name.front() != '.';
}

std::vector<char> read_bytes(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An unopened file also gives an empty vector, so ok is what tells it from an empty file.
  ok = !in.bad() && in.is_open();
  return bytes;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const fs::path& path, std::uintmax_t from) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto size = fs::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) return std::nullopt;
  // Both numbers are unsigned: without this return, offset 9 in a file of 5 bytes would wrap size
  // - from to a huge length.
  if (from >= size) return std::string{};
  in.seekg(static_cast<std::streamoff>(from));
  std::string bytes(static_cast<std::size_t>(size - from), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A short read, as when the file shrank after file_size, gives nullopt rather than zero-padded
  // bytes.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
  return bytes;
}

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
  // On error file_size returns the largest uintmax_t, so n must not be returned unchecked.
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

bool CopyFileReplacing(const fs::path& source, const fs::path& target) {
  std::error_code ec;
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
  if (ec) return false;
  const auto changed = fs::last_write_time(source, ec);
  if (!ec) fs::last_write_time(target, changed, ec);
  return true;
}

void MoveFileReplacing(const std::string& source, const std::string& target) {
  // Must come before the removal: were both names the same file, deleting the target would delete
  // the source.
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
  // "/b.txt" gives "b.txt" and "", which JoinPath turns back into "/b.txt"; a bare "b.txt" gives
  // the same pair, so joining does not restore it.
  return {path.substr(pos + 1), path.substr(0, pos)};
}

std::string UpperCaseText(std::string_view text) { return platform::text::to_upper(text); }

bool SamePathText(std::string_view a, std::string_view b) {
  return UpperCaseText(platform::text::trim_blanks(a)) == UpperCaseText(platform::text::trim_blanks(b));
}

}  // namespace common
