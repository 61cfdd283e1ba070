// help_text_layout.cpp: the field help window's table: the title strip, the text and OK.
#include <array>

#include "main/shell/form_layouts.h"

namespace shell {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Panel3D1", -1, 0, 0, 6000, 600},
    ControlPlacement{"Image1", -1, 120, 120, 360, 360},
    ControlPlacement{"lblHelpTitle", -1, 600, 180, 4800, 255},
    ControlPlacement{"Image2", -1, 5520, 120, 360, 360},
    ControlPlacement{"txtHelp", -1, 120, 720, 5760, 2880},
    ControlPlacement{"cmdOK", -1, 4665, 3720, 1215, 375},
};

}  // namespace

const vbf::FormLayout kHelpTextLayout{"frmHELP2", 6120, 4680, kControls};

}  // namespace shell
