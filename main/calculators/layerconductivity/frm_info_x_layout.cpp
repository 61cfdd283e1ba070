// frm_info_x_layout.cpp: the course of a calculation in one text box, OK below it.
#include <array>

#include "main/calculators/layerconductivity/form_layouts.h"

namespace layerconductivity {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Text1", -1, 120, 120, 6240, 2760},
    ControlPlacement{"cmdOK", -1, 5145, 3000, 1215, 375},
};

}  // namespace

const vbf::FormLayout kFrmInfoXLayout{"frmInfoX", 6600, 3900, kControls};

}  // namespace layerconductivity
