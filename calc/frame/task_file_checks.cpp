/*
 * Reads the task's record files in full before calculating, to find unreadable ones early. The
 * task-wide files come first, then those of each zone, and the sub-zone format check closes the
 * sequence. The records themselves are discarded; only success and, for two files, the count
 * matter.
 */
#include "calc/frame/task_file_checks.h"

#include "calc/frame/fatal_error.h"
#include "calc/frame/input_data_message.h"
#include "calc/frame/subzone_format_check.h"
#include "common/file_paths.h"
#include "common/records/record_file.h"
#include "common/records/record_kinds.h"
#include "common/records/zone_file_name.h"

namespace calc {

namespace {

using common::records::RecordKind;

// Records of the file; a missing file has none.
std::size_t ReadableRecordCount(const std::filesystem::path& path, std::size_t record_length) {
  auto records = common::records::read_all_records(path, record_length);
  // No result means the read failed, which differs from an empty list: that one passes here and is
  // judged by the caller.
  if (!records) throw FatalError(kInputDataMessage);
  return records->size();
}

void CheckTaskWideFile(const std::string& prefix, const RecordKind& kind, int zone_count) {
  const auto path = common::records::task_file_path(prefix, kind.suffix);
  const std::size_t count = ReadableRecordCount(path, kind.layout.length);
  if (kind.suffix == "DT1" && count < 1) throw FatalError(kInputDataMessage);
  // More records than zones are accepted: with three zones, three or more pass and two stop the
  // run.
  if (kind.suffix == "DT2" && count < static_cast<std::size_t>(zone_count)) throw FatalError(kInputDataMessage);
}

}  // namespace

void CheckTaskRecordFiles(RunContext& context) {
  const std::string& prefix = context.options.TaskPrefix;
  const int zone_count = context.options.ZoneCount;
  for (const RecordKind& kind : common::records::kTaskWideRecordKinds) CheckTaskWideFile(prefix, kind, zone_count);
  for (int zone = 1; zone <= zone_count; ++zone) {
    for (const RecordKind& kind : common::records::kZoneRecordKinds) {
      // Skipping must happen before the read, which would throw on a length that does not fit the
      // current layout.
      if (kind.suffix == "D") continue;  // an older sub-zone format warns below instead of stopping the run
      (void)ReadableRecordCount(common::records::zone_file_path(prefix, kind.suffix[0], zone), kind.layout.length);
    }
  }
  (void)CheckSubzoneFileFormat(context.report, prefix, 0, zone_count);
}

}  // namespace calc
