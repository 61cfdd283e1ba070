// material_catalogue.h: the program's one material catalogue window and the protocol of the windows
// that open it. The window is loaded once (hidden, at start) and reused by every opener; closed with
// its close box it is loaded anew by its next opener. An opener in use mode tests both database
// files and the window's ready mark, shows it modally and reads the chosen material afterwards.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "main/catalogues/common/owned_window.h"
#include "main/catalogues/materials/frm_katalog.h"
#include "main/ui/material_chooser.h"
#include "main/shell/shell_hooks.h"
#include "main/shell/shell_state.h"

namespace materials {

class MaterialCatalogue {
 public:
  MaterialCatalogue(vbf::Runtime& rt, shell::ShellState& state)
      : rt_(rt), state_(state), window_([&rt, &state] { return std::make_unique<frmKatalog>(rt, state); }) {}

  // The window, loaded (a window closed with its close box is built anew).
  frmKatalog& window() { return window_.get(); }
  // The hook the shell's Catalogue menu and start-up use.
  [[nodiscard]] shell::WindowHook hook() { return window_.hook(); }

  // Use mode: the files tested (missing: "Katalog materiálů VIVUR32.MDB není ve zvoleném adresáři!"),
  // the ready mark tested (unticked: "Databázi VIVUR32.MDB není možné otevřít!"), the window placed
  // and shown; nullopt when nothing was taken. `refused` (when given) tells whether one of the two
  // messages stood in for the window, so that an opener can leave its focus where it was.
  std::optional<MaterialChoice> choose(bool* refused = nullptr);

 private:
  vbf::Runtime& rt_;
  shell::ShellState& state_;
  catalogues::OwnedWindow<frmKatalog> window_;
};

// The same protocol for any window of the program: through the shell's hook of the material window
// (`state.catalogues.frmKatalog`, set by the program's wiring); without a hook the catalogue counts as
// missing. `missing` is the first line of the message about missing databases (windows word it
// differently).
std::optional<MaterialChoice> ChooseMaterial(vbf::Runtime& rt, shell::ShellState& state,
                                             std::string_view missing = {}, bool* refused = nullptr);

// Before the catalogue windows load at start: the own catalogue is made where the user can write it.
void PrepareOwnMaterialCatalogue(shell::ShellState& state);

}  // namespace materials
