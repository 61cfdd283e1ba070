// bridge_choice.h: the program's one thermal-bridge catalogue window and its own folder. Pages take a
// bridge from it through ui::BridgeHandOver.
#pragma once

#include "main/catalogues/bridges/frm_kat_mosty.h"
#include "main/catalogues/common/owned_window.h"
#include "main/shell/shell_hooks.h"
#include "main/shell/shell_state.h"

namespace bridges {

// The program's one catalogue window.
class BridgeCatalogue {
 public:
  BridgeCatalogue(vbf::Runtime& rt, shell::ShellState& state)
      : window_([&rt, &state] { return std::make_unique<frmKatMosty>(rt, state); }) {}
  [[nodiscard]] shell::WindowHook hook() { return window_.hook(); }

 private:
  catalogues::OwnedWindow<frmKatMosty> window_;
};

// At start: the catalogue folder where the user can write it, seeded once from the shipped "CTB".
void PrepareOwnBridgeCatalogue(shell::ShellState& state);

}  // namespace bridges
