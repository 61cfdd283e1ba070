/*
 * Looks up one climate set by name in the catalogue folder's tab-separated table. The table is
 * opened afresh at each call and read line by line until a row of at least four cells carries the
 * wanted name. That row alone decides the result: its three numbers must parse and lie in range,
 * or nothing is returned.
 */
#include "common/climate_set_location.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/file_name_lookup.h"
#include "platform/text/decimal_text.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace common {
namespace {

std::vector<std::string_view> Cells(std::string_view line) {
  std::vector<std::string_view> cells;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    // After the last tab, tab is npos and the count is far too large, but substr cuts it at the
    // line's end.
    cells.push_back(platform::text::trim_blanks(line.substr(start, tab - start)));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

std::optional<double> InRange(std::string_view text, double low, double high) {
  const auto value = platform::text::parse_decimal(text);
  // The negated range also refuses a NaN, for which both comparisons are false.
  if (!value || !(*value >= low && *value <= high)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ClimateSetLocation> FindClimateSetLocation(const std::filesystem::path& catalogue_folder,
                                                         std::string_view set_name) {
  const auto table = FindFileIgnoringCase(catalogue_folder / kClimateSetLocationsFileName);
  if (!table) return std::nullopt;
  std::ifstream in(*table, std::ios::binary);
  const std::string_view wanted = platform::text::trim_blanks(set_name);
  bool heading = true;
  for (std::string line; std::getline(in, line);) {
    // Binary mode leaves the carriage return of a CRLF line in place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (std::exchange(heading, false)) continue;
    const auto cells = Cells(line);
    if (cells.size() < 4 || !platform::text::equal_ignoring_case(cells[0], wanted)) continue;
    const auto latitude = InRange(cells[1], -90, 90), longitude = InRange(cells[2], -180, 180),
               time_zone = InRange(cells[3], -12, 14);
    if (!latitude || !longitude || !time_zone) return std::nullopt;
    return ClimateSetLocation{*latitude, *longitude, *time_zone};
  }
  return std::nullopt;
}

}  // namespace common
