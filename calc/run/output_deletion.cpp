#include "calc/run/output_deletion.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/run/parallel_work.h"
#include "common/file_paths.h"
#include "common/records/zone_file_name.h"
#include "platform/csv/csv_table.h"

namespace calc {

namespace {

// Every line but the last ends in a line feed (a quoted cell may add more), so a file of at most n line
// feeds holds at most the column-name line and n data rows. The file is read in pieces through one small
// buffer and its line feeds found by memchr, which skips a line's thousand bytes far faster than a count
// of every byte; the search stops at the first one too many. Most files are only looked at (the task
// window prepares them without results): read whole into fresh memory, each of them cost more in page
// faults than in its reading. Nullopt when the file cannot be read.
std::optional<bool> FileHasAtMostRows(const std::filesystem::path& path, int data_rows) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::array<char, 64 * 1024> buffer;
  std::optional<bool> at_most;
  for (int feeds = 0; !at_most;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    if (got == 0) at_most = true;
    const char* p = buffer.data();
    const char* const end = p + got;
    while (!at_most) {
      const void* feed = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
      if (feed == nullptr) break;
      if (++feeds > data_rows) at_most = false;
      p = static_cast<const char*>(feed) + 1;
    }
  }
  ::close(fd);
  return at_most;
}

std::string TaskStem(const std::string& task_prefix) {
  return task_prefix.empty() ? task_prefix : task_prefix.substr(0, task_prefix.size() - 1);
}

// False when the file is there and cannot be removed (a folder without the right to write).
bool DeleteOldOutput(const std::filesystem::path& path) {
  if (!common::FileExists(path)) return true;
  std::error_code ec;
  return std::filesystem::remove(path, ec) && !ec;
}

}  // namespace

std::filesystem::path HourlyZoneFilePath(const std::string& task_prefix, int zone) {
  return common::records::hourly_zone_file_name(TaskStem(task_prefix), zone);
}

std::vector<std::filesystem::path> OutputFilePaths(const std::string& task_prefix) {
  std::vector<std::filesystem::path> paths;
  for (std::string_view suffix : common::records::kRunOutputBaseSuffixes)
    paths.push_back(common::records::task_file_path(task_prefix, suffix));
  for (std::string_view suffix : common::records::kRunOutputStemSuffixes)
    paths.emplace_back(TaskStem(task_prefix) + std::string(suffix));
  return paths;
}

std::string DamagedZoneFileMessage(int zone) {
  return "Soubor s hodinovými provozními daty pro zónu č. " + std::to_string(zone) +
         " je buď poškozen, nebo neexistuje - výpočet nelze provést.";
}

std::string UnreadableZoneFileMessage(const std::string& task_prefix, int zone) {
  const std::filesystem::path path = HourlyZoneFilePath(task_prefix, zone);
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), R_OK) != 0) return DiskErrorMessage(path);
  return DamagedZoneFileMessage(zone);
}

void TrimZoneHourlyFile(const std::string& task_prefix, int zone) {
  const std::filesystem::path path = HourlyZoneFilePath(task_prefix, zone);
  if (!common::FileExists(path)) return;
  // A file that holds only its input block (the usual case: the task window prepares it so) stays
  // untouched; counting its lines spares splitting every cell of it.
  const std::optional<bool> only_inputs = FileHasAtMostRows(path, kZoneFileRowsKept + 1);
  if (!only_inputs) throw FatalError(UnreadableZoneFileMessage(task_prefix, zone));
  if (*only_inputs) return;
  const std::optional<std::string> content = common::ReadFileBytes(path);
  if (!content) throw FatalError(UnreadableZoneFileMessage(task_prefix, zone));
  platform::csv::CsvTable table;
  table.set_delimiter(';');
  table.set_has_column_names(true);
  table.load_text(*content);
  const int rows = table.row_count();
  if (rows <= kZoneFileRowsKept + 1) return;  // nothing beyond the input block: the file stays untouched
  (void)table.delete_rows(kZoneFileRowsKept, rows - kZoneFileRowsKept);
  // Through a working file renamed over the zone file: a run ended during the trimming, or a disk that
  // fills up, leaves the zone file whole with its input block.
  if (!table.replace_file(path)) throw FatalError(DiskErrorMessage(path));
}

void DeleteOutputFiles(const std::string& task_prefix, int zone_count, bool trimZoneFiles) {
  std::optional<std::filesystem::path> kept;
  for (const auto& path : OutputFilePaths(task_prefix)) {
    if (!DeleteOldOutput(path) && !kept) kept = path;
    // An output is written under its name + ".part" and renamed when complete; a run stopped halfway
    // leaves that working file, which goes with the outputs.
    std::filesystem::path working = path;
    working += kWorkingFileSuffix;
    if (!DeleteOldOutput(working) && !kept) kept = working;
  }
  if (!trimZoneFiles) return;
  // An old result that stays would stand beside the trimmed zone files as if this run had given it:
  // the zone files are left whole and the run stops on the disk error.
  if (kept) throw FatalError(DiskErrorMessage(*kept));
  // Each zone's file is read (and, rarely, rewritten) on its own, so the files are trimmed side by
  // side; a damaged file stops the run with the message of the first such zone.
  const auto faults = RunInParallel(static_cast<std::size_t>(std::max(zone_count, 0)), [&](std::size_t n) {
    TrimZoneHourlyFile(task_prefix, static_cast<int>(n) + 1);
  });
  RethrowFirstFault(faults);
}

}  // namespace calc
