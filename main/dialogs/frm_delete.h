// frm_delete.h: frmDelete, the catalogues' question whether a delete means only the selected item or
// the whole current category. The answer is read from the window: Pouzit "ANO" after OK, "NE" after
// Storno, and optPred selected for the item only.
#pragma once

#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace dialogs {

class frmDelete : public vbf::Form {
 public:
  explicit frmDelete(vbf::Runtime& rt);

  vbf::Frame Frame3D1;
  vbf::OptionButton optPred, optZa;
  vbf::CommandButton cmdOK, cmdZrus;
  vbf::TextBox Pouzit;
};

enum class DeleteScope { Nothing, SelectedItem, WholeCategory };

// The catalogues' exchange: shown placed and modal; only "ANO" confirms (the close box leaves it
// empty: nothing is deleted).
[[nodiscard]] DeleteScope AskDeleteScope(vbf::Runtime& rt, const shell::ShellState& state);

}  // namespace dialogs
