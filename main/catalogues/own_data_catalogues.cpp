/*
 * Settles at start which folder each user-editable catalogue is used from. Every step passes the
 * stored settings, the present folder and the program's and user's locations to a shared helper,
 * and writes the folder it returns back into the shell's directories. Single database files and
 * whole folders go through different helpers.
 */
#include "main/catalogues/own_data_catalogues.h"

#include <filesystem>

#include "common/climate_set_location.h"
#include "main/catalogues/common/own_catalogue.h"
#include "main/shell/directory_settings.h"

namespace catalogues {
namespace {

// Joining through path adds a separator only where the folder does not already end in one.
std::string Under(const std::string& folder, std::string_view name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

// `d` is a reference into the shell state, so each assignment takes effect there at once.
void PrepareOwnDataCatalogues(shell::ShellState& state) {
  shell::Directories& d = state.dirs;
  d.BoundaryCatalogueDir = PrepareOwnCatalogue(state.store, {"Boundary Directory", "BDirectory", "OPODM32.MDB"},
                                               d.BoundaryCatalogueDir, state.programFolder, state.userFolder);
  // The panel catalogue takes the user's own panels: it is written, so it is the user's copy.
  d.PvCatalogueDir = PrepareOwnCatalogue(state.store, {"PVCat Directory", "Directory", "fvpanels.mdb"},
                                         d.PvCatalogueDir, state.programFolder, state.userFolder);
  // The same subfolder name is put under both roots, so source and target differ only in the root.
  d.HourlyClimateDir = PrepareOwnCatalogueFolder(state.store, "Hourly Data Directory", "Directory", d.HourlyClimateDir,
                                                 Under(state.programFolder, shell::kHourlyClimateFolder),
                                                 Under(state.userFolder, shell::kHourlyClimateFolder),
                                                 {".csv", common::kClimateSetLocationsExtension});
  d.UsageProfileCatalogueDir = PrepareOwnCatalogueFolder(
      state.store, "User Behaviour Catalogue Directory", "Directory", d.UsageProfileCatalogueDir,
      Under(state.programFolder, shell::kUsageProfileFolder), Under(state.userFolder, shell::kUsageProfileFolder));
}

}  // namespace catalogues
