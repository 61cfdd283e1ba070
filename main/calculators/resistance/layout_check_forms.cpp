// layout_check_forms.cpp: frmUtoR under the decimal comma with U typed in.
#include "main/calculators/resistance/layout_check_forms.h"

#include "main/calculators/resistance/frm_uto_r.h"

namespace calculators {

std::vector<vbf::LayoutCheckEntry> ResistanceFromULayoutCheckForms() {
  return {{"Kalorin2023", "frmUtoR", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmUtoR>(rt, ',');
             dialog->lblRsi.setCaption("0,13");
             dialog->lblRse.setCaption("0,04");
             dialog->txtU.setText("0,25");
             return dialog;
           }}};
}

}  // namespace calculators
