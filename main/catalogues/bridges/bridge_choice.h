// bridge_choice.h: the protocol of a data page that takes a bridge from the catalogue window: the
// folder tested, the window placed under "frmKatMosty" and shown modally in use mode; afterwards
// txtLambda ("-100": nothing taken), which sign is visible (linear or point bridge) and the name.
#pragma once

#include <optional>
#include <string>

#include "main/catalogues/bridges/frm_kat_mosty.h"
#include "main/catalogues/common/owned_window.h"
#include "main/shell/shell_hooks.h"
#include "main/shell/shell_state.h"

namespace bridges {

struct BridgeChoice {
  std::string value;  // the chosen transmittance as shown (three decimals, the user's separator)
  bool point = false; // chi of a point (3-D) bridge, else psi of a linear bridge
  std::string name;   // trimmed
};

// Through the shell's hook of the catalogue window; nullopt when nothing was taken (a missing folder
// is reported: "Adresář katalogu tepelných vazeb CTB neexistuje!").
std::optional<BridgeChoice> ChooseBridge(vbf::Runtime& rt, shell::ShellState& state);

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
