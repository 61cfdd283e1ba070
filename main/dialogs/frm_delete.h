// frm_delete.h: frmDelete, the catalogues' question whether a delete means only the selected item or
// the whole current category. The answer is read from the window: Pouzit "ANO" after OK, "NE" after
// Storno, and optPred selected for the item only.
#pragma once

#include "main/dialogs/before_after_choice.h"
#include "main/shell/shell_state.h"

namespace dialogs {

class frmDelete : public BeforeAfterChoice {
 public:
  explicit frmDelete(vbf::Runtime& rt);
};

enum class DeleteScope { Nothing, SelectedItem, WholeCategory };

// The catalogues' exchange: shown placed and modal; only "ANO" confirms (the close box leaves it
// empty: nothing is deleted).
[[nodiscard]] DeleteScope AskDeleteScope(vbf::Runtime& rt, const shell::ShellState& state);

}  // namespace dialogs
