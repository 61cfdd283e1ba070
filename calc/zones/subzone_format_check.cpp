/*
 * Judges sub-zone files by their length alone, without reading them. A helper tests and reports
 * one file; the public function calls it once, or for each zone in turn.
 */
#include "calc/zones/subzone_format_check.h"

#include "common/file_paths.h"
#include "common/records/sub_zone_record.h"
#include "common/records/zone_file_name.h"

namespace calc {

namespace {

bool FileHasCurrentFormat(Reporter& report, const std::string& task_prefix, int zone) {
  const auto path = common::records::zone_file_path(task_prefix, 'D', zone);
  if (!common::FileExists(path)) return true;
  // An empty file passes, since 0 % kLength is 0.
  if (common::FileSize(path) % common::records::SubZoneRecordLayout::kLength == 0) return true;
  report.Beep();
  report.WarningBox(kOldSubzoneFormatMessage);
  return false;
}

}  // namespace

bool CheckSubzoneFileFormat(Reporter& report, const std::string& task_prefix, int zone, int zone_count) {
  if (zone != 0) return FileHasCurrentFormat(report, task_prefix, zone);
  bool all_current = true;
  // The call stands left of && so that files after a bad one are still checked and reported.
  for (int z = 1; z <= zone_count; ++z) all_current = FileHasCurrentFormat(report, task_prefix, z) && all_current;
  return all_current;
}

}  // namespace calc
