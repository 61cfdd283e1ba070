// make_construction_catalogue: writes the seed of the shipped construction catalogue from the list of typical
// constructions and the material catalogue's seed.
//   make_construction_catalogue <constructions.tsv> <material standard.csv> <standard.csv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/construction_catalogue_seed.h"

namespace {

bool Read(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_construction_catalogue <constructions.tsv> <material standard.csv> <standard.csv>\n";
    return 2;
  }
  std::string list, materials;
  if (!Read(argv[1], list) || !Read(argv[2], materials)) {
    std::cerr << "cannot read the sources\n";
    return 1;
  }
  const auto rows = tools::ConstructionCatalogueRows(list, materials);
  if (const auto* error = std::get_if<tools::ConstructionSeedError>(&rows)) {
    std::cerr << error->message << "\n";
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << std::get<std::string>(rows);
  out.close();
  if (!out) {
    std::cerr << "cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
