// catalogue_options.h: the per-user options of the catalogues: "Enabled" (the catalogues may be
// changed) and "Sorting" (entries in alphabetical order), each in the section of its catalogue and
// stored as the words True and False; both are on when absent.
#pragma once

#include <string_view>

#include "platform/settings/settings_store.h"

namespace catalogues {

inline constexpr std::string_view kMaterialSection = "Catalogue Directory";
inline constexpr std::string_view kBoundarySection = "Boundary Directory";

struct CatalogueOptions {
  bool enabled = true;
  bool sorting = true;
};

[[nodiscard]] bool ReadSettingBool(const platform::settings::SettingsStore& store, std::string_view section,
                                   std::string_view key, bool fallback);
[[nodiscard]] CatalogueOptions ReadCatalogueOptions(const platform::settings::SettingsStore& store,
                                                    std::string_view section);
// "True" or "False".
[[nodiscard]] std::string_view BoolWord(bool value);

}  // namespace catalogues
