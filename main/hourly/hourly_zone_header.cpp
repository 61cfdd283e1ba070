// hourly_zone_header.cpp: the input block header of a zone's hourly file.
#include "main/hourly/hourly_zone_header.h"

#include <cstdio>

#include "common/hourly_zone_columns.h"
#include "common/records/zone_file_name.h"
#include "platform/csv/csv_table.h"
#include "platform/text/cp1250.h"
#include "platform/text/decimal_text.h"

namespace main_hourly {

std::string HourlyZoneFileName(std::string_view task_stem, int zone) {
  return common::records::hourly_zone_file_name(task_stem, zone);
}

bool SetHourlyZoneHeader(const std::filesystem::path& path) {
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  table.set_delimiter(';');
  for (int c = 0; c < common::kHourlyZoneInputColumns; ++c) {
    // The system's text files are code page 1250 on disk ("°" of the set-point columns).
    if (!table.set_column_name(c, platform::text::cp1250_from_utf8(common::kHourlyZoneColumnNames[c]))) return true;
  }
  return !WriteHourNumbers(table) || !table.save_file(path);
}

bool WriteHourNumbers(platform::csv::CsvTable& table) {
  // The last row first: the table grows to its full height once.
  if (!table.set_cell(common::kHourlyZoneInputRows - 1, 0, std::to_string(common::kHourlyZoneInputRows))) return false;
  for (int hour = 1; hour < common::kHourlyZoneInputRows; ++hour) {
    if (!table.set_cell(hour - 1, 0, std::to_string(hour))) return false;
  }
  return true;
}

std::string HourlyValueText(float value, char decimal_separator) {
  std::string text = platform::text::general_decimal(static_cast<double>(value), 7);
  if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return platform::text::with_decimal_separator(text, decimal_separator);
}

}  // namespace main_hourly
