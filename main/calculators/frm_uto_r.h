// frm_uto_r.h: frmUtoR, the thermal resistance R of a construction's layers from its known U (without
// the influence of the ground): R = 1/U - Rsi - Rse, with the surface resistances the caller shows.
// The result follows every keystroke; lblR is empty while U is not positive, "-100" after Storno or the
// close box. ResistanceFromU runs the exchange for a page.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace calculators {

class frmUtoR : public vbf::Form {
 public:
  frmUtoR(vbf::Runtime& rt, char decimal_separator);

  vbf::ControlArray<vbf::Label> Label1;  // 0 explanation, 1..4 captions, 5..8 units
  vbf::TextBox txtU;
  vbf::Label lblRsi, lblRse, lblR;
  vbf::CommandButton cmdOK, cmdZrusit;

  void UpdateResistance();

 private:
  char separator_;
};

// Shows frmUtoR for the surface resistances; the text of R to write into the caller's field (empty
// when no U was entered), or nullopt when the user cancelled.
[[nodiscard]] std::optional<std::string> ResistanceFromU(vbf::Runtime& rt, char separator, float rsi, float rse,
                                                         const std::function<void(vbf::Form&)>& place = {});

}  // namespace calculators
