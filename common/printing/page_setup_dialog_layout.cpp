// page_setup_dialog_layout.cpp: the page-setup dialog's table: the explanation, the print-mode frame
// with its two options and the page preview (placed again at opening by the paper's proportions), the
// margin frame with two rows of boxes, and the buttons; the same margin on the left and the right of
// the 6135 twips wide client area.
#include <array>

#include "common/printing/form_layouts.h"

namespace printing {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"Label2", -1, 120, 60, 5895, 840},
    ControlPlacement{"Frame2", -1, 120, 960, 5895, 4020},
    ControlPlacement{"optTisk", 0, 240, 270, 5655, 255},
    ControlPlacement{"optTisk", 1, 240, 540, 5655, 255},
    ControlPlacement{"Shape1", -1, 2589, 950, 2121, 3000},
    ControlPlacement{"Picture1", -1, 2509, 870, 2121, 3000},
    ControlPlacement{"Frame1", -1, 120, 5040, 5895, 960},
    ControlPlacement{"Label1", 0, 240, 300, 720, 255},
    ControlPlacement{"txtB", 0, 1000, 270, 800, 285},
    ControlPlacement{"Label1", 4, 1860, 300, 360, 255},
    ControlPlacement{"Label1", 1, 3120, 300, 720, 255},
    ControlPlacement{"txtB", 1, 3880, 270, 800, 285},
    ControlPlacement{"Label1", 5, 4740, 300, 360, 255},
    ControlPlacement{"Label1", 2, 240, 615, 720, 255},
    ControlPlacement{"txtB", 2, 1000, 585, 800, 285},
    ControlPlacement{"Label1", 6, 1860, 615, 360, 255},
    ControlPlacement{"Label1", 3, 3120, 615, 720, 255},
    ControlPlacement{"txtB", 3, 3880, 585, 800, 285},
    ControlPlacement{"Label1", 7, 4740, 615, 360, 255},
    ControlPlacement{"cmdOK", -1, 3360, 6120, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 4800, 6120, 1215, 375},
    ControlPlacement{"Picture2", -1, 0, 0, 900, 1260},
};

}  // namespace

// A fixed dialog frame: the preview and the boxes are placed for this size only.
const vbf::FormLayout kPageSetupLayout{"frmPageSetup", 6255, 7185, kControls, "MS Sans Serif", 8.25,
                                      vbf::FormBorder::FixedDialog};

}  // namespace printing
