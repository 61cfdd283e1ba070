// zone_renumbering.h: the files of a task's zones follow inserted, copied and deleted zones. Each zone
// has up to eleven per-zone files (base + letter + NN) and an hourly file; the interface file DT3 names
// zones by number. Every operation plans its renames so that no target exists, renames without
// replacing, checks every step, and on the first failure undoes the steps done and puts the zone file
// DT2 and DT3 back as they were, so that every file of the task ends byte for byte as before. The
// change of DT2 itself is the caller's step (the page's record operation), run inside the operation.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/records/zone_file_name.h"
#include "main/pages/zone/zone_file_ops.h"

namespace pages::zone {

// The kinds of per-zone files, in the order every step goes through them.
inline constexpr std::array<char, 11> kZoneFileKinds{'D', 'O', 'S', 'J', 'C', 'P', 'Z', 'T', 'F', 'U', 'K'};

struct ZoneTaskPaths {
  std::string base;  // the task index path without "kux", ending with "."

  [[nodiscard]] fs::path zoneFile(char kind, int zone) const;
  [[nodiscard]] fs::path hourlyFile(int zone) const;
  // The eleven per-zone files and the hourly file of a zone, in the order of kZoneFileKinds.
  [[nodiscard]] std::array<fs::path, 12> filesOf(int zone) const;
  // Where the files of a zone being copied wait: base + letter + "xy", base + "csx".
  [[nodiscard]] std::array<fs::path, 12> copyTemporaries() const;
  [[nodiscard]] fs::path taskFile(const char* suffix) const { return common::records::task_file_path(base, suffix); }
};

enum class ZoneFilesOutcome { Done, NothingChanged, Failed };

struct ZoneFilesResult {
  ZoneFilesOutcome outcome = ZoneFilesOutcome::Done;
  fs::path failedFile;  // the file whose step failed
};

// An empty zone is inserted at `position` of `count` zones; `insert_record` makes the DT2 change and
// returns false when it did not happen.
ZoneFilesResult InsertZoneFiles(FileOps& ops, const ZoneTaskPaths& task, int position, int count,
                                const std::function<bool()>& insert_record);

// A copy of zone `chosen` is inserted; `insert_record` makes the DT2 change and returns the new
// zone's position (0: nothing was inserted). The copy gets copies of all the chosen zone's files.
ZoneFilesResult CopyZoneFiles(FileOps& ops, const ZoneTaskPaths& task, int chosen, int count,
                              const std::function<int()>& insert_record);

// Zone `deleted` of `count` (at least two) zones goes; `delete_record` makes the DT2 change.
ZoneFilesResult DeleteZoneFiles(FileOps& ops, const ZoneTaskPaths& task, int deleted, int count,
                                const std::function<bool()>& delete_record);

// The only zone is cleared: its files go; `clear_record` stores the blank zone.
ZoneFilesResult ClearZoneFiles(FileOps& ops, const ZoneTaskPaths& task, const std::function<bool()>& clear_record);

}  // namespace pages::zone
