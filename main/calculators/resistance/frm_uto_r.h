// frm_uto_r.h: frmUtoR, "Výpočet tepelného odporu ze součinitele prostupu tepla": R = 1/U - Rsi - Rse
// of a construction whose U (without the ground) is known. The caller writes Rsi and Rse into lblRsi
// and lblRse, shows it and reads lblR: R ("fixed"), the empty text without a U, "-100" after Storno.
#pragma once

#include <optional>
#include <string>

#include "common/placement/window_placement.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace calculators {

class frmUtoR : public vbf::Form {
 public:
  frmUtoR(vbf::Runtime& rt, char separator);

  vbf::Label Label1;
  vbf::ControlArray<vbf::Label> Label2;   // 0 U, 1 Rsi, 2 Rse, 3 the result
  vbf::ControlArray<vbf::Label> lblUnit;  // beside U, Rsi, Rse and R
  vbf::TextBox txtU;
  vbf::Label lblRsi, lblRse, lblR;
  vbf::CommandButton cmdOK, cmdZrusit;

  void UpdateResistance();

 private:
  char separator_;
};

// The window as the ground-contact page opens it for a resistance field: the text for the field
// (separator fixed; possibly empty), nothing after Storno.
[[nodiscard]] std::optional<std::string> AskResistanceFromU(vbf::Runtime& rt, char separator, float rsi, float rse,
                                                                const placement::Placement& where);

}  // namespace calculators
