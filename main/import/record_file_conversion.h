// record_file_conversion.h: the two skeletons every converter runs in. A task-wide file (base +
// "DTn") is converted as a whole; per-zone files (base + letter + NN) are found beside the previous
// task and converted one by one, keeping their zone numbers. An old file is accepted on its length
// alone. Each new file is written whole (temporary file and rename), so a failing read or write
// never leaves a partial file: it fails the conversion.
#pragma once

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_open.h"
#include "common/records/record_file.h"
#include "main/import/import_run.h"

namespace import_previous {

namespace detail {
// The records of an old file, or the message of the failure (19086 for a wrong length, 1094 else).
template <class Old>
bool ReadOldRecords(ImportRun& run, const std::filesystem::path& path,
                    std::vector<common::records::Record<Old>>& records) {
  // The length is judged first; a file of the right length that cannot be opened gets the file-error
  // prompt (Retry opens it again) before the conversion gives up.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size % Old::kLength != 0) return ReportConversionFailure(run.host, kNotPreviousFormat);
  if (!common::OpenInputFile(run.host, path)) return ReportConversionFailure(run.host, kCannotOpenDataFile);
  auto read = common::records::read_records<Old>(path);
  if (!read) {
    const bool wrong_length = read.error().kind == common::records::RecordFileError::Kind::LengthMismatch;
    return ReportConversionFailure(run.host, wrong_length ? kNotPreviousFormat : kCannotOpenDataFile);
  }
  records = std::move(*read);
  return true;
}

template <class New>
bool WriteNewRecords(ImportRun& run, const std::filesystem::path& path,
                     const std::vector<common::records::Record<New>>& records) {
  if (!common::records::write_records<New>(path, records)) return ReportConversionFailure(run.host, kCannotOpenDataFile);
  return true;
}

// The new file made empty before anything is read: a failure gets the file-error prompt (Retry makes it
// again), as opening the old file does, before the conversion gives up.
template <class New>
bool CreateNewFile(ImportRun& run, const std::filesystem::path& path) {
  const auto made = common::detail::OpenWithPrompt<bool>(run.host, path, [&]() -> common::detail::Attempt<bool> {
    const auto written = common::records::write_records<New>(path, {});
    if (written) return {true, 0};
    return {std::nullopt, written.error().sys_errno != 0 ? written.error().sys_errno : EIO};
  });
  return made ? true : ReportConversionFailure(run.host, kCannotOpenDataFile);
}

// Suffixes ("S07") of the per-zone files of `letter` beside the previous task, in name order: names of
// the form <old base><letter><two characters>, the letter in either case.
std::vector<std::string> ZoneFileSuffixes(const ImportRun& run, char letter);
}  // namespace detail

// Converts base + suffix record by record with `convert(const Record<Old>&) -> Record<New>`. A missing
// old file leaves an empty new file.
template <class Old, class New, class Convert>
bool ConvertTaskWideFile(ImportRun& run, std::string_view suffix, Convert convert) {
  const auto new_path = run.new_file(suffix);
  if (!detail::CreateNewFile<New>(run, new_path)) return false;
  const auto old_path = run.old_file(suffix);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(old_path, ec)) return true;
  std::vector<common::records::Record<Old>> old_records;
  if (!detail::ReadOldRecords<Old>(run, old_path, old_records)) return false;
  std::vector<common::records::Record<New>> records;
  records.reserve(old_records.size());
  for (const auto& old : old_records) records.push_back(convert(old));
  return detail::WriteNewRecords<New>(run, new_path, records);
}

// Converts every per-zone file of `letter` whose length fits the old record; other names, and the
// suffixes in `skipped` (upper case), are passed over silently. The first file that fails ends the
// conversion: the files converted before it stay, the names after it are not taken.
template <class Old, class New, class Convert>
bool ConvertZoneFiles(ImportRun& run, char letter, std::initializer_list<std::string_view> skipped, Convert convert) {
  for (const std::string& suffix : detail::ZoneFileSuffixes(run, letter)) {
    std::string upper = suffix;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (std::find(skipped.begin(), skipped.end(), upper) != skipped.end()) continue;
    if (!common::records::record_count(run.old_file(suffix), Old::kLength)) continue;
    std::vector<common::records::Record<Old>> old_records;
    if (!detail::ReadOldRecords<Old>(run, run.old_file(suffix), old_records)) return false;
    // The new file is made before any record is converted, so a folder that cannot take it gets the
    // file-error prompt (Retry makes it again) before the conversion gives up.
    if (!detail::CreateNewFile<New>(run, run.new_file(suffix))) return false;
    std::vector<common::records::Record<New>> records;
    records.reserve(old_records.size());
    for (const auto& old : old_records) records.push_back(convert(old));
    if (!detail::WriteNewRecords<New>(run, run.new_file(suffix), records)) return false;
  }
  return true;
}

}  // namespace import_previous
