// frm_extract_layout.cpp: the designed geometry of the net area by subtracting openings (twips): the
// notes, the gross area, the list of the zone's openings, the computation and the result band.
#include <array>

#include "main/pages/openings/form_layouts.h"

namespace pages::openings {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Label1", 4, 120, 120, 8760, 720, -1},
    ControlPlacement{"Label1", 5, 120, 900, 8760, 480, -1},
    ControlPlacement{"Label1", 0, 120, 1530, 4200, 255, -1},
    ControlPlacement{"txtNumber", -1, 4380, 1500, 1020, 315, -1},
    ControlPlacement{"Label2", 0, 5460, 1530, 400, 255, -1},
    ControlPlacement{"Label1", 2, 120, 1950, 8760, 255, -1},
    ControlPlacement{"lstView", -1, 120, 2250, 8760, 2700, -1},
    ControlPlacement{"cmdVypocitat", -1, 120, 5040, 2400, 375, -1},
    ControlPlacement{"Shape1", -1, 2640, 5040, 4240, 375, -1},
    ControlPlacement{"Label1", 3, 2760, 5100, 2400, 255, -1},
    ControlPlacement{"lblObjem", -1, 5220, 5100, 1020, 255, -1},
    ControlPlacement{"Label2", 3, 6300, 5100, 400, 255, -1},
    ControlPlacement{"cmdOK", -1, 4680, 5580, 2040, 375, -1},
    ControlPlacement{"cmdZrusit", -1, 6840, 5580, 2040, 375, -1},
};

}  // namespace

const vbf::FormLayout kExtractLayout{"frmExtract", 9000, 6450, kPlaces};

}  // namespace pages::openings
