// frm_objem.h: frmObjem, the modal calculator of the air volume of a space from its width, length and
// height and the share of it that is air (80 % proposed). The ground-contact page opens it for the air
// volume of an unheated basement, the unheated-space page for its space's volume.
#pragma once

#include <optional>
#include <string>

#include "common/placement/window_placement.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace servicedialogs {

class frmObjem : public vbf::Form {
 public:
  frmObjem(vbf::Runtime& rt, char separator);

  vbf::ControlArray<vbf::TextBox> txtNumber;  // width, length, height, air share [%]
  vbf::ControlArray<vbf::Label> Label1;       // captions 0..4 (4: the result), units 5..9
  vbf::Label lblObjem;                        // the result, "0" until computed; "-100" after "Storno"
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  void Calculate();

 private:
  char separator_;
};

// The dialog as a page opens it, placed by the window-position setting: the volume text (the locale's
// separator) after "OK (použít)", nothing after "Storno", Esc or the close box.
[[nodiscard]] std::optional<std::string> AskAirVolume(vbf::Runtime& rt, char separator, const placement::Placement& where);

}  // namespace servicedialogs
