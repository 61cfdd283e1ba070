// import_catalogues_dialog_layout.cpp: the catalogue import dialog's table: the offer of the older material catalogue (the other rows stay hidden).
#include <array>

#include "main/shell/form_layouts.h"

namespace shell {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    ControlPlacement{"lblTitle", -1, 120, 120, 7440, 375},
    ControlPlacement{"Label5", 0, 120, 600, 7440, 435},
    ControlPlacement{"Label5", 1, 120, 1095, 7440, 435},
    ControlPlacement{"Label5", 2, 120, 1590, 7440, 435},
    ControlPlacement{"chkKatMat", -1, 120, 2160, 4000, 255},
    ControlPlacement{"Label6", -1, 120, 2520, 4000, 255},
    ControlPlacement{"txtKatMat", -1, 120, 2790, 6135, 315},
    ControlPlacement{"cmdProchazet", 0, 6360, 2775, 1200, 345},
    ControlPlacement{"cmdOK", -1, 5040, 3480, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 6345, 3480, 1215, 375},
};

}  // namespace

const vbf::FormLayout kImportCataloguesLayout{"frmImportCat", 7800, 4500, kControls};

}  // namespace shell
