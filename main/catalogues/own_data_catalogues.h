// own_data_catalogues.h: the user's own copies of the catalogues the user edits as files: the
// boundary-condition catalogue OPODM32.MDB and the folders of hourly climate sets (RKR) and usage
// profiles (HPU). Run at start, before any catalogue window loads; the shell's folders follow.
#pragma once

#include "main/shell/shell_state.h"

namespace catalogues {

void PrepareOwnDataCatalogues(shell::ShellState& state);

}  // namespace catalogues
