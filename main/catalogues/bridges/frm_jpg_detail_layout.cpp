// frm_jpg_detail_layout.cpp: frmJPGDetail (twips): the introduction, category and name, the picture
// with its browse button, the three transmittances with their units, the description and the stem.
#include <array>

#include "main/catalogues/bridges/form_layouts.h"

namespace bridges {
namespace {

using vbf::ControlPlacement;

// Each row gives the control's name, its index in a control array or -1 for a single control, then
// left, top, width and height. The three transmittance rows are 390 twips apart, with labels at
// 3420, 3810 and 4200; their number boxes start 30 twips higher because they are 60 taller. The
// array size is deduced, so a new row needs no count.
constexpr std::array kPlaces{
    ControlPlacement{"Label0", -1, 120, 120, 8400, 450},
    ControlPlacement{"lblKategorie", -1, 120, 660, 4200, 255},
    ControlPlacement{"Combo1", -1, 4440, 630, 4080, 315},
    ControlPlacement{"lblNazev", -1, 120, 1080, 4200, 255},
    ControlPlacement{"Text2", -1, 4440, 1050, 4080, 315},
    ControlPlacement{"lblObrazek", -1, 120, 1500, 4200, 255},
    ControlPlacement{"cmdHledat", -1, 120, 1800, 1320, 375},
    ControlPlacement{"Image1", -1, 4440, 1470, 2400, 1800},
    ControlPlacement{"lblPsi", 0, 120, 3420, 6600, 255},
    ControlPlacement{"txtNumber", 0, 6840, 3390, 960, 315},
    ControlPlacement{"lblJednotka", 0, 7860, 3420, 840, 255},
    ControlPlacement{"lblPsi", 1, 120, 3810, 6600, 255},
    ControlPlacement{"txtNumber", 1, 6840, 3780, 960, 315},
    ControlPlacement{"lblJednotka", 1, 7860, 3810, 840, 255},
    ControlPlacement{"lblPsi", 2, 120, 4200, 6600, 255},
    ControlPlacement{"txtNumber", 2, 6840, 4170, 960, 315},
    ControlPlacement{"lblJednotka", 2, 7860, 4200, 840, 255},
    ControlPlacement{"lblPopis", -1, 120, 4620, 4200, 255},
    ControlPlacement{"Text1", -1, 120, 4890, 8580, 315},
    ControlPlacement{"lblSoubor", -1, 120, 5340, 4800, 255},
    ControlPlacement{"Text3", -1, 5040, 5310, 3660, 315},
    ControlPlacement{"cmdOK", -1, 5820, 5880, 1320, 375},
    ControlPlacement{"cmdZrusit", -1, 7260, 5880, 1440, 375},
};

}  // namespace

// The rightmost controls end at 8700, for example 7260 + 1440 for cmdZrusit, which leaves 240
// twips to the width of 8940.
const vbf::FormLayout kAddDetailLayout{"frmJPGDetail", 8940, 6840, kPlaces};

}  // namespace bridges
