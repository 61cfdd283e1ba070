// hourly_zone_file.h: a zone's hourly file for tests, complete as the task window writes it, so that
// the module's gate of the input block lets it pass.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace testsupport {

// The text of one cell of the input block: hour 1..8,760, column 1..66; "" leaves the cell at "0".
using HourlyZoneCell = std::function<std::string(int hour, int column)>;

// Writes the header line, the 8,760 rows of the input block (the hour number in column 0, then columns
// 1..66) and `further_rows` rows "n;0" after them, where the result blocks of a run stand.
void WriteHourlyZoneFile(const std::filesystem::path& path, const HourlyZoneCell& cell = {}, int further_rows = 0);

}  // namespace testsupport
