// pvgis_to_climate: converts a processed PVGIS typical-year table into the system's hourly climate
// data file.
//   pvgis_to_climate <input.csv> <altitude in m> <output.csv>
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "tools/pvgis_climate.h"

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
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto result = tools::ConvertPvgisToClimate(text.str(), altitude);
  if (const auto* error = std::get_if<tools::ConversionError>(&result)) {
    std::cerr << argv[1] << ": " << error->message << "\n";
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << std::get<std::string>(result);
  out.close();
  if (!out) {
    std::cerr << "cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
