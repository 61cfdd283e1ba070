// layout_check_forms.cpp: frmDeltaU preset from a two-layer page composition, three sections, computed.
#include "main/calculators/ucorrection/layout_check_forms.h"

#include "main/calculators/ucorrection/frm_delta_u.h"

namespace calculators {

std::vector<vbf::LayoutCheckEntry> UCorrectionLayoutCheckForms() {
  return {{"Kalorin2023", "frmDeltaU", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // Read as thickness and conductivity, the two rows add up to 0.46 m and a resistance
             // of 0.3 / 0.8 + 0.16 / 0.04 = 4.375.
             DeltaUContext context;
             context.page[0] = {1, "Cihla plná", 0.3f, 0.8f};
             context.page[1] = {1, "Minerální vlna", 0.16f, 0.04f};
             auto dialog = std::make_unique<frmDeltaU>(rt, ',', context);
             dialog->PresetFromPage();
             // Field 7 is the first head line of the data file, the number of sections, so this
             // text asks for three.
             dialog->txtNumber[7].setText("3");
             dialog->optNetes[1].setValue(true);
             return dialog;
           }}};
}

}  // namespace calculators
