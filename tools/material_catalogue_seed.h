// material_catalogue_seed.h: the rows of the shipped material catalogue (the seed
// resources/material_database/standard.csv) from its two readable sources:
// - materials-public.tsv: publicly quoted design values, tab-separated with the header
//   "group name_cs lambda rho c mu_dry mu_wet source", decimal points, an empty cell where the
//   source gives no value;
// - earlier_materials.csv: the rows the catalogue shipped before, already in the catalogue's columns
//   and groups.
// An earlier row that repeats a public row (the same λ and ρ and a word of the name in common other
// than a number or unit, as "Deska OSB" and "OSB deska 650 kg/m³") is left out; the public row stays. The rows are ordered by
// group and name in the Czech collation.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace tools {

struct SeedError {
  std::string message;
};

// The catalogue's vapour permeability of air [10⁻⁹ s] over which δ = δa / μ.
inline constexpr double kAirVapourPermeability = 0.18824;

// The whole standard.csv (header line and rows, CR LF line ends), or what is wrong with a source.
std::variant<std::string, SeedError> MaterialCatalogueRows(std::string_view public_tsv, std::string_view earlier_csv);

}  // namespace tools
