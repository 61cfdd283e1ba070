// catalogue_files.cpp: presence tests of the catalogue databases and folders.
#include "main/shell/catalogue_files.h"

#include "common/file_name_lookup.h"
#include "common/file_paths.h"

namespace shell {

// Letter case of the name does not matter; JoinPath takes the name first and the folder second.
bool CatalogueFileExists(const std::string& directory, std::string_view name) {
  return common::FindFileIgnoringCase(common::JoinPath(std::string(name), directory)).has_value();
}

bool MaterialCataloguesPresent(const Directories& dirs) {
  // Both databases are needed, each in its own folder; the second is not looked for when the first
  // is missing.
  return CatalogueFileExists(dirs.MaterialCatalogueDir, "VIVUR32BP.MDB") &&
         CatalogueFileExists(dirs.UserMaterialCatalogueDir, "VIVUR32.MDB");
}

bool ConstructionCataloguesPresent(const Directories& dirs) {
  return CatalogueFileExists(dirs.UserConstructionCatalogueDir, "KatKci32.MDB") &&
         CatalogueFileExists(dirs.ConstructionCatalogueDir, "KatKci32BP.MDB");
}

// Only the folder itself is tested, so an empty one also counts as present.
bool ThermalBridgeCataloguePresent(const Directories& dirs) {
  return common::DirectoryExists(dirs.ThermalBridgeCatalogueDir);
}

}  // namespace shell
