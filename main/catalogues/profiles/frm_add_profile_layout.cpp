// frm_add_profile_layout.cpp: the designed geometry of frmAddProfile (twips): the introduction, then
// category, name and comment each under its label, OK and Storno at the bottom right.
#include <array>

#include "main/catalogues/profiles/form_layouts.h"

namespace profiles {
namespace {

using vbf::ControlPlacement;

constexpr std::array kPlaces{
    ControlPlacement{"Label1", -1, 120, 120, 6240, 855},
    ControlPlacement{"Label2", 0, 120, 1080, 6240, 255},
    ControlPlacement{"Shape1", -1, 90, 1320, 6300, 339},
    ControlPlacement{"Combo1", -1, 120, 1350, 6240, 315},
    ControlPlacement{"Label2", 1, 120, 1800, 6240, 255},
    ControlPlacement{"Text1", -1, 120, 2070, 6240, 315},
    ControlPlacement{"Label2", 2, 120, 2520, 6240, 255},
    ControlPlacement{"Text2", -1, 120, 2790, 6240, 315},
    ControlPlacement{"cmdOK", -1, 3600, 3300, 1320, 375},
    ControlPlacement{"cmdZrusit", -1, 5040, 3300, 1320, 375},
};

}  // namespace

const vbf::FormLayout kAddProfileLayout{"frmAddProfile", 6600, 4260, kPlaces};

}  // namespace profiles
