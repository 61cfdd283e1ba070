#include "calc/driver/task_file_checks.h"

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/model/input_value_gate.h"
#include "common/file_paths.h"
#include "common/records/record_file.h"
#include "common/records/record_kinds.h"
#include "common/records/zone_file_name.h"

namespace calc {

namespace {

using common::records::RecordKind;

// The usage profiles and the special solar constructions are the main program's alone: the module
// checks only their length.
bool ValuesUsedByTheModule(const RecordKind& kind) { return kind.suffix != "DT9" && kind.suffix != "T"; }

// Records of the file, each value checked; a missing file has none. A file that cannot be read or
// whose length is no whole number of records stops the run naming the file.
std::size_t CheckedRecordCount(const std::filesystem::path& path, const RecordKind& kind) {
  auto records = common::records::read_all_records(path, kind.layout.length);
  if (!records)
    throw FatalError(std::string(kInputDataMessage) + "\r\nSoubor „" + path.filename().string() +
                     "“ nelze přečíst nebo jeho délka neodpovídá celému počtu záznamů.");
  if (ValuesUsedByTheModule(kind)) CheckRecordValues(path, kind.layout, *records);
  return records->size();
}

void CheckTaskWideFile(const std::string& prefix, const RecordKind& kind, int zone_count) {
  const auto path = common::records::task_file_path(prefix, kind.suffix);
  const std::size_t count = CheckedRecordCount(path, kind);
  if (kind.suffix == "DT1" && count < 1) throw FatalError(kInputDataMessage);
  if (kind.suffix == "DT2" && count < static_cast<std::size_t>(zone_count)) throw FatalError(kInputDataMessage);
}

}  // namespace

void CheckTaskRecordFiles(RunContext& context) {
  const std::string& prefix = context.options.TaskPrefix;
  const int zone_count = context.options.ZoneCount;
  for (const RecordKind& kind : common::records::kTaskWideRecordKinds) CheckTaskWideFile(prefix, kind, zone_count);
  // Every per-zone file, the sub-zone files included: the readers upgrade no other length of those.
  for (int zone = 1; zone <= zone_count; ++zone)
    for (const RecordKind& kind : common::records::kZoneRecordKinds)
      (void)CheckedRecordCount(common::records::zone_file_path(prefix, kind.suffix[0], zone), kind);
}

}  // namespace calc
