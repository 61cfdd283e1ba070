// construction_catalogue_seed.h: the rows of the shipped construction catalogue (the seed
// resources/construction_database/standard.csv) from the readable list of typical constructions
// (resources/construction_database/seed/constructions.tsv, its format described at its top) and the
// material catalogue's seed, which gives each layer's λ, c, ρ and μ by the material's name.
// The U-values are the catalogue editor's own: an opaque construction's from its layers (EN ISO 6946,
// OpaqueU), a window's from its glazing and frame for its dimensions, a curtain wall's from its
// section's components.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace tools {

struct ConstructionSeedError {
  std::string message;
};

// The whole standard.csv (header line and rows in the list's order, CR LF line ends), or what is
// wrong with the list.
std::variant<std::string, ConstructionSeedError> ConstructionCatalogueRows(std::string_view constructions_tsv,
                                                                           std::string_view materials_csv);

}  // namespace tools
