/*
 * Builds the names of a task's files by cutting a fixed number of bytes from the end of the task
 * path and appending suffixes, and finds the existing ones by scanning the directory. The cutting
 * relies on the path ending in a dot and three one-byte characters, as TaskPath makes it. The
 * scans compare names in upper case but return each file under the name it has on disk.
 * TaskFileFamily joins the two scans into one ordered list.
 */
#include "main/taskstore/task_naming.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <system_error>

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/records/file_in_other_letters.h"
#include "common/records/zone_file_name.h"
#include "platform/text/cp1250.h"

namespace taskstore {
namespace fs = std::filesystem;
namespace {

// Counts bytes, and gives an empty string when s is shorter than n.
std::string drop_last(const std::string& s, std::size_t n) { return s.size() >= n ? s.substr(0, s.size() - n) : ""; }

// Pads to at least two digits: 7 gives "07", while 100 would give three. The buffer holds any
// 32-bit int.
std::string two_digits(int zone) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", zone);
  return buf;
}

// "<name>." followed by anything, the name compared as the system does (ignoring case).
bool is_named_member(const std::string& file_name, const std::string& task_name) {
  // The dot belongs to the prefix, which keeps "Dum2.kux" and "Dum_S01.tst" out of the task "Dum".
  const std::string prefix = task_name + ".";
  if (file_name.size() < prefix.size()) return false;
  return common::UpperCaseText(file_name.substr(0, prefix.size())) == common::UpperCaseText(prefix);
}

}  // namespace

std::string TaskPath(const std::string& directory, const std::string& task_name) {
  return common::JoinPath(task_name + "." + kTaskFileExtension, directory);
}

std::string TaskBase(const std::string& task_path) { return drop_last(task_path, 3); }
std::string TaskStem(const std::string& task_path) { return drop_last(task_path, 4); }
std::string StemFromBase(const std::string& task_base) { return drop_last(task_base, 1); }
std::string LockFilePath(const std::string& task_path) { return TaskBase(task_path) + kLockFileExtension; }

std::string ZoneFilePath(const std::string& task_base, char letter, int zone) {
  return common::records::file_as_it_stands(task_base + letter + two_digits(zone)).string();
}

// Goes through ZoneFilePath, so the copy follows the letters of the file on disk: "/dat/dum.s01"
// gives "/dat/dum_s01.tst".
std::string ZoneFileCopyPath(const std::string& task_base, char letter, int zone) {
  return ZoneFileCopyPathOf(ZoneFilePath(task_base, letter, zone));
}

std::string ZoneFileCopyPathOf(const std::string& zone_file) {
  // "…/Dum.S01": the stem, then "_", the letter and the two digits.
  if (zone_file.size() < 4) return "";
  // For "/dat/Dum.O12" the first part is "/dat/Dum" (the dot goes too) and the last three
  // characters are "O12", giving "/dat/Dum_O12.tst".
  return drop_last(zone_file, 4) + "_" + zone_file.substr(zone_file.size() - 3) + ".tst";
}

std::string HourlyZoneFilePath(const std::string& task_stem, int zone) {
  return common::records::hourly_zone_file_name(task_stem, zone);
}

// The order of this list sets the order of the family, since StemAndHourlyTaskFiles ranks files by
// it. The list is built once, and the reference stays valid for the rest of the program.
const std::vector<std::string>& FamilyStemSuffixes() {
  static const std::vector<std::string> suffixes = {
      "_reference.out",        "_placeneenergie.out",    "_EŠOB_ČSN730540.PDF", "_PENB_vyhl264.PDF",
      "_HodinovyVypocetFV.csv", "_HodinovyVypocetFV.out", "_HodinovyVypocetSK.csv", "_HodinovyVypocetSK.out",
      "_DataProENEX.xml",      "_Konstrukce.out",        "_Okna.out",           "_LOP.out",
      "_TZB.out",              "_ProfilyUzivani.out",    "_RKR.csv"};
  return suffixes;
}

std::vector<fs::path> NamedTaskFiles(const fs::path& directory, const std::string& task_name,
                                     std::error_code* listing_error) {
  std::vector<fs::path> named;
  std::error_code ec;
  // An error ends the scan, and the files found up to then are kept.
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    // A separate error code, so that one entry whose type cannot be read is skipped without ending
    // the whole scan.
    if (!it->is_regular_file(ec2)) continue;
    if (is_named_member(it->path().filename().string(), task_name)) named.push_back(it->path());
  }
  if (listing_error != nullptr)
    *listing_error = ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory ? std::error_code() : ec;
  // Directory order is unspecified. The comparison respects case, so "Dum.S01" comes before
  // "Dum.kux".
  std::sort(named.begin(), named.end());
  return named;
}

std::vector<fs::path> StemAndHourlyTaskFiles(const fs::path& directory, const std::string& task_name) {
  // The upper-case name of each member with its place: the stem outputs in the system's order, then the
  // hourly zone files 01 to 99.
  std::map<std::string, int> place;
  // The size before each insertion serves as the rank: the fifteen suffixes get 0 to 14, and zones
  // 1 to 99 get 15 to 113.
  for (const auto& suffix : FamilyStemSuffixes())
    place.emplace(common::UpperCaseText(task_name + suffix), static_cast<int>(place.size()));
  for (int zone = 1; zone <= 99; ++zone)
    place.emplace(common::UpperCaseText(HourlyZoneFilePath(task_name, zone)), static_cast<int>(place.size()));
  std::vector<std::pair<int, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    const auto member = place.find(common::UpperCaseText(it->path().filename().string()));
    if (member != place.end()) found.emplace_back(member->second, it->path());
  }
  // Sorts by rank first and by path within one rank, so "Dum_REFERENCE.out" precedes
  // "Dum_reference.out".
  std::sort(found.begin(), found.end());
  std::vector<fs::path> files;
  for (auto& [rank, file] : found) files.push_back(std::move(file));
  return files;
}

// No file appears twice: the first list needs a dot right after the task name, the second an
// underscore.
std::vector<fs::path> TaskFileFamily(const fs::path& directory, const std::string& task_name) {
  std::vector<fs::path> family = NamedTaskFiles(directory, task_name);
  const std::vector<fs::path> outputs = StemAndHourlyTaskFiles(directory, task_name);
  family.insert(family.end(), outputs.begin(), outputs.end());
  return family;
}

std::string ShortenText(const std::string& text) {
  // Characters are counted, not bytes. A text of exactly 20 characters loses nothing but still
  // gets the dots, so the result is at most 23 characters long.
  if (platform::text::utf8_length(text) < 20) return text;
  // Cut after the 20th character, not inside a UTF-8 sequence.
  std::size_t i = 0;
  for (int chars = 0; i < text.size() && chars < 20; ++chars) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i) + "...";
}

}  // namespace taskstore
