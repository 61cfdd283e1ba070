// usage_profile_file.cpp: reading usage profile files (cached) and writing them whole.
#include "main/catalogues/profiles/usage_profile_file.h"

#include <cmath>
#include <map>
#include <mutex>
#include <system_error>

#include "common/number_text.h"
#include "platform/text/cp1250.h"
#include "platform/text/fixed_text.h"

namespace profiles {
namespace {

namespace fs = std::filesystem;

// Both must match before a kept parse is handed out again; a rewrite that leaves the time stamp as
// it was still shows when the length differs.
struct CacheEntry {
  fs::file_time_type modified;
  std::uintmax_t size = 0;
  std::shared_ptr<const UsageProfileFile> file;
};

std::string Trimmed(const std::string& s) { return std::string(platform::text::trim_blanks(s)); }

// Hour cells and the calendar read with either decimal separator.
float AnyNotation(std::string text) {
  // With each comma turned into a point, "0,50" and "0.50" both give 0.5, whatever separator the
  // user has set.
  for (char& c : text)
    if (c == ',') c = '.';
  return common::TextToNumber(text, '.');
}

}  // namespace

std::shared_ptr<const UsageProfileFile> UsageProfileFile::Load(const fs::path& path) {
  static std::mutex guard;
  static std::map<fs::path, CacheEntry> cache;
  std::error_code ec;
  const auto modified = fs::last_write_time(path, ec);
  if (ec) return nullptr;
  const auto size = fs::file_size(path, ec);
  if (ec) return nullptr;
  // Held through the parse, so of two threads asking for the same new file the second finds the
  // entry the first stored.
  const std::lock_guard lock(guard);
  auto it = cache.find(path);
  if (it != cache.end() && it->second.modified == modified && it->second.size == size) return it->second.file;
  platform::csv::CsvTable table;
  if (!table.load_file(path)) return nullptr;
  auto file = std::make_shared<const UsageProfileFile>(std::move(table));
  // Replacing the entry does not disturb holders of the older table: their shared pointer keeps it
  // alive.
  cache[path] = {modified, size, file};
  return file;
}

std::string UsageProfileFile::category() const { return Trimmed(titleCell(kCategoryCell)); }
std::string UsageProfileFile::name() const { return Trimmed(titleCell(kNameCell)); }
std::string UsageProfileFile::comment() const { return Trimmed(titleCell(kCommentCell)); }
std::string UsageProfileFile::date() const { return Trimmed(titleCell(kDateCell)); }

std::string UsageProfileFile::titleCell(int column) const {
  return platform::text::utf8_from_cp1250(table_.cell(0, column));
}

std::string ProfileFileText(std::string_view text) { return platform::text::cp1250_from_utf8(text); }

std::optional<float> UsageProfileFile::hour(int column, main_hourly::DayType t, int h) const {
  const std::string cell = Trimmed(table_.cell(ProfileHourRow(t, h), column));
  if (cell == "-") return std::nullopt;
  return AnyNotation(cell);
}

int UsageProfileFile::dayType(int day) const {
  const float t = AnyNotation(Trimmed(table_.cell(ProfileDayRow(day), 1)));
  // The range is tested before the cast, since converting a float that int cannot hold is
  // undefined; NaN fails both comparisons and also gives -1. 2.5 reads as 2, 3.5 as 4.
  return t > -1e9f && t < 1e9f ? static_cast<int>(std::nearbyint(t)) : -1;  // halves to even
}

float UsageProfileFile::constant(int row) const { return AnyNotation(Trimmed(table_.cell(row, kConstantValueColumn))); }

bool SaveProfileTable(const platform::csv::CsvTable& table, const fs::path& path) {
  fs::path temporary = path;
  // Kept in the target's folder, so the rename stays on one volume: "a.csv" is first written as
  // "a.csv.tmp".
  temporary += ".tmp";
  std::error_code ec;
  if (!table.save_file(temporary)) {
    fs::remove(temporary, ec);
    return false;
  }
  // The rename takes the place of an existing file only now, so a failed write leaves the earlier
  // profile as it was.
  fs::rename(temporary, path, ec);
  if (!ec) return true;
  fs::remove(temporary, ec);
  return false;
}

std::string OwnProfileFileName(std::string_view category, std::string_view name) {
  const auto trimmed = [](std::string_view text) { return std::string(platform::text::trim_blanks(text)); };
  return "UP_" + trimmed(category) + "_" + trimmed(name) + ".csv";
}

}  // namespace profiles
