// zone_file_name.h: names of a task's files. Every file of a task is named after the task base, the path
// of the task index file without its three-letter extension but with the dot ("C:/x/uloha."): a
// task-wide file is base + suffix (base + "DT1"), a per-zone file is base + letter + the zone number in
// two digits (base + "S" + "03").
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace common::records {

// Smallest and largest zone number a per-zone file name can carry.
inline constexpr int kFirstZoneNumber = 1;
inline constexpr int kLastZoneNumber = 99;

// base + letter + the zone number in two digits, the letter in upper case whatever case the caller
// passes ("o" and "O" name the same file of openings); the file in other letters when only such stands
// (as task_file_path). Throws std::out_of_range for a zone number outside 1..99, which no file of a
// task can carry.
[[nodiscard]] std::filesystem::path zone_file_path(const std::filesystem::path& task_base, char letter,
                                                   int zone_number);

// base + suffix, e.g. base + "DT1" or base + "exm": the file as it stands in other letters when only
// such a one exists ("dum.dt6"), else the written name (file_in_other_letters.h).
[[nodiscard]] std::filesystem::path task_file_path(const std::filesystem::path& task_base,
                                                   std::string_view suffix);

// The hourly files are named after the task stem, the base without its closing dot ("C:/x/uloha"):
// stem + "_HodinovaData_Zona" + the zone number in (at least) two digits + ".csv" for a zone,
// stem + "_HodinovaData_CelaBudova.csv" for the whole building.
// The whole building's hourly file: stem + this suffix.
inline constexpr std::string_view kHourlyBuildingSuffix = "_HodinovaData_CelaBudova.csv";

// The outputs of a calculation run: base + each base suffix, stem + each stem suffix.
inline constexpr std::array<std::string_view, 8> kRunOutputBaseSuffixes = {"out", "exm", "pd1", "pd2",
                                                                           "pd3", "pd4", "pd5", "pd6"};
inline constexpr std::array<std::string_view, 13> kRunOutputStemSuffixes = {
    "_REFERENCE.out",         "_PlaceneEnergie.out",    "_DataProENEX.xml",       "_Konstrukce.out",
    "_Okna.out",              "_LOP.out",               "_ProfilyUzivani.out",    "_TZB.out",
    "_HodinovyVypocetFV.out", "_HodinovyVypocetFV.csv", "_HodinovyVypocetSK.out", "_HodinovyVypocetSK.csv",
    kHourlyBuildingSuffix,
};

[[nodiscard]] std::string hourly_zone_file_name(std::string_view task_stem, int zone_number);
[[nodiscard]] std::string hourly_building_file_name(std::string_view task_stem);

}  // namespace common::records
