// layout_check_forms.cpp: the design outdoor temperature dialog under the decimal comma.
#include "main/calculators/layout_check_forms.h"

#include "main/calculators/frm_csn_te.h"

namespace calculators {

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmCSNTe",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<frmCSNTe>(rt, ','); }}};
}

}  // namespace calculators
