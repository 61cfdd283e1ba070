// fixed_shading_catalogue.h: the catalogue of fixed-shading sets, table `hodnoty` of "WinFixShad.mdb":
// one named set per row with its comment, the two switches, the three correction factors, the eight
// obstacle dimensions and the eight sectors of the surroundings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/catalogues/shading/shading_table.h"
#include "main/ui/fixed_shading.h"

namespace shading {

inline constexpr std::string_view kFixedShadingCatalogue = "WinFixShad.mdb";

struct FixedShadingSet {
  std::string name;
  std::string comment;  // one blank when none
  pages::FixedShadingInputs inputs;
};

class FixedShadingCatalogue {
 public:
  explicit FixedShadingCatalogue(std::filesystem::path user_folder);

  [[nodiscard]] bool Exists() const { return table_.Exists(); }
  [[nodiscard]] std::vector<std::string> Names() const { return table_.Names(); }
  [[nodiscard]] std::size_t Count() const { return table_.Count(); }
  [[nodiscard]] std::optional<FixedShadingSet> Find(std::string_view name) const;
  [[nodiscard]] bool IsNameTaken(std::string_view name) const { return table_.IsNameTaken(name); }

  CatalogueWrite Add(const FixedShadingSet& set);
  CatalogueWrite Replace(std::string_view name, const FixedShadingSet& set);
  CatalogueWrite Remove(std::string_view name) { return table_.Remove(name); }
  [[nodiscard]] ShadingTable& table() { return table_; }

 private:
  ShadingTable table_;
};

}  // namespace shading
