// task_data_import.h: the task data file (DT1). The new record starts from the defaults of a new task,
// takes over what the previous layout holds (its 15,806-byte certificate block moves whole), resets
// what the current version reads differently, and gets its monthly climate values from the program's
// general climate data.
#pragma once

#include "common/records/old_task_record.h"
#include "main/import/import_run.h"

namespace import_previous {

inline constexpr std::string_view kGeneralLocality = "obecná lokalita (jednotná smluvní klimatická data pro ČR)";

// The record of a new task with the settings' texts.
[[nodiscard]] common::records::TaskRecord DefaultTaskRecord(const TaskDefaults& defaults);

// The converted record, before the monthly climate values.
[[nodiscard]] common::records::TaskRecord ConvertTaskRecord(const common::records::OldTaskRecord& old,
                                                           const TaskDefaults& defaults);

// Monthly means of temperature and relative humidity and monthly sums of global radiation / 1000
// from an hourly climate file; a column that does not give 8,760 values leaves its twelve unchanged.
void ComputeMonthlyClimate(const std::filesystem::path& climate_file, common::records::TaskRecord& record);

// Converts base + "DT1" (its first record only). False after a reported failure.
bool ImportTaskDataFile(ImportRun& run);

}  // namespace import_previous
