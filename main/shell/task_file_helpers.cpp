/*
 * Builds file names for a task and finds, deletes and moves files whose spelling on disk may
 * differ in case. Deleting and moving both look the file up with FindFileIgnoringCase, which
 * compares names through EqualIgnoringCase. File system errors are not reported to the caller.
 */
#include "main/shell/task_file_helpers.h"

#include <cstdio>
#include <system_error>

#include "platform/text/cp1250.h"
#include "platform/text/fixed_text.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// In code page 1250 most small letters lie 0x20 above their capitals, such as 0xE8 (č) and 0xC8
// (Č). 0xF7 is the division sign, and the switch covers letters at other distances.
unsigned char UpperCp1250(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A: case 0x9C: case 0x9D: case 0x9E: case 0x9F: return static_cast<unsigned char>(c - 0x10);
    case 0xB3: return 0xA3;
    case 0xB9: return 0xA5;
    case 0xBE: return 0xBC;
    case 0xBF: return 0xAF;
    default: return c;
  }
}

bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

}  // namespace

// Drops the last byte, whatever it is: "house_" gives "house".
std::string TaskStemFromBase(std::string_view task_base) {
  if (task_base.empty()) return {};
  return std::string(task_base.substr(0, task_base.size() - 1));
}

// Zone 3 gives "03"; 120 keeps its three digits.
std::string HourlyZoneFileName(std::string_view task_stem, int zone) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", zone);
  return std::string(task_stem) + "_HodinovaData_Zona" + number + ".csv";
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  const std::string x = platform::text::cp1250_from_utf8(a);
  const std::string y = platform::text::cp1250_from_utf8(b);
  // The lengths are compared after conversion, where each character takes one byte.
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (UpperCp1250(static_cast<unsigned char>(x[i])) != UpperCp1250(static_cast<unsigned char>(y[i]))) return false;
  }
  return true;
}

std::optional<fs::path> FindFileIgnoringCase(const fs::path& path) {
  if (IsRegularFile(path)) return path;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string wanted = path.filename().string();
  std::error_code ec;
  std::optional<fs::path> found;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!EqualIgnoringCase(name, wanted) || !IsRegularFile(it->path())) continue;
    // Directory order is unspecified; taking the smallest name makes the choice repeatable,
    // capitals before small letters.
    if (!found || name < found->filename().string()) found = it->path();  // first in name order
  }
  return found;
}

void DeleteFileIfExists(const fs::path& path) {
  if (auto existing = FindFileIgnoringCase(path)) {
    std::error_code ec;
    fs::remove(*existing, ec);
  }
}

void MoveFileReplacing(const std::string& source, const std::string& target) {
  // Without this check, a change of case alone would delete the source as the target.
  if (EqualIgnoringCase(platform::text::trim_blanks(source), platform::text::trim_blanks(target))) return;
  const auto existing_source = FindFileIgnoringCase(source);
  if (!existing_source) return;
  // Removes a target spelled differently, which the rename would leave beside the new file.
  DeleteFileIfExists(target);
  std::error_code ec;
  fs::rename(*existing_source, target, ec);
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

}  // namespace shell
