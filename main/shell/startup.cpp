// startup.cpp: the start-up of the main program.
#include "main/shell/startup.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "common/file_error.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/shell/catalogue_files.h"
#include "main/shell/catalogue_takeover.h"
#include "main/shell/import_catalogues_dialog.h"
#include "main/shell/settings_migration.h"
#include "main/shell/splash_window.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace shell {
namespace {

using common::str;

constexpr const char* kOlderVersions[] = {"Kalorin2019", "Kalorin2018", "Kalorin2017", "Kalorin2015",
                                          "Kalorin2014", "Kalorin2013", "Kalorin2011"};

void OfferOlderCatalogues(vbf::Runtime& runtime, ShellState& state) {
  const std::string directory = OlderMaterialCatalogueDirectory(state.store);
  const std::string material = directory.empty() ? std::string() : common::JoinPath("vivur32.mdb", directory);
  if (material.empty() || !common::FileExists(material)) return;

  frmImportCat dialog(runtime);
  dialog.load();
  dialog.txtKatMat.setText(material);
  PlaceForm(dialog, state.placement());
  dialog.show(true);
  // The close box unloads the dialog: a fresh one is ticked with an empty path, so nothing is taken.
  std::string material_source;
  if (dialog.loaded()) {
    if (dialog.chkKatMat.value() == 1)
      material_source = std::string(platform::text::trim_blanks(dialog.txtKatMat.text()));
    (void)dialog.unload();
  }

  // Into the user's own catalogue folder (the program folder is not the user's to write), and only a
  // file that is a catalogue of this version.
  if (!material_source.empty()) TakeOverMaterialCatalogue(runtime.host(), material_source, state.store);
}

void FirstStartWork(vbf::Runtime& runtime, ShellState& state) {
  if (ReadInt16(state.store, keys::FirstStart) == 0) {
    MigrateSettings(state.store, state.options);
    OfferOlderCatalogues(runtime, state);
  }
  (void)state.store.save(kAppKey, kSettingsSection, keys::FirstStart.key, "1");
}

// The catalogues missing at start-up in one notice (a line each), shown on the first start only: a
// user who works without some catalogues is not told again at every start.
void MissingCataloguesNotice(vbf::Host& host, const std::vector<int>& missing, bool first_start) {
  if (missing.empty() || !first_start) return;
  std::string lines;
  for (const int text : missing) lines += (lines.empty() ? "" : "\r\n") + str(text);
  common::ShowWarning(host, lines, str(27));
}

// The data directory could not be made or written to: tasks could not be saved anywhere.
void DataDirectoryWarning(vbf::Host& host, const Directories& dirs) {
  if (dirs.DataDirectoryWritable) return;
  common::ShowWarning(host, "Do adresáře datových souborů " + dirs.DataDirectory + " nelze zapisovat.",
                      "Úlohy nebude možné uložit; zvolte prosím jiný adresář datových souborů.");
}

// Loads a catalogue window hidden and places it, when the program has that window.
void LoadHidden(WindowHook& window, const char* name, const ShellState& state) {
  if (!window) return;
  RestoreFormPosition(window.get(), name, state.placement());
}

void LoadCatalogueWindows(vbf::Runtime& runtime, ShellState& state, frmUvod& splash, bool first_start) {
  std::vector<int> missing;
  splash.setTopMost(false);
  if (state.catalogues.prepareOwnCatalogues) state.catalogues.prepareOwnCatalogues();
  if (MaterialCataloguesPresent(state.dirs)) LoadHidden(state.catalogues.frmKatalog, "frmKatalog", state);
  else missing.push_back(26);
  runtime.setMousePointer(vbf::kHourglassPointer);
  if (ConstructionCataloguesPresent(state.dirs)) LoadHidden(state.catalogues.frmKatalogKci, "frmKatalogKci", state);
  else missing.push_back(29);
  runtime.setMousePointer(vbf::kHourglassPointer);
  splash.showStep(str(1087), 1900);
  if (ThermalBridgeCataloguePresent(state.dirs)) LoadHidden(state.catalogues.frmKatMosty, "frmKatMosty", state);
  else missing.push_back(962);
  MissingCataloguesNotice(runtime.host(), missing, first_start);
  DataDirectoryWarning(runtime.host(), state.dirs);
  runtime.setMousePointer(vbf::kHourglassPointer);
  splash.showStep(str(15125), 2400);
}

}  // namespace

std::string OlderMaterialCatalogueDirectory(const SettingsStore& store) {
  for (const char* application : kOlderVersions) {
    std::string directory = store.get(application, "Catalogue Directory", "CatDirectory");
    if (!directory.empty()) return directory;
  }
  return {};
}

void StartProgram(vbf::Runtime& runtime, ShellState& state, MDIKalorin& main_window) {
  const bool first_start = ReadInt16(state.store, keys::FirstStart) == 0;
  FirstStartWork(runtime, state);
  runtime.setMousePointer(vbf::kHourglassPointer);

  frmUvod splash(runtime);
  splash.load();
  PlaceForm(splash, state.placement());
  splash.showStep(str(930), 0);
  splash.show();
  splash.refresh();
  // Above the main window while it comes up; the catalogue steps let the main window and their
  // warnings come to the front.
  splash.setTopMost(true);

  splash.showStep(str(15102), 400);
  main_window.show();
  runtime.setMousePointer(vbf::kHourglassPointer);
  splash.showStep(str(931), 1400);

  LoadCatalogueWindows(runtime, state, splash, first_start);
  splash.showStep({}, 2700);
  (void)splash.unload();

  const bool slovak = main_window.caption().find("SK") != std::string::npos;
  state.NationalVariant = slovak ? "SK" : "CZ";
  state.IsCzechVariant = !slovak;
  runtime.setMousePointer(0);

  state.FirstDialogMode = ReadInt16(state.store, keys::FirstDialog);
  if (state.FirstDialogMode == 0 && state.tasks.openTaskFromStartDialog)
    state.tasks.openTaskFromStartDialog(kTaskExtension);
}

}  // namespace shell
