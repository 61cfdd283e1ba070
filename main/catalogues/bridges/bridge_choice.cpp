// bridge_choice.cpp
#include "main/catalogues/bridges/bridge_choice.h"

#include "main/catalogues/common/own_catalogue.h"
#include "main/shell/directory_settings.h"

namespace bridges {

void PrepareOwnBridgeCatalogue(shell::ShellState& state) {
  const std::string shipped = state.programFolder + "/" + std::string(shell::kThermalBridgeFolder);
  const std::string own = state.userFolder + "/" + std::string(shell::kThermalBridgeFolder);
  // The folder in use goes in and the one settled on comes back into the same field, so later
  // readers of the state see the result. The extensions cover descriptor, detail file, result and
  // picture.
  state.dirs.ThermalBridgeCatalogueDir = catalogues::PrepareOwnCatalogueFolder(
      state.store, "Thermal Bridges Directory", "Directory", state.dirs.ThermalBridgeCatalogueDir, shipped, own,
      {".psi", ".apf", ".tep", ".jpg"});
}

}  // namespace bridges
