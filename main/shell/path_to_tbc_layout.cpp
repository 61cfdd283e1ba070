// path_to_tbc_layout.cpp: the thermal-bridge catalogue path dialog's table.
#include <array>

#include "main/shell/form_layouts.h"

namespace shell {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"txtJmeno", -1, 120, 240, 6100, 315},
    ControlPlacement{"cmdOK", -1, 3600, 840, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 4950, 840, 1215, 375},
};

}  // namespace

const vbf::FormLayout kPathToTbcLayout{"frmPathToTBC", 6500, 1800, kControls};

}  // namespace shell
