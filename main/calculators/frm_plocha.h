// frm_plocha.h: frmPlocha, the modal calculator of a net area: a rectangle a x b less n equal
// openings c x d. The caller shows it, reads result() and writes it into the area field it was opened
// for: the area after "OK (použít)" ("0" when nothing was computed since the last input), nothing
// after "Storno", Esc or the close box.
#pragma once

#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace calculators {

class frmPlocha : public vbf::Form {
 public:
  frmPlocha(vbf::Runtime& rt, char separator);

  vbf::ControlArray<vbf::TextBox> txtNumber;  // a, b, c, d, the count of openings
  vbf::ControlArray<vbf::Label> Label1;       // captions 0..5, units 6..10
  vbf::Label lblPlocha;                       // the result; "-100" after "Storno"
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;

  // The text the caller writes into its field (the locale's separator); nullopt when cancelled.
  [[nodiscard]] std::optional<std::string> result() const;

 private:
  void calculate();

  char separator_;
};

}  // namespace calculators
