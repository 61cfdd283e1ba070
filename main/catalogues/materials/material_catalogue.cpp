/*
 * Runs the catalogue window in use mode and turns the fields left in it into a MaterialChoice.
 * Both entry points end in Choose and differ in how they supply the window: MaterialCatalogue uses
 * the one it owns, ChooseMaterial goes through the shell's hook. Choose tests the files before it
 * asks for the window, then tests the ready mark, shows the window modally and reads the fields
 * once it returns.
 */
#include "main/catalogues/materials/material_catalogue.h"

#include <algorithm>
#include <functional>

#include "common/number_text.h"
#include "main/catalogues/common/own_catalogue.h"
#include "main/catalogues/materials/material_texts.h"
#include "main/shell/catalogue_files.h"
#include "main/shell/window_placement.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace materials {

namespace {

// The window the catalogue was opened from: the active page of the main window, else the active window.
vbf::Form* Opener(const vbf::Runtime& rt) {
  vbf::Form* active = rt.activeForm();
  // With no active form the cast gives null and null is returned; a main window without an open
  // page is returned itself.
  if (auto* mdi = dynamic_cast<vbf::MdiForm*>(active); mdi && mdi->activeForm()) return mdi->activeForm();
  return active;
}

std::optional<MaterialChoice> Choose(vbf::Runtime& rt, shell::ShellState& state,
                                     const std::function<frmKatalog*()>& window, std::string_view missing,
                                     bool* refused) {
  vbf::Host& host = rt.host();
  // Cleared first, so true afterwards means a message replaced the window, while nullopt with
  // false means the user left without choosing.
  if (refused) *refused = false;
  const auto reportMissing = [&host, missing, refused] {
    if (refused) *refused = true;
    host.beep();
    host.msgBox(std::string(missing.empty() ? texts::kMissing : missing) + "\r\n" + std::string(texts::kCannotShow),
                vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, texts::kWarning);
  };
  // An empty window function takes the same path as missing files, and neither case calls
  // window().
  if (!shell::MaterialCataloguesPresent(state.dirs) || !window) {
    reportMissing();
    return std::nullopt;
  }
  frmKatalog* opened = window();
  if (!opened) {
    reportMissing();
    return std::nullopt;
  }
  frmKatalog& form = *opened;
  if (form.chkShow.value() != 1) {
    if (refused) *refused = true;
    host.beep();
    host.msgBox(std::string(texts::kDatabase) + " VIVUR32.MDB " + std::string(texts::kCannotOpen),
                vbf::MsgButtons::OK, vbf::MsgIcon::Critical, texts::kWarning);
    return std::nullopt;
  }
  // The opener waits behind the catalogue with the hourglass.
  vbf::Form* opener = Opener(rt);
  // Opener is looked up before the catalogue is shown, while the earlier window is still the
  // active one.
  if (opener) opener->setMousePointer(vbf::kHourglassPointer);
  shell::RestoreFormPosition(form, "frmKatalog", state.placement());
  // Use mode is set before show(true), which does not return until the modal window is done.
  form.cmdPouzit.setEnabled(true);
  form.optPouzit.setValue(true);
  form.show(true);
  const auto& loaded = rt.forms();
  // The opener may have been unloaded meanwhile, so its pointer is looked up among the loaded
  // forms before it is used. The mouse pointer goes back to 0, not to an earlier shape.
  if (opener && std::find(loaded.begin(), loaded.end(), opener) != loaded.end()) opener->setMousePointer(0);
  // The close box unloads the window: that is a return without a choice.
  if (!form.loaded() || form.txtLambda.text() == "-100") return std::nullopt;
  const char sep = state.decimalSeparator();
  MaterialChoice choice;
  choice.name = form.txtNazev.text();
  // With nothing selected the index is below zero and thickness keeps its default. It is the one
  // value converted to a number here; the others are passed on as text.
  if (form.cmbD.listIndex() >= 0) choice.thickness = common::TextToNumber(form.cmbD.list(form.cmbD.listIndex()), sep);
  choice.lambda = form.txtLambda.text();
  choice.cp = form.txtCp.text();
  choice.rho = form.txtRop.text();
  choice.mu = form.txtMip.text();
  choice.mu_winter = form.txtMi[0].text();
  choice.mu_summer = form.txtMi[1].text();
  return choice;
}

}  // namespace

std::optional<MaterialChoice> MaterialCatalogue::choose(bool* refused) {
  // The empty text makes Choose fall back to texts::kMissing.
  return Choose(rt_, state_, [this] { return &window(); }, {}, refused);
}

std::optional<MaterialChoice> ChooseMaterial(vbf::Runtime& rt, shell::ShellState& state, std::string_view missing,
                                             bool* refused) {
  shell::WindowHook& hook = state.catalogues.frmKatalog;
  std::function<frmKatalog*()> window;
  // A hook that yields another kind of window gives null here, which Choose reports as a missing
  // catalogue. Capturing hook by reference works because the function is used within this call.
  if (hook) window = [&hook] { return dynamic_cast<frmKatalog*>(&hook.get()); };
  return Choose(rt, state, window, missing, refused);
}

void PrepareOwnMaterialCatalogue(shell::ShellState& state) {
  // The present directory goes in as an argument and is replaced by the result, so later file
  // tests on state.dirs use the new one.
  state.dirs.UserMaterialCatalogueDir =
      catalogues::PrepareOwnCatalogue(state.store, {"Catalogue Directory", "UserCatDirectory", "vivur32.mdb"},
                                      state.dirs.UserMaterialCatalogueDir, state.programFolder, state.userFolder);
}

}  // namespace materials
