// layout_check_forms.cpp: frmOdpor with two layers included and R computed, under the decimal comma.
#include "main/calculators/thermalresistance/layout_check_forms.h"

#include "main/calculators/thermalresistance/frm_odpor.h"

namespace calculators {

std::vector<vbf::LayoutCheckEntry> ThermalResistanceLayoutCheckForms() {
  return {{"Kalorin2023", "frmOdpor", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto window = std::make_unique<frmOdpor>(rt, ',', ResistanceCalculatorServices{});
             window->SetRow(0, true, "Železobeton", "0,3000", "0,500");
             window->SetRow(1, true, "Minerální vlna", "0,1000", "0,040");
             window->optTyp[1].setValue(true);
             window->Calculate();
             return window;
           }}};
}

}  // namespace calculators
