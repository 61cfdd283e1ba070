// climate_set_location.h: where the hourly climate sets of the catalogue were measured. The set files
// themselves hold only the hours, so the catalogue folder keeps a table beside them: one line per set,
// tab-separated, "sada", latitude and longitude in degrees (north and east positive) and the time zone
// in hours relative to GMT, numbers with a decimal point; "#" starts a comment line, the first other
// line is the column heading. A set without a line has no known location.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace common {

inline constexpr std::string_view kClimateSetLocationsFileName = "souradnice.tsv";
inline constexpr std::string_view kClimateSetLocationsExtension = ".tsv";  // seeded with the sets

struct ClimateSetLocation {
  double latitude = 0;
  double longitude = 0;
  double time_zone = 0;
};

// The location of the set of that name (compared as set names are: blanks trimmed, letter case aside)
// from the table in the catalogue folder; nullopt without a table, a line, or with a line whose numbers
// are missing or out of range.
[[nodiscard]] std::optional<ClimateSetLocation> FindClimateSetLocation(const std::filesystem::path& catalogue_folder,
                                                                       std::string_view set_name);

}  // namespace common
