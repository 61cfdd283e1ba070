// profile_catalogue.h: the profiles of the usage-profile catalogue folder: every "*.csv" file whose
// title row names a category, in name order without regard to case; files whose name begins with
// "PROFIL_" (any case) are the contractual profiles, the others own profiles. A file whose title row
// names no profile (an empty name) lists only its category.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace profiles {

struct CatalogueProfile {
  std::string category, name;
  std::filesystem::path path;
  bool contractual = false;
};

[[nodiscard]] std::vector<CatalogueProfile> ListCatalogueProfiles(const std::filesystem::path& folder);

// The categories of the own profiles, in order of first appearance; one with no named profile is left out.
[[nodiscard]] std::vector<std::string> OwnCategories(const std::vector<CatalogueProfile>& profiles);

}  // namespace profiles
