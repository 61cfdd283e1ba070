// imported_hourly_files.h: the hourly file of an imported zone. The zone record gets its summary from
// the converted sub-zones, the file is created and filled by the same column writers that the task
// window's regeneration runs, and the zone record is written back to DT2.
#pragma once

#include "common/records/task_record.h"
#include "main/import/import_run.h"

namespace import_previous {

// Zone `zone` (1..) of the new task. False when a file could not be read or written, the user told
// (by the failing writer), so that the import is given up whole; a zone without an active sub-zone is
// marked as not included and gets no hourly file.
[[nodiscard]] bool WriteImportedZoneHourlyFiles(ImportRun& run, const common::records::TaskRecord& task, int zone);

}  // namespace import_previous
