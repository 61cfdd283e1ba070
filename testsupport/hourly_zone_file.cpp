// hourly_zone_file.cpp: complete hourly zone files for tests.
#include "testsupport/hourly_zone_file.h"

#include <fstream>

#include "common/hourly_zone_columns.h"

namespace testsupport {

void WriteHourlyZoneFile(const std::filesystem::path& path, const HourlyZoneCell& cell, int further_rows) {
  // Binary mode keeps each "\r\n" exactly as written on every platform.
  std::ofstream out(path, std::ios::binary);
  out << common::kHourlyZoneColumnNames[0];
  for (int column = 1; column <= common::kUnderpressureInflow; ++column)
    out << ";" << common::kHourlyZoneColumnNames[static_cast<std::size_t>(column)];
  out << "\r\n";
  for (int hour = 1; hour <= common::kHourlyZoneInputRows; ++hour) {
    out << hour;
    for (int column = 1; column <= common::kUnderpressureInflow; ++column) {
      // An empty cell function would throw when called, so it is tested first; without one, every
      // input cell becomes "0".
      const std::string text = cell ? cell(hour, column) : std::string();
      out << ";" << (text.empty() ? "0" : text);
    }
    out << "\r\n";
  }
  // Numbering continues from the input block: with 8,760 input rows, the first further row is
  // 8761.
  for (int row = 0; row < further_rows; ++row) out << common::kHourlyZoneInputRows + row + 1 << ";0\r\n";
}

}  // namespace testsupport
