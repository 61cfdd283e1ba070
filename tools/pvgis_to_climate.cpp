// pvgis_to_climate: converts a processed PVGIS typical-year table into the system's hourly climate
// data file in the site's standard time.
//   pvgis_to_climate <input.csv> <altitude in m> <time zone in h> <output.csv>
#include <charconv>
#include <iostream>
#include <string_view>

#include "tools/pvgis_climate.h"
#include "tools/text_io.h"

// The arguments are checked before any file is touched, then the table is read whole, converted in
// memory and written. Exit code 2 means unusable arguments, 1 a failed read, conversion or write.
// Because writing comes last, a table that fails to convert leaves an existing output file as it
// was.
int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: pvgis_to_climate <input.csv> <altitude in m> <time zone in h> <output.csv>\n";
    return 2;
  }
  const std::string_view altitude_text = argv[2];
  double altitude = 0;
  const auto [end, ec] = std::from_chars(altitude_text.data(), altitude_text.data() + altitude_text.size(), altitude);
  // The whole argument has to be consumed: "112m" parses as 112 but stops at the "m" and is
  // refused.
  if (ec != std::errc() || end != altitude_text.data() + altitude_text.size()) {
    std::cerr << "not an altitude: " << altitude_text << "\n";
    return 2;
  }
  const std::string_view zone_text = argv[3];
  int time_zone = 0;
  const auto [zone_end, zone_ec] = std::from_chars(zone_text.data(), zone_text.data() + zone_text.size(), time_zone);
  // from_chars takes a minus sign but no plus, so "1" and "-7" pass while "+1" is refused.
  if (zone_ec != std::errc() || zone_end != zone_text.data() + zone_text.size() || time_zone < -12 || time_zone > 14) {
    std::cerr << "not a time zone in hours: " << zone_text << "\n";
    return 2;
  }
  std::string text;
  if (!tools::ReadTextFile(argv[1], text)) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  const auto result = tools::ConvertPvgisToClimate(text, altitude, time_zone);
  if (const auto* error = std::get_if<tools::ConversionError>(&result)) {
    std::cerr << argv[1] << ": " << error->message << "\n";
    return 1;
  }
  if (!tools::WriteTextFile(argv[4], std::get<std::string>(result))) {
    std::cerr << "cannot write " << argv[4] << "\n";
    return 1;
  }
  return 0;
}
