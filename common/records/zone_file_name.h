// zone_file_name.h: names of a task's files. Every file of a task is named after the task base, the path
// of the task index file without its three-letter extension but with the dot ("C:/x/uloha."): a
// task-wide file is base + suffix (base + "DT1"), a per-zone file is base + letter + the zone number in
// two digits (base + "S" + "03").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace common::records {

// Smallest and largest zone number a per-zone file name can carry.
inline constexpr int kFirstZoneNumber = 1;
inline constexpr int kLastZoneNumber = 99;

// base + letter + the zone number in two digits. The letter is written in upper case whatever case the
// caller passes ("o" and "O" name the same file of openings), so the name is found on a file system
// that tells case apart. Throws std::out_of_range for a zone number outside 1..99, which no file of a
// task can carry.
[[nodiscard]] std::filesystem::path zone_file_path(const std::filesystem::path& task_base, char letter,
                                                   int zone_number);

// base + suffix, e.g. base + "DT1" or base + "exm".
[[nodiscard]] std::filesystem::path task_file_path(const std::filesystem::path& task_base,
                                                   std::string_view suffix);

// The hourly files are named after the task stem, the base without its closing dot ("C:/x/uloha"):
// stem + "_HodinovaData_Zona" + the zone number in (at least) two digits + ".csv" for a zone,
// stem + "_HodinovaData_CelaBudova.csv" for the whole building.
[[nodiscard]] std::string hourly_zone_file_name(std::string_view task_stem, int zone_number);
[[nodiscard]] std::string hourly_building_file_name(std::string_view task_stem);

}  // namespace common::records
