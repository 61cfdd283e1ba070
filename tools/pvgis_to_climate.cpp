// pvgis_to_climate: converts a processed PVGIS typical-year table into the system's hourly climate
// data file.
//   pvgis_to_climate <input.csv> <altitude in m> <output.csv>
#include <charconv>
#include <iostream>
#include <string_view>

#include "tools/pvgis_climate.h"
#include "tools/text_io.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: pvgis_to_climate <input.csv> <altitude in m> <output.csv>\n";
    return 2;
  }
  const std::string_view altitude_text = argv[2];
  double altitude = 0;
  const auto [end, ec] = std::from_chars(altitude_text.data(), altitude_text.data() + altitude_text.size(), altitude);
  if (ec != std::errc() || end != altitude_text.data() + altitude_text.size()) {
    std::cerr << "not an altitude: " << altitude_text << "\n";
    return 2;
  }
  std::string text;
  if (!tools::ReadTextFile(argv[1], text)) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  const auto result = tools::ConvertPvgisToClimate(text, altitude);
  if (const auto* error = std::get_if<tools::ConversionError>(&result)) {
    std::cerr << argv[1] << ": " << error->message << "\n";
    return 1;
  }
  if (!tools::WriteTextFile(argv[3], std::get<std::string>(result))) {
    std::cerr << "cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
