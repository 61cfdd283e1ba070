#include "main/dialogs/frm_delete.h"

#include <array>

#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"

namespace dialogs {
namespace {

using common::str;
using vbf::ControlPlacement;

constexpr std::string_view kConfirmed = "ANO";

constexpr std::array kLayout{
    ControlPlacement{"Frame3D1", -1, 120, 120, 6135, 1095},
    ControlPlacement{"optPred", -1, 180, 300, 5775, 315},
    ControlPlacement{"optZa", -1, 180, 660, 5775, 315},
    ControlPlacement{"cmdOK", -1, 3720, 1380, 1215, 375},
    ControlPlacement{"cmdZrus", -1, 5040, 1380, 1215, 375},
    ControlPlacement{"Pouzit", -1, 120, 1380, 1215, 315},
};

}  // namespace

extern const vbf::FormLayout kFrmDeleteLayout;
const vbf::FormLayout kFrmDeleteLayout{"frmDelete", 6495, 2295, kLayout};

frmDelete::frmDelete(vbf::Runtime& rt)
    : vbf::Form(rt, "frmDelete"),
      Frame3D1(*this, "Frame3D1"),
      optPred(*this, "optPred", &Frame3D1), optZa(*this, "optZa", &Frame3D1),
      cmdOK(*this, "cmdOK"), cmdZrus(*this, "cmdZrus"), Pouzit(*this, "Pouzit") {
  vbf::applyLayout(*this, kFrmDeleteLayout);
  Pouzit.setVisible(false);  // the hand-over of the answer, never seen
  optPred.setValue(true);
  cmdOK.setDefault(true);
  cmdZrus.setCancel(true);
  Load += [this] {
    setCaption(str(168));
    Frame3D1.setCaption(str(169));
    optPred.setCaption(str(170));
    optZa.setCaption(str(171));
    cmdOK.setCaption(str(24));
    cmdZrus.setCaption(str(25));
  };
  cmdOK.Click += [this] {
    Pouzit.setText(kConfirmed);
    hide();
  };
  cmdZrus.Click += [this] {
    Pouzit.setText("NE");
    hide();
  };
}

DeleteScope AskDeleteScope(vbf::Runtime& rt, const shell::ShellState& state) {
  frmDelete dialog(rt);
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  DeleteScope scope = DeleteScope::Nothing;
  if (dialog.loaded() && dialog.Pouzit.text() == kConfirmed)
    scope = dialog.optPred.value() ? DeleteScope::SelectedItem : DeleteScope::WholeCategory;
  if (dialog.loaded()) dialog.unload();
  return scope;
}

}  // namespace dialogs
