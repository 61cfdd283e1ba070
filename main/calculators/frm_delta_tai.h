// frm_delta_tai.h: frmDeltaTai, the modal dialog of the addition ΔTai to the design indoor temperature:
// from the Czech table (building × heating), from the Slovak table, or typed for a general room. The
// caller reads txtTap after it is hidden: the addition as plain number text, "-100" after "Storno" or
// the close box.
#pragma once

#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace calculators {

class frmDeltaTai : public vbf::Form {
 public:
  // czech: the national variant "CZ" opens the Czech table, any other the Slovak one.
  frmDeltaTai(vbf::Runtime& rt, char separator, bool czech);

  vbf::Label Label1, Label3, lblTFii, lblUnit;
  vbf::ControlArray<vbf::OptionButton> optDelta;
  vbf::ControlArray<vbf::Label> lblList;            // 0 building type, 1 heating type
  vbf::ControlArray<vbf::ComboBox> Combo1, Combo2;  // index 0 the Czech pair, 1 the Slovak pair
  vbf::ControlArray<vbf::Shape> Shape5;             // 0 around the Slovak lists, 1 around the Czech ones
  vbf::TextBox txtTFii, txtTap;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  void setAdditionFromTable(int pair);
  void chooseTable();

  char separator_;
};

// Where the window opens with the program's state: placed like every calculator window (the required-U
// calculator), or where the user left it under "frmDeltaTai" (the boundary-condition catalogue).
enum class AdditionPlacement { Placed, Remembered };

// The dialog as frmUrq_Urc and the boundary-condition catalogue use it: the addition text for the
// caller's field (separator fixed), nothing after "Storno".
[[nodiscard]] std::optional<std::string> AskIndoorTemperatureAddition(
    vbf::Runtime& rt, char separator, bool czech, shell::ShellState* state = nullptr,
    AdditionPlacement placement = AdditionPlacement::Remembered);

}  // namespace calculators
