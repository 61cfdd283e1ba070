/*
 * Asks two modal before-or-after questions whose answers travel back in different ways. The zone
 * form leaves its answer in its controls, so AskZoneCopySide reads them while the form is still
 * loaded. The row form writes its answer through a reference to a variable of
 * AskInsertRowPosition, so the answer survives the unloading of the form. Both functions place the
 * form before showing it and unload it afterwards if it is still loaded.
 */
#include "main/dialogs/insertion_dialogs.h"

#include <array>

#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"

namespace dialogs {
namespace {

using common::str;
using vbf::ControlPlacement;

constexpr std::array kZoneLayout{
    ControlPlacement{"Frame3D1", -1, 120, 120, 4335, 1095},
    ControlPlacement{"optPred", -1, 180, 300, 3975, 315},
    ControlPlacement{"optZa", -1, 180, 660, 3975, 315},
    ControlPlacement{"cmdOK", -1, 1920, 1380, 1215, 375},
    ControlPlacement{"cmdZrus", -1, 3240, 1380, 1215, 375},
    ControlPlacement{"Pouzit", -1, 120, 1380, 1215, 315},
};

constexpr std::array kRowLayout{
    ControlPlacement{"Frame3D1", -1, 120, 120, 5175, 1095},
    ControlPlacement{"optPred", -1, 180, 300, 4815, 315},
    ControlPlacement{"optZa", -1, 180, 660, 4815, 315},
    ControlPlacement{"Label1", -1, 120, 1320, 5175, 675},
    ControlPlacement{"cmdOK", -1, 2760, 2160, 1215, 375},
    ControlPlacement{"cmdZrus", -1, 4080, 2160, 1215, 375},
};

}  // namespace

// A const object at namespace scope is local to its source file by default; this earlier extern
// declaration gives both layouts external linkage, so that other files can refer to them.
extern const vbf::FormLayout kFrmVlozZonuLayout, kFrmVlozRadkuLayout;
const vbf::FormLayout kFrmVlozZonuLayout{"frmVlozZonu", 4695, 2295, kZoneLayout};
const vbf::FormLayout kFrmVlozRadkuLayout{"frmVlozRadku", 5535, 3075, kRowLayout};

frmVlozZonu::frmVlozZonu(vbf::Runtime& rt)
    : BeforeAfterChoice(rt, "frmVlozZonu", kFrmVlozZonuLayout, {8521, 8522, 8523, 8524}, true) {}

frmVlozRadku::frmVlozRadku(vbf::Runtime& rt, InsertRowPosition& position)
    : vbf::Form(rt, "frmVlozRadku"),
      Frame3D1(*this, "Frame3D1"), optPred(*this, "optPred", &Frame3D1), optZa(*this, "optZa", &Frame3D1),
      Label1(*this, "Label1"), cmdOK(*this, "cmdOK"), cmdZrus(*this, "cmdZrus"), position_(position) {
  vbf::applyLayout(*this, kFrmVlozRadkuLayout);
  // Before is preselected, so OK without any other choice answers Before.
  optPred.setValue(true);
  cmdOK.setDefault(true);
  cmdZrus.setCancel(true);
  Load += [this] {
    setCaption(str(647));
    Frame3D1.setCaption(str(648));
    optPred.setCaption(str(649));
    optZa.setCaption(str(650));
    Label1.setCaption(str(651));
    cmdOK.setCaption(str(24));
    cmdZrus.setCaption(str(25));
    // Each load starts from Cancelled, so an ending that runs neither button handler, such as the
    // close box, counts as a cancel.
    position_ = InsertRowPosition::Cancelled;
  };
  cmdOK.Click += [this] {
    position_ = optPred.value() ? InsertRowPosition::Before : InsertRowPosition::After;
    unload();
  };
  cmdZrus.Click += [this] {
    position_ = InsertRowPosition::Cancelled;
    unload();
  };
}

ZoneCopySide AskZoneCopySide(vbf::Runtime& rt, const shell::ShellState& state) {
  frmVlozZonu dialog(rt);
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  ZoneCopySide side = ZoneCopySide::Cancelled;
  // A form that is no longer loaded is not asked for its choice, and side keeps Cancelled.
  if (dialog.loaded() && ChoiceConfirmed(dialog))
    side = dialog.optPred.value() ? ZoneCopySide::Before : ZoneCopySide::After;
  if (dialog.loaded()) dialog.unload();
  return side;
}

InsertRowPosition AskInsertRowPosition(vbf::Runtime& rt, const shell::ShellState& state, InsertedRow row,
                                       bool on_last_row) {
  InsertRowPosition position = InsertRowPosition::Cancelled;
  // The form keeps a reference to position, which is therefore declared first and destroyed last.
  frmVlozRadku dialog(rt, position);
  // Loading comes first because the Load handler sets the general caption 647; a caption set
  // before it would be overwritten.
  dialog.load();
  dialog.setCaption(str(row == InsertedRow::FromClipboard ? 816 : 817));
  dialog.optZa.setEnabled(!on_last_row);
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  if (dialog.loaded()) dialog.unload();
  return position;
}

}  // namespace dialogs
