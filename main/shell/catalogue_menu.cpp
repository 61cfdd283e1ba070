// catalogue_menu.cpp: the Catalogue menu of the main window. Before a catalogue window is shown for
// browsing, its database or folder must exist and the window must have opened its databases; the
// window is then switched out of its "use" mode, placed and shown modally, with the hourglass on the
// main window where the catalogue takes time.
#include <string>
#include <string_view>

#include "common/file_paths.h"
#include "common/file_error.h"
#include "common/string_table.h"
#include "main/shell/catalogue_files.h"
#include "main/shell/main_window.h"
#include "main/shell/path_to_tbc.h"
#include "platform/forms/buttons.h"
#include "platform/forms/runtime.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"

namespace shell {
namespace {

using common::str;

enum class UseButton { Disable, Hide };

struct CatalogueCommand {
  int index;
  WindowHook CatalogueWindows::*window;
  bool (*present)(const Directories&);
  int missingText;
  const char* database;  // the database its window must open; nullptr: none
  const char* positionKey;
  UseButton useButton;
  bool busy;
  bool unloadAfter;
};

bool TemperaturesPresent(const Directories& d) { return CatalogueFileExists(d.BoundaryCatalogueDir, "OPODM32.MDB"); }
bool HourlyClimatePresent(const Directories& d) { return common::DirectoryExists(d.HourlyClimateDir); }
bool UsageProfilesPresent(const Directories& d) { return common::DirectoryExists(d.UsageProfileCatalogueDir); }
bool PvPanelsPresent(const Directories& d) { return CatalogueFileExists(d.PvCatalogueDir, "fvpanels.MDB"); }

constexpr CatalogueCommand kCommands[] = {
    {0, &CatalogueWindows::frmKatalog, MaterialCataloguesPresent, 26, "VIVUR32.MDB", "frmKatalog",
     UseButton::Disable, true, false},
    {1, &CatalogueWindows::frmKatalogKci, ConstructionCataloguesPresent, 29, "KatKci32.mdb", "frmKatalogKci",
     UseButton::Hide, true, false},
    {2, &CatalogueWindows::frmKatMosty, ThermalBridgeCataloguePresent, 962, nullptr, "frmKatMosty",
     UseButton::Disable, true, false},
    {4, &CatalogueWindows::frmKatPodm, TemperaturesPresent, 244, "OPODM32.MDB", "frmKatPodm", UseButton::Disable,
     true, true},
    {6, &CatalogueWindows::frmKatHodDat, HourlyClimatePresent, 15561, nullptr, "frmKatHodDat", UseButton::Disable,
     false, true},
    {7, &CatalogueWindows::frmKatHodProf, UsageProfilesPresent, 20010, nullptr, "frmKatHodProf", UseButton::Hide,
     false, true},
    {9, &CatalogueWindows::frmKatFV, PvPanelsPresent, 16707, "FVPANELS.MDB", "frmKatFV", UseButton::Hide, true,
     true},
};

void DatabaseError(vbf::Host& host, std::string_view database) {
  host.beep();
  host.msgBox(str(6487) + " " + std::string(database) + " " + str(6488), vbf::MsgButtons::OK,
              vbf::MsgIcon::Critical, str(28));
}

// Out of the "use" mode in which a data page opens the same window.
void SwitchToBrowsing(vbf::Form& form, const CatalogueCommand& c) {
  auto& use = form.ctl<vbf::CommandButton>("cmdPouzit");
  if (c.useButton == UseButton::Hide) use.setVisible(false);
  else use.setEnabled(false);
  form.ctl<vbf::OptionButton>("optPouzit").setValue(false);
  if (c.index == 1) form.ctl<vbf::TextBox>("txtFB").setText("");
}

}  // namespace

void MDIKalorin::mnuKatalItem_Click(int index) {
  if (index == 11) {
    if (WindowHook& settings = state_.catalogues.frmSetKat) {
      vbf::Form& dialog = settings.get();
      PlaceForm(dialog, state_.placement());
      dialog.show(true);
    } else {
      common::ShowWarning(runtime().host(), str(6479), str(97));
    }
    return;
  }
  if (index == 13) {
    RunExternalBridgeCatalogue();
    return;
  }
  RunCatalogueCommand(index);
}

void MDIKalorin::RunCatalogueCommand(int index) {
  for (const CatalogueCommand& c : kCommands) {
    if (c.index != index) continue;
    vbf::Host& host = runtime().host();
    WindowHook& window = state_.catalogues.*(c.window);
    // A catalogue whose window is not part of this build counts as one that cannot be shown.
    if (!c.present(state_.dirs) || !window) {
      common::ShowWarning(host, str(c.missingText), str(97));
      return;
    }
    vbf::Form& form = window.get();
    if (c.database && form.ctl<vbf::CheckBox>("chkShow").value() != 1) {
      DatabaseError(host, c.database);
      // A window unloaded after use is unloaded after a failed opening too: the next command loads it
      // afresh and tries its database again instead of finding the failed state.
      if (c.unloadAfter) (void)window.unload();
      return;
    }
    RestoreFormPosition(form, c.positionKey, state_.placement());
    SwitchToBrowsing(form, c);
    if (c.busy) setMousePointer(vbf::kHourglassPointer);
    form.show(true);
    if (c.busy) setMousePointer(0);
    if (c.unloadAfter) (void)window.unload();
    return;
  }
}

void MDIKalorin::RunExternalBridgeCatalogue() {
  frmPathToTBC dialog(runtime(), state_.store);
  PlaceForm(dialog, state_.placement());
  dialog.show(true);
  std::string path = dialog.txtJmeno.text();
  const bool confirmed = path.find_first_not_of(' ') != std::string::npos;
  (void)dialog.unload();
  if (!confirmed) return;
  path = ReadText(state_.store, kPathToTBCKey);
  vbf::Host& host = runtime().host();
  // Not waited for. The outside catalogue is a Windows program: a start that fails gets the same
  // message as a missing file.
  if (common::FileExists(path) && host.startProcess({path})) return;
  host.beep();
  host.msgBox(str(9364), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

}  // namespace shell
