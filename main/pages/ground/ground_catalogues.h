// ground_catalogues.h: what the ground-contact page takes from the program's construction and material
// catalogue windows: the U of a construction with its surface resistances, and a conductivity.
#pragma once

#include <optional>

#include "main/catalogues/constructions/frm_katalog_kci.h"
#include "main/pages/ground/frm_filebox5.h"

namespace shell {
struct ShellState;
}

namespace pages::ground {

// A construction the catalogue handed over: its U, and its own Rsi and Rse when it is given by its
// layers (a construction given by U keeps the page's 0.13 and 0.04).
[[nodiscard]] TakenConstruction GroundConstructionOf(const constructions::EditorRecord& values, char separator);

// The two catalogue functions of the page's context, over the shell's catalogue windows in use mode.
void ConnectGroundCatalogues(GroundPageContext& context, vbf::Runtime& rt, shell::ShellState& shell);

}  // namespace pages::ground
