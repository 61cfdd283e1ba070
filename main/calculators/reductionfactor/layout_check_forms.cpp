// layout_check_forms.cpp: frmCalcB2 of the ground variant and frmCalcB, each with a computed b, under the
// decimal comma.
#include "main/calculators/reductionfactor/layout_check_forms.h"

#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/calculators/reductionfactor/frm_calc_b2.h"

namespace calculators {

// The entries hold factories, so no form exists until one is called with a Runtime; the caller
// then owns the form.
std::vector<vbf::LayoutCheckEntry> ReductionFactorLayoutCheckForms() {
  return {{"Kalorin2023", "frmCalcB2", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // The constructor supplies the outdoor row, so only the interior rows are filled
             // before Compute.
             auto dialog = std::make_unique<frmCalcB2>(rt, ',', -15);
             dialog->txtNumber[0].setText("20,00");
             dialog->txtNumber[1].setText("20,00");
             dialog->SetVariant(AdjacentSpace::Ground);
             dialog->Compute();
             return dialog;
           }},
          {"Kalorin2023", "frmCalcB", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmCalcB>(rt, ',', -15);
             // The first row differs from the second to give a b other than 1: (10 + 15) / (20 +
             // 15) = 0.71.
             dialog->txtNumber[0].setText("10,00");
             dialog->txtNumber[1].setText("20,00");
             dialog->Compute();
             return dialog;
           }}};
}

}  // namespace calculators
