// hourly_regeneration_context.cpp: names, cell texts, loading and the safe save of the hourly file.
#include "main/hourly/zone_hourly_task.h"

#include "common/records/file_in_other_letters.h"
#include "common/records/zone_file_name.h"
#include "main/hourly/day_type.h"

#include <cstdio>
#include <system_error>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/hourly/hourly_zone_header.h"

namespace main_hourly {

namespace {
// Pads to at least two digits and cuts nothing off: 7 gives "07", 112 gives "112". The buffer
// holds the longest int with its sign and terminator.
std::string two_digits(int zone) {
  char nn[16];
  std::snprintf(nn, sizeof nn, "%02d", zone);
  return nn;
}
}  // namespace

// "Dum." gives "Dum". The empty base is returned as it is, because size() - 1 would wrap round on
// it.
std::string HourlyZoneTask::stem() const {
  return base.empty() ? base : base.substr(0, base.size() - 1);
}

std::filesystem::path HourlyZoneTask::hourly_file(int zone) const {
  return main_hourly::HourlyZoneFileName(stem(), zone);
}

std::filesystem::path HourlyZoneTask::sub_zone_file(int zone) const {
  return common::records::file_as_it_stands(base + "D" + two_digits(zone));
}

std::filesystem::path HourlyZoneTask::task_file(const char* suffix) const {
  return common::records::task_file_path(base, suffix);
}

int16_t HourlyZoneTask::first_weekday() const { return static_cast<int16_t>(FirstWeekdayOf(task_record)); }

void HourlyZoneTask::report_hourly_file_error() const {
  if (report_failures) ShowHourlyFileError(host);
}

void HourlyZoneTask::report_input_file_error() const {
  if (report_failures) ShowInputFileError(host);
}

std::string HourlyZoneTask::cell_text(float value) const {
  return main_hourly::HourlyValueText(value, decimal_separator);
}

bool LoadHourlyTable(platform::csv::CsvTable& table, const std::filesystem::path& path) {
  // Both settings decide how the text is split, so they come before the load. With the names line
  // taken out of the rows, row 0 is hour 1.
  table.set_has_column_names(true);
  table.set_delimiter(';');
  return table.load_file(path);
}

bool LoadZoneHourlyTable(const HourlyZoneTask& task, int zone, platform::csv::CsvTable& table) {
  const std::filesystem::path path = task.hourly_file(zone);
  // SetHourlyZoneHeader returns true on failure, hence the early false on a true result. A file
  // that exists is not given a new header.
  if (task.create_missing_file && !common::FileExists(path) && SetHourlyZoneHeader(path)) return false;
  return LoadHourlyTable(table, path);
}

bool SaveHourlyTable(const platform::csv::CsvTable& table, const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // Appended to the whole file name, so the temporary file lands in the target's own folder and
  // the rename stays within one volume.
  temporary += ".~tmp";
  std::error_code ec;
  if (!table.save_file(temporary)) {
    // The error_code overload keeps a failed clean-up from throwing; the caller learns of the
    // failed save from the false below.
    std::filesystem::remove(temporary, ec);
    return false;
  }
  // Replaces an existing target in one step; until then the earlier file is untouched.
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

std::optional<std::vector<common::records::SubZoneRecord>> ReadSubZoneRecords(vbf::Host& host,
                                                                             const std::filesystem::path& path) {
  auto file = common::OpenRandomFile(host, path, common::records::SubZoneRecord::kLength);
  if (!file) return std::nullopt;
  std::vector<common::records::SubZoneRecord> records;
  records.reserve(file->count());
  // Record numbers start at 1. A single unreadable record gives up the whole list, so a caller
  // does not total part of a zone; a file without records gives an empty vector, not nullopt.
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto record = file->read_record<common::records::SubZoneRecordLayout>(n);
    if (!record) return std::nullopt;
    records.push_back(std::move(*record));
  }
  return records;
}

void ShowHourlyFileError(vbf::Host& host) {
  host.beep();
  host.msgBox(common::str(19666), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

void ShowInputFileError(vbf::Host& host) {
  host.beep();
  host.msgBox(common::str(3065), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

}  // namespace main_hourly
