// task_naming.h: how every file of a task is named. The task path is the central task file
// (<dir>/<name>.kux); the base is that path without its last three characters (it ends with the dot),
// the stem without its last four. The file family is what copying, deleting and packing treat as all
// files of a task.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace taskstore {

inline constexpr const char* kTaskFileExtension = "kux";
inline constexpr const char* kLockFileExtension = "opn";

// <directory>/<name>.kux, the separator not doubled.
std::string TaskPath(const std::string& directory, const std::string& task_name);
// The path without its last three characters ("…/Dum." for "…/Dum.kux").
std::string TaskBase(const std::string& task_path);
// The path without its last four characters ("…/Dum").
std::string TaskStem(const std::string& task_path);
// The stem from the base: the base without its closing dot.
std::string StemFromBase(const std::string& task_base);
// The lock file beside the central task file: base + "opn".
std::string LockFilePath(const std::string& task_path);
// base + letter + two digits ("…/Dum.S01"), or the file as it stands in other letters ("…/dum.s01").
std::string ZoneFilePath(const std::string& task_base, char letter, int zone);
// The copy a page takes of a zone's file while it is open: stem + "_" + letter + two digits + ".tst"
// ("…/Dum_S01.tst"); its comparison with the file tells whether the page changed it.
std::string ZoneFileCopyPath(const std::string& task_base, char letter, int zone);
// The same copy named from the zone file itself ("…/Dum.O01" gives "…/Dum_O01.tst").
std::string ZoneFileCopyPathOf(const std::string& zone_file);
// stem + "_HodinovaData_Zona" + NN + ".csv".
std::string HourlyZoneFilePath(const std::string& task_stem, int zone);

// The fifteen stem-suffixed outputs that belong to the file family, in the system's order.
const std::vector<std::string>& FamilyStemSuffixes();

// The files <name>.* of the directory (any extension, the name compared ignoring case), in name order.
// `listing_error`, when given, receives the error of a directory that could not be read (none for a
// directory that does not exist: it holds no file of the task).
std::vector<std::filesystem::path> NamedTaskFiles(const std::filesystem::path& directory, const std::string& task_name,
                                                  std::error_code* listing_error = nullptr);

// The existing stem outputs and hourly zone files 01 to 99 of the task in `directory`, each name compared
// ignoring case and every letter-case variant listed under its own name, in the family's order (the stem
// outputs in the system's order, then zones 01 to 99; variants of one name in name order). A file copied
// or deleted through this list keeps its own name: the calculation module writes "_REFERENCE.out" where
// the list says "_reference.out", and a copy under the list's spelling would stand beside the next run's
// file as a second, stale one.
std::vector<std::filesystem::path> StemAndHourlyTaskFiles(const std::filesystem::path& directory,
                                                          const std::string& task_name);

// Every existing file of the task in `directory` named `task_name`: the files <name>.* (any extension),
// the fifteen stem outputs and the hourly zone files 01 to 99 (both found regardless of letter case).
// The whole-building hourly file and the ".tst" working copies are not members.
std::vector<std::filesystem::path> TaskFileFamily(const std::filesystem::path& directory, const std::string& task_name);

// The first 20 characters followed by "..." for a text of 20 or more characters, else the text.
std::string ShortenText(const std::string& text);

}  // namespace taskstore
