// make_material_catalogue: writes the seed of the shipped material catalogue from its readable sources.
//   make_material_catalogue <materials-public.tsv> <earlier_materials.csv> <standard.csv>
#include <iostream>

#include "tools/material_catalogue_seed.h"
#include "tools/text_io.h"

int main(int argc, char** argv) {
  return tools::WriteFromTwoSources(
      argc, argv, "make_material_catalogue <materials-public.tsv> <earlier_materials.csv> <standard.csv>",
      [](const std::string& public_tsv, const std::string& earlier_csv) -> std::optional<std::string> {
        auto rows = tools::MaterialCatalogueRows(public_tsv, earlier_csv);
        if (const auto* error = std::get_if<tools::SeedError>(&rows)) {
          std::cerr << error->message << "\n";
          return std::nullopt;
        }
        return std::get<std::string>(std::move(rows));
      });
}
