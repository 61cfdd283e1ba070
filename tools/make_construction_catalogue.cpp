// make_construction_catalogue: writes the seed of the shipped construction catalogue from the list of
// typical constructions and the material catalogue's seed.
//   make_construction_catalogue <constructions.tsv> <material standard.csv> <standard.csv>
#include <iostream>

#include "tools/construction_catalogue_seed.h"
#include "tools/text_io.h"

int main(int argc, char** argv) {
  return tools::WriteFromTwoSources(
      argc, argv, "make_construction_catalogue <constructions.tsv> <material standard.csv> <standard.csv>",
      [](const std::string& list, const std::string& materials) -> std::optional<std::string> {
        auto rows = tools::ConstructionCatalogueRows(list, materials);
        if (const auto* error = std::get_if<tools::ConstructionSeedError>(&rows)) {
          std::cerr << error->message << "\n";
          return std::nullopt;
        }
        return std::get<std::string>(std::move(rows));
      });
}
