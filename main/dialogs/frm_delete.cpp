/*
 * Asks whether a delete covers the selected item or the whole category, and turns the state of the
 * closed question into a DeleteScope. The wording and button behaviour come from
 * BeforeAfterChoice; only the layout and text numbers are given here.
 */
#include "main/dialogs/frm_delete.h"

#include <array>

#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"

namespace dialogs {
namespace {

using vbf::ControlPlacement;

constexpr std::array kLayout{
    ControlPlacement{"Frame3D1", -1, 120, 120, 6135, 1095},
    ControlPlacement{"optPred", -1, 180, 300, 5775, 315},
    ControlPlacement{"optZa", -1, 180, 660, 5775, 315},
    ControlPlacement{"cmdOK", -1, 3720, 1380, 1215, 375},
    ControlPlacement{"cmdZrus", -1, 5040, 1380, 1215, 375},
    ControlPlacement{"Pouzit", -1, 120, 1380, 1215, 315},
};

}  // namespace

// A const object at namespace scope is otherwise local to its file; this declaration gives the
// table external linkage.
extern const vbf::FormLayout kFrmDeleteLayout;
const vbf::FormLayout kFrmDeleteLayout{"frmDelete", 6495, 2295, kLayout};

frmDelete::frmDelete(vbf::Runtime& rt)
    : BeforeAfterChoice(rt, "frmDelete", kFrmDeleteLayout, {168, 169, 170, 171}, false) {}

DeleteScope AskDeleteScope(vbf::Runtime& rt, const shell::ShellState& state) {
  frmDelete dialog(rt);
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  DeleteScope scope = DeleteScope::Nothing;
  // The answer lives in the window's controls, so it is read before the unload below.
  if (dialog.loaded() && ChoiceConfirmed(dialog))
    scope = dialog.optPred.value() ? DeleteScope::SelectedItem : DeleteScope::WholeCategory;
  if (dialog.loaded()) dialog.unload();
  return scope;
}

}  // namespace dialogs
