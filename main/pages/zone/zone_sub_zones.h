// zone_sub_zones.h: the sub-zones of a zone as the zone page lists them (base + "D" + NN, one
// SubZoneRecord each) and the two commands the zone page runs on the file itself: a copy of a
// sub-zone right below it and the deletion of one. A record the list hides (a reset record, an
// included one without volume or areas, an include flag other than 0 or 1) keeps its place in the
// file; every line knows the record it shows.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace pages::zone {

struct SubZoneLine {
  int record = 0;                     // 1-based record number in the file
  std::string text;                   // name, " : " and the comment when there is one
  std::array<std::string, 15> cells;  // columns 2..16
  bool included = false;
};

// The lines of the file; a missing or empty file gives none, an unreadable one nullopt.
[[nodiscard]] std::optional<std::vector<SubZoneLine>> ReadSubZoneLines(const std::filesystem::path& file,
                                                                        char separator);

// The consistency presets for the sub-zone page from the first included line other than `except`
// (1-based line, 0 none): residential, heated, cooled, humidified, dehumidified; 1 required, 0
// forbidden; all 2 (free) when there is no such line.
[[nodiscard]] std::array<int, 5> SubZonePresets(const std::vector<SubZoneLine>& lines, int except);

// Inserts an unchanged copy of record `record` right after it. False (file untouched) when it could
// not be read or written.
[[nodiscard]] bool DuplicateSubZoneRecord(const std::filesystem::path& file, int record);

// Removes record `record`; the only record is reset to an empty sub-zone instead (the list hides it).
[[nodiscard]] bool DeleteSubZoneRecord(const std::filesystem::path& file, int record);

}  // namespace pages::zone
