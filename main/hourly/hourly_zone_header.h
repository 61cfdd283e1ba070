// hourly_zone_header.h: creating a zone's hourly file with its input block header, the file's name,
// and the text form in which producers write the block's values. The columns are listed in
// common/hourly_zone_columns.h.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/csv/csv_table.h"

namespace main_hourly {

// <task stem>_HodinovaData_Zona<NN>.csv, NN the zone number with at least two digits.
std::string HourlyZoneFileName(std::string_view task_stem, int zone);

// SetHourlyZoneHeader: creates (or replaces as a whole) the file with the header line of the 69
// column names and the hour numbers 1..8,760 in column 0 of data rows 0..8,759; no other cell is set.
// Returns "failed": true when the file could not be saved. Shows no message.
[[nodiscard]] bool SetHourlyZoneHeader(const std::filesystem::path& path);

// The hour numbers 1..8,760 into column 0 of data rows 0..8,759, whatever the column held: the hour
// column is the one the calculation module checks every row of first. False when a cell cannot be set.
[[nodiscard]] bool WriteHourNumbers(platform::csv::CsvTable& table);

// A single-precision value as the producers write it: general format, at most seven significant
// digits, the locale's decimal separator, exponent form for very small or large magnitudes
// (0.5 -> "0,5" with a decimal comma, 1e-8 -> "1E-08").
std::string HourlyValueText(float value, char decimal_separator);

}  // namespace main_hourly
