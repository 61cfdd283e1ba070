// boundary_catalogue_use.h: the use mode of the boundary-condition catalogue, as a data page opens it to
// take over a space type: the window placed where it was last, switched to use mode, shown on the first
// interior space type, and its answer read after it is hidden.
#pragma once

#include <optional>
#include <string>

#include "main/shell/shell_state.h"

namespace boundary {

struct BoundaryChoice {
  bool exterior = false;   // a locality was chosen (the page refuses it with its own message)
  std::string internal;    // the design internal temperature Ti as the window's text
};

// The user's choice; nullopt when nothing was chosen or the catalogue cannot be shown (the missing
// file, or a database that cannot be opened, is reported here).
[[nodiscard]] std::optional<BoundaryChoice> ChooseBoundaryConditions(vbf::Runtime& rt, shell::ShellState& state);

}  // namespace boundary
