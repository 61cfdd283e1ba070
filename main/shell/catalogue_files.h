// catalogue_files.h: whether the catalogue databases and folders that the start-up, the catalogue menu
// and the main window's end test for are present. Database names are found regardless of letter case,
// as the system spells them in several ways ("KatKci32BP.MDB", "KatKci32bp.mdb").
#pragma once

#include <string>
#include <string_view>

#include "main/shell/directory_settings.h"

namespace shell {

// The file `name` in `directory` (joined as they stand), found regardless of letter case.
[[nodiscard]] bool CatalogueFileExists(const std::string& directory, std::string_view name);

// "VIVUR32BP.MDB" in MaterialCatalogueDir and "VIVUR32.MDB" in UserMaterialCatalogueDir.
[[nodiscard]] bool MaterialCataloguesPresent(const Directories& dirs);
// "KatKci32BP.MDB" in ConstructionCatalogueDir and "KatKci32.MDB" in UserConstructionCatalogueDir.
[[nodiscard]] bool ConstructionCataloguesPresent(const Directories& dirs);
// ThermalBridgeCatalogueDir is an existing folder (a plain file does not count).
[[nodiscard]] bool ThermalBridgeCataloguePresent(const Directories& dirs);

}  // namespace shell
