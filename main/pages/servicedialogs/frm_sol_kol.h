// frm_sol_kol.h: frmSolKol, one solar thermal collector described by its area, its efficiency or (by
// the switch, its usable gains determined by EN 15316-4-3) its type, its orientation, its tilt and a
// shading correction factor. It returns chkPouzit (1 after "Použít panel v zóně", 0 after "Storno"; it
// has no close box) and leaves the values in its controls for the caller. Nothing opens it yet.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace servicedialogs {

class frmSolKol : public vbf::Form {
 public:
  // `shell`: the limit check and the window's place (none in tests).
  frmSolKol(vbf::Runtime& rt, char separator, shell::ShellState* shell = nullptr);

  vbf::Frame Frame1;                                // "Solární kolektor:"
  vbf::ControlArray<vbf::TextBox> txtNumber;        // area [m2], efficiency [%], tilt [°], shading factor
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // their limit markers
  vbf::ControlArray<vbf::Label> Label1;             // 0..3 the fields, 4 orientation, 5 type
  vbf::ControlArray<vbf::Label> lblUnit;            // 0..2 beside the area, efficiency and tilt
  vbf::ComboBox cmbOrientace, cmbTypKolektoru;
  vbf::CheckBox chkTypVypKol, chkPouzit;
  vbf::Shape Shape5;                                // the highlight frame of the type row
  vbf::Shape Shape6;                                // the frame of the switch row (decorative)
  vbf::PictureBox Picture1;                         // the illustration
  vbf::CommandButton cmdOK, cmdStorno;

  // The switch: by type (EN 15316-4-3) or by the efficiency entered.
  void ApplyTypeSwitch();

 private:
  char separator_;
};

}  // namespace servicedialogs
