// make_material_catalogue: writes the seed of the shipped material catalogue from its readable sources.
//   make_material_catalogue <materials-public.tsv> <earlier_materials.csv> <standard.csv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/material_catalogue_seed.h"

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
    std::cerr << "usage: make_material_catalogue <materials-public.tsv> <earlier_materials.csv> <standard.csv>\n";
    return 2;
  }
  std::string public_tsv, earlier_csv;
  if (!Read(argv[1], public_tsv) || !Read(argv[2], earlier_csv)) {
    std::cerr << "cannot read the sources\n";
    return 1;
  }
  const auto rows = tools::MaterialCatalogueRows(public_tsv, earlier_csv);
  if (const auto* error = std::get_if<tools::SeedError>(&rows)) {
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
