// task_file_helpers.h: the few file-name helpers of a task that the shell's file rules need: the stem
// from the base, the hourly zone file name, a case-blind lookup (the calculation module writes
// "_REFERENCE.out" where the lists say "_reference.out"), and deleting and replacing-moving a file
// with every error passed over. Stand-ins until the task store's shared helpers are in place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The stem of a task: the base (task path without its extension, ending with the dot) without the dot.
std::string TaskStemFromBase(std::string_view task_base);

// stem + "_HodinovaData_Zona" + the zone number in two digits + ".csv".
std::string HourlyZoneFileName(std::string_view task_stem, int zone);

// The existing file for `path`: the path itself, else the one entry of its folder whose name equals
// the file name ignoring letter case; nullopt when there is none (or it is a directory).
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& path);

// Deletes the file (found ignoring letter case) when it exists; every error is passed over.
void DeleteFileIfExists(const std::filesystem::path& path);

// Renames source to target, replacing an existing target (found ignoring letter case). Nothing happens
// when the two paths are equal apart from letter case and leading or trailing blanks, or when the
// source (found ignoring letter case) does not exist; every error is passed over.
void MoveFileReplacing(const std::string& source, const std::string& target);

// The directory and the name joined by one separator, whether or not the directory ends with one.
std::string JoinPath(std::string_view directory, std::string_view name);

// Equal ignoring letter case (ASCII and the Central European letters of code page 1250).
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace shell
