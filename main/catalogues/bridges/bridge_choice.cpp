// bridge_choice.cpp
#include "main/catalogues/bridges/bridge_choice.h"

#include "common/string_table.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/catalogues/common/own_catalogue.h"
#include "main/shell/catalogue_files.h"
#include "main/shell/directory_settings.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace bridges {

std::optional<BridgeChoice> ChooseBridge(vbf::Runtime& rt, shell::ShellState& state) {
  vbf::Host& host = rt.host();
  shell::WindowHook& hook = state.catalogues.frmKatMosty;
  if (!shell::ThermalBridgeCataloguePresent(state.dirs) || !hook) {
    host.beep();
    host.msgBox(common::str(962) + "\r\n" + common::str(97), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation,
                common::str(28));
    return std::nullopt;
  }
  auto* form = dynamic_cast<frmKatMosty*>(&hook.get());
  if (form == nullptr) return std::nullopt;
  shell::RestoreFormPosition(*form, "frmKatMosty", state.placement());
  form->cmdPouzit.setEnabled(true);
  form->optPouzit.setValue(true);
  form->txtLambda.setText("-100");
  form->show(true);  // over an empty catalogue the window closes itself: nothing is taken
  if (!form->loaded() || form->txtLambda.text() == "-100") return std::nullopt;
  return BridgeChoice{form->txtLambda.text(), form->Label3[1].visible(), Trim(form->txtNazev.text())};
}

void PrepareOwnBridgeCatalogue(shell::ShellState& state) {
  const std::string shipped = state.programFolder + "/" + std::string(shell::kThermalBridgeFolder);
  const std::string own = state.userFolder + "/" + std::string(shell::kThermalBridgeFolder);
  state.dirs.ThermalBridgeCatalogueDir = catalogues::PrepareOwnCatalogueFolder(
      state.store, "Thermal Bridges Directory", "Directory", state.dirs.ThermalBridgeCatalogueDir, shipped, own,
      {".psi", ".apf", ".tep", ".jpg"});
}

}  // namespace bridges
