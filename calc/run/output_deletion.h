// output_deletion.h: removal of the outputs of a calculation, so that a run never leaves results of an
// earlier run beside its own: the protocols and result files of the task are deleted, and every hourly
// zone file is cut back to its input block. A run does this on its staged copy of the task
// (run_staging.h); the task's own files change only when the run is committed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace calc {

// stem + "_HodinovaData_Zona" + two-digit zone + ".csv"; the stem is the task prefix without its dot.
[[nodiscard]] std::filesystem::path HourlyZoneFilePath(const std::string& task_prefix, int zone);

// Every output is written under its name + this suffix and renamed when complete.
inline constexpr const char* kWorkingFileSuffix = ".part";

// The output files deleted by a run, in the order they are deleted (the hourly zone files excluded).
[[nodiscard]] std::vector<std::filesystem::path> OutputFilePaths(const std::string& task_prefix);

// Data rows (after the column-name line) kept in a zone file: the 8,760 hours and three spacer rows.
inline constexpr int kZoneFileRowsKept = 8763;

// Cuts the zone's hourly file back to its first 8,763 data rows; a missing file is skipped, a file of
// at most 8,764 rows is left as it is. The cut file replaces the old one through a working file renamed
// over it. A file that cannot be loaded throws FatalError (damaged file), one that cannot be saved
// FatalError (disk error).
void TrimZoneHourlyFile(const std::string& task_prefix, int zone);

// Deletes the outputs that exist and, with trimZoneFiles, cuts the hourly files of zones 1..zone_count.
// Without trimZoneFiles a file that cannot be deleted stays, silently; with it the run stops with the
// disk-error message before any zone file is touched. Throws FatalError as TrimZoneHourlyFile.
void DeleteOutputFiles(const std::string& task_prefix, int zone_count, bool trimZoneFiles);

// Message of a zone file that cannot be loaded or saved.
[[nodiscard]] std::string DamagedZoneFileMessage(int zone);
// The message of a zone file that could not be read: the disk error when the file is there but the
// system does not let the run read it, else the damaged-file message.
[[nodiscard]] std::string UnreadableZoneFileMessage(const std::string& task_prefix, int zone);


}  // namespace calc
