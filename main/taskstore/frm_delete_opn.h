// frm_delete_opn.h: frmDeleteOPN, the dialog shown when the lock file of a task that is to be opened
// exists: the lock means either that the task is open on another computer or that the program ended
// abnormally. The choice list cmbVolba offers leaving the task (0, preselected) or opening it and
// deleting the lock (1); OK only hides the dialog.
#pragma once

#include "common/placement/window_placement.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"

#include <string>

namespace taskstore {

class frmDeleteOPN : public vbf::Form {
 public:
  explicit frmDeleteOPN(vbf::Runtime& rt);

  vbf::Label lblText0, lblText1, lblText2, lblText3, lblText4, lblText5, lblText6;
  vbf::Shape Shape5;  // the frame line around the choice list
  vbf::ComboBox cmbVolba;
  vbf::CommandButton cmdOK;
};

// Beeps, places the dialog by the form-position setting (when given), shows it modally and unloads it;
// true when the user chose to open the task (the dialog closed by its window button counts as leaving it).
bool AskToOpenDespiteLock(vbf::Runtime& rt, const placement::Placement* where = nullptr);

// The exchange every command has with the lock file of the task it is about to open, create, save over
// or import into: true when there is no lock, or when the user chose to go on and the lock was deleted.
bool PassStaleLock(vbf::Runtime& rt, const std::string& task_path, const placement::Placement* where = nullptr);

}  // namespace taskstore
