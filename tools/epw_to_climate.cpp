// epw_to_climate: converts an EPW weather file into the system's hourly climate data file.
//   epw_to_climate <input.epw> <output.csv>
// The shipped stand-in data sets are made with it (resources/climate/README.md).
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/epw_climate.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: epw_to_climate <input.epw> <output.csv>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto result = tools::ConvertEpwToClimate(text.str());
  if (const auto* error = std::get_if<tools::ConversionError>(&result)) {
    std::cerr << argv[1] << ": " << error->message << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << std::get<std::string>(result);
  out.close();
  if (!out) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
